#include "app/sdk.h"

#include "monetisation/crosspromo/register_types.h"
#include "monetisation/facade/register_types.h"
#include "sdk_core/assets/assets.h"
#include "sdk_core/firebase/register_types.h"
#include "sdk_core/metadata/register_types.h"
#include "sdk_core/metadata/system_locale_provider.h"
#include "sdk_core/privacy/consent_config_node.h"
#include "sdk_core/privacy/register_types.h"
#include "sdk_core/privacy/storage/consent_status_data.h"
#include "sdk_core/runtime/config/config_tools.h"
#include "sdk_core/runtime/container/core.h"
#include "sdk_core/runtime/register_types.h"
#include "sdk_core/runtime/types/configured_type.h"

namespace app {
namespace {

using Halvex::Core;
using Halvex::Config::ConfigTools;

bool CanKeepConsent(Halvex::Config::Config& config) {
  using namespace Halvex::Privacy;
  if (!config.ContainsPropertyTreeKey(ConsentConfigNode::kKey)) return false;
  const auto node = config.GetDeserializedPropertyTree<ConsentConfigNode>(ConsentConfigNode::kKey);
  const Halvex::Type* storage = Halvex::FindConfiguredType(node->consentStatusDataTypeName);
  return storage &&
         Halvex::ReflectionUtility::InheritsOrImplements(*storage, typeid(IConsentStatusData));
}

// The game can't open without the services and a consent, and only running services fetch the next
// patch. So a stored patch that stands in their way goes, or it would stop every later launch too.
void StartCore() try {
  if (!CanKeepConsent(*ConfigTools::LoadConfig())) ConfigTools::RevokeStoredPatch();
  Core::OnEngineLoaded();
  if (!Core::IsInitialized() && !Core::IsInitializing() && ConfigTools::RevokeStoredPatch()) {
    Core::Initialize();
  }
} catch (const std::exception&) {
  ConfigTools::RevokeStoredPatch();
  throw;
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

  Halvex::Metadata::SystemLocaleProvider::Initialize();
  StartCore();
}

void ShutDownSdk() {
  if (Core::IsInitialized()) Core::ShutDown(true);
}

}  // namespace app
