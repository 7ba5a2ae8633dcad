#include "app/sdk.h"

#include <algorithm>
#include <optional>
#include <string>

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
#include "sdk_core/runtime/container/core_initializer.h"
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

/// Why the game could never open under this configuration, or none: the SDK could not start, or
/// the consent that the game waits for could not be settled. The shipped configuration and every
/// stored patch are held to it.
std::optional<std::string> WhyGameCanNotOpen(Halvex::Config::Config& config,
                                             std::string_view patchInForce) {
  if (auto why = Halvex::CoreInitializer::WhyCanNotStart(config, patchInForce)) return why;
  return Halvex::Privacy::ConsentService::WhyConsentCanNotSettle(config);
}

/// The SDK reads its configuration leniently: a section of another kind would read as defaults,
/// and the game would wait for ever on services or a consent that never come. So it is checked as
/// the SDK itself reads it, before anything is stored: what passes is what starts.
void CheckConfiguration() {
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
  if (const auto why = WhyGameCanNotOpen(*config, "")) throw AssetError(file, OneLine(*why));
}

// A patch that would keep the game shut goes before it can cost the player a launch. Whatever it
// does later, start-up and the consent go back to the shipped configuration in the same launch.
void StartCore() {
  const auto config = ConfigTools::LoadConfig();
  if (ConfigTools::IsPatchInForce()) {
    const auto why = WhyGameCanNotOpen(*config, ConfigTools::StoredPatch());
    if (why) ConfigTools::RefusePatch(*why);
  }
  Core::OnEngineLoaded();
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
