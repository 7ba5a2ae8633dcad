/*
 * Registers the ad provider interface and its mediation implementation under fixed text names,
 * which ties the concrete class to the interface in the SDK's registry.
 */
#include "monetisation/facade/register_types.h"

#include "monetisation/facade/mediation/iron_source_provider.h"
#include "sdk_core/runtime/types/reflection_utility.h"

namespace Tenvora::Brevio {

void RegisterTypes() {
  using Halvex::ReflectionUtility;
  ReflectionUtility::RegisterInterface<IAdsProvider>("Tenvora.Brevio.IAdsProvider");
  ReflectionUtility::Register<IronSourceProvider, IAdsProvider>(
      "Tenvora.Brevio.IronSourceProvider");
}

}  // namespace Tenvora::Brevio
