/*
 * Makes the metadata service known to the reflection registry under fixed names, first its
 * interface and then the class that implements it.
 */
#include "sdk_core/metadata/register_types.h"

#include "sdk_core/metadata/application_metadata_service.h"
#include "sdk_core/runtime/services/service_attributes.h"
#include "sdk_core/runtime/types/reflection_utility.h"

namespace Halvex::Metadata {

void RegisterTypes() {
  // The attribute marks this interface as the type that identifies the service.
  ReflectionUtility::RegisterInterface<IApplicationMetadataService, ICoreService>(
      "Halvex.Metadata.IApplicationMetadataService")
      .With(ServiceIdentifyingTypeAttribute{});
  ReflectionUtility::Register<ApplicationMetadataService, CoreService, IApplicationMetadataService>(
      "Halvex.Metadata.ApplicationMetadataService")
      .With(RequiredServicesAttribute{});
}

}  // namespace Halvex::Metadata
