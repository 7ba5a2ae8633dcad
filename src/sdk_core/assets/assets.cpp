/*
 * Registers the assets service for reflection. The interface carries a configuration key along
 * with the name of the default implementation, and the implementation lists the frame host as a
 * service it requires. One constant supplies the name to both registrations.
 */
#include "sdk_core/assets/assets.h"

#include "sdk_core/assets/assets_service.h"
#include "sdk_core/runtime/services/frame_host.h"
#include "sdk_core/runtime/services/service_attributes.h"
#include "sdk_core/runtime/types/reflection_utility.h"

namespace Halvex::Assets {

void RegisterTypes() {
  constexpr const char* kService = "Halvex.Assets.AssetsService";
  ReflectionUtility::RegisterInterface<IAssetsService, ICoreService>("Halvex.Assets.IAssetsService")
      .With(ServiceTypeKeyAttribute{"servicesFacade/servicesConfig/assetsServiceType", kService})
      .With(ServiceInitializationConfigurationAttribute{true});
  ReflectionUtility::Register<AssetsService, CoreService, IAssetsService>(kService).With(
      RequiredServicesAttribute{{typeid(Engine::IFrameHostService)}});
}

}  // namespace Halvex::Assets
