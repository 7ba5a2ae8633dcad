#include "app/sdk.h"

#include "engine/storage/json_asset.h"
#include "monetisation/crosspromo/register_types.h"
#include "monetisation/facade/register_types.h"
#include "sdk_core/assets/assets.h"
#include "sdk_core/firebase/register_types.h"
#include "sdk_core/metadata/register_types.h"
#include "sdk_core/metadata/system_locale_provider.h"
#include "sdk_core/privacy/register_types.h"
#include "sdk_core/runtime/container/core.h"
#include "sdk_core/runtime/register_types.h"

namespace app {

void LoadSdk() {
  // The SDK's own parser is lenient, and wouldn't say where a damaged file goes wrong.
  engine::JsonAsset::Load("Core/config.json");

  Halvex::RegisterTypes();
  Halvex::Assets::RegisterTypes();
  Halvex::Metadata::RegisterTypes();
  Halvex::Privacy::RegisterTypes();
  Halvex::Firebase::RegisterTypes();
  Halvex::CrossPromo::RegisterTypes();
  Tenvora::Brevio::RegisterTypes();

  Halvex::Metadata::SystemLocaleProvider::Initialize();
  Halvex::Core::OnEngineLoaded();
}

void ShutDownSdk() {
  if (Halvex::Core::IsInitialized()) Halvex::Core::ShutDown(true);
}

}  // namespace app
