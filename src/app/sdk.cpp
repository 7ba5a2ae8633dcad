#include "app/sdk.h"

#include <algorithm>
#include <set>

#include "engine/core/asset_error.h"
#include "engine/storage/resources.h"
#include "monetisation/crosspromo/register_types.h"
#include "monetisation/facade/register_types.h"
#include "sdk_core/assets/assets.h"
#include "sdk_core/firebase/register_types.h"
#include "sdk_core/metadata/register_types.h"
#include "sdk_core/metadata/system_locale_provider.h"
#include "sdk_core/privacy/consent_service.h"
#include "sdk_core/privacy/register_types.h"
#include "sdk_core/runtime/config/config_tools.h"
#include "sdk_core/runtime/container/core.h"
#include "sdk_core/runtime/json/json_parser.h"
#include "sdk_core/runtime/register_types.h"

namespace app {
namespace {

using Halvex::Core;
using Halvex::Config::ConfigTools;

using engine::AssetError;

/// The fault, in the one line that a refusal gives.
std::string OneLine(std::string text) {
  std::ranges::replace(text, '\n', ' ');
  std::ranges::replace(text, '\r', ' ');
  return text;
}

/// The SDK reads its configuration leniently: a section of another kind would read as defaults,
/// and the game would wait for ever on services or a consent that never come. So it is checked as
/// the SDK itself reads it, before anything is stored: what passes is what starts.
void CheckConfiguration() {
  using namespace Halvex::Privacy;
  const std::string file(ConfigTools::RelativeConfigPath);
  std::shared_ptr<Halvex::Config::Config> config;
  try {
    config = std::make_shared<Halvex::Config::Config>(
        std::move(*Halvex::Serialization::Json::JsonParser::ParseCompleteJson(
            engine::Resources::Read(file))));
  } catch (const Halvex::Serialization::Json::InvalidJsonFormatException& fault) {
    throw AssetError(file, OneLine(fault.what()));
  }
  if (config->HasSequentialLayout()) throw AssetError(file, "expected an object");
  // Every section is an object.
  if (!config->Properties().empty()) {
    throw AssetError(file, config->Properties().begin()->first + ": expected an object");
  }
  if (!config->ContainsPropertyTreeKey(ConsentConfigNode::kKey)) {
    throw AssetError(file, "\"consent\" is missing");
  }
  // A view is shown for all the types that name it, once one of its rows is asked automatically.
  const auto consent =
      config->GetDeserializedPropertyTree<ConsentConfigNode>(ConsentConfigNode::kKey);
  const std::vector<ConsentTypeViewConfiguration> rows =
      consent->consentTypeViewConfigurations.value_or(std::vector<ConsentTypeViewConfiguration>());
  std::set<std::string> privacyViews;
  for (const ConsentTypeViewConfiguration& row : rows) {
    if (static_cast<int>(row.consentType) & static_cast<int>(ConsentType::PrivacyPolicy)) {
      privacyViews.insert(row.consentViewTypeName);
    }
  }
  privacyViews.erase("");
  const auto asksForPrivacy = [&](const ConsentTypeViewConfiguration& row) {
    return row.askForConsentAutomatically && privacyViews.contains(row.consentViewTypeName);
  };
  if (std::ranges::none_of(rows, asksForPrivacy)) {
    throw AssetError(file + ": consent",
                     "nothing asks for the privacy-policy consent, and the "
                     "game opens only once it is given");
  }
}

// The game can't open without the services and a consent, and only running services fetch the next
// patch. So a stored patch that stands in their way goes, or it would stop every later launch too.
void StartCore() {
  if (!Halvex::Privacy::ConsentService::KeepsConsentsAskable(*ConfigTools::LoadConfig())) {
    ConfigTools::RevokeStoredPatch();
  }
  Core::OnEngineLoaded();
  if (!Core::IsInitialized() && !Core::IsInitializing() && ConfigTools::RevokeStoredPatch()) {
    Core::Initialize();
  }
}

}  // namespace

void LoadSdk() {
  Halvex::RegisterTypes();
  Halvex::Assets::RegisterTypes();
  Halvex::Metadata::RegisterTypes();
  Halvex::Privacy::RegisterTypes();
  Halvex::Firebase::RegisterTypes();
  Halvex::CrossPromo::RegisterTypes();
  Tenvora::Brevio::RegisterTypes();

  CheckConfiguration();
  Halvex::Metadata::SystemLocaleProvider::Initialize();
  StartCore();
}

void ShutDownSdk() {
  if (Core::IsInitialized()) Core::ShutDown(true);
}

}  // namespace app
