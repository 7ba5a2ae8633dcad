#include "app/sdk.h"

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
#include "sdk_core/runtime/register_types.h"

namespace app {
namespace {

using Halvex::Core;
using Halvex::Config::ConfigTools;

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

  Halvex::Metadata::SystemLocaleProvider::Initialize();
  StartCore();
}

void ShutDownSdk() {
  if (Core::IsInitialized()) Core::ShutDown(true);
}

}  // namespace app
