/*
 * Turns the registered service types into a start order. Classes become entries directly, while
 * interfaces with a type key get theirs through the configuration. The sort then asks the entries
 * for their dependencies, and their required services are checked on the way. A single missing or
 * doubled requirement, or a cycle, discards the whole list.
 */
#include "sdk_core/runtime/container/service_discovery.h"

#include <algorithm>

#include "sdk_core/runtime/base/topological_sort.h"
#include "sdk_core/runtime/logging/log.h"

namespace Halvex {
namespace {

// Filters a copy, so the order of the services is kept and a service that matches several names
// appears once.
ServiceInitializers Matching(const ServiceInitializers& services, const ServiceTypeNames& types) {
  ServiceInitializers matching = services;
  std::erase_if(matching, [&](const auto& service) {
    return std::ranges::none_of(types, [&](const auto& type) { return service->Matches(type); });
  });
  return matching;
}

bool HasRequiredServices(const CoreServiceInitializer& service, const ServiceInitializers& all) {
  std::string missing, redundant;
  for (const ServiceTypeName& type : service.RequiredServices().value_or(ServiceTypeNames())) {
    const ServiceInitializers found = Matching(all, {type});
    if (found.empty()) missing += Format(missing.empty() ? "'{0}'" : ", '{0}'", type);
    // Adds text only for two or more matches: with A and B found, one line names the type, then
    // 'A', 'B'.
    for (size_t i = 0; found.size() > 1 && i < found.size(); ++i) {
      redundant += Format(i == 0 ? "\n'{0}': '{1}'" : ", '{1}'", type, found[i]);
    }
  }
  if (missing.empty() && redundant.empty()) return true;

  Log::Error([&] {
    std::string text = Format(
        "Cannot Initialize Core. Services required by '{0}' are not set up correctly.", service);
    if (!missing.empty()) text += "\nMissing required services: " + missing;
    if (!redundant.empty()) {
      text += "\nRedundant implementations found of required service types:" + redundant;
    }
    return text +
           "\nCheck Service Facade Config Node, install missing services or remove redundant "
           "implementations of services.";
  });
  return false;
}

std::optional<ServiceInitializers> Order(const ServiceInitializers& services,
                                         const ServiceTypeNames& coreIdentifyingTypes) {
  bool isComplete = true;
  const auto dependenciesOf = [&](const std::shared_ptr<CoreServiceInitializer>& service) {
    const auto& required = service->RequiredServices();
    const auto& after = service->InitializeAfterServices();
    // Declaring nothing means waiting for the configurable services; declaring an empty list means
    // waiting for none.
    if (!required && !after) return Matching(services, coreIdentifyingTypes);
    // Gathered instead of returning early, so one run can log the faults of several services.
    isComplete &= HasRequiredServices(*service, services);
    ServiceInitializers dependencies = Matching(services, required.value_or(ServiceTypeNames()));
    // Services named only here may be absent: that is not logged as a fault, and there is simply
    // nothing to wait for.
    if (after) std::ranges::copy(Matching(services, *after), std::back_inserter(dependencies));
    return dependencies;
  };
  try {
    auto ordered = ExtensionMethods::TopologicalSort(services, dependenciesOf, true);
    // Has its final value only after the sort, since the sort is what calls dependenciesOf.
    if (isComplete) return ordered;
  } catch (const CyclicDependencyException& cycle) {
    Log::ErrorFormat(
        "Core initialization failed. Cyclic dependency between services found. Details can be "
        "found in inner exception:\n'{0}'",
        cycle.what());
  }
  return std::nullopt;
}

}  // namespace

std::optional<ServiceInitializers> DiscoverServices(const PropertyTree& config) {
  std::vector<const Type*> configurable = ReflectionUtility::GetInheritingTypes(
      typeid(ICoreService), {.includeAbstract = true, .includeInterfaces = true});
  std::erase_if(configurable,
                [](const Type* type) { return !type->GetAttribute<ServiceTypeKeyAttribute>(); });

  ServiceInitializers services;
  for (const Type* type :
       ReflectionUtility::GetInheritingTypes(typeid(ICoreService), {.excluded = configurable})) {
    services.push_back(std::make_shared<TypeCoreServiceInitializer>(*type));
  }
  ServiceTypeNames coreIdentifyingTypes;
  for (const Type* type : configurable) {
    coreIdentifyingTypes.emplace_back(type->Id());
    const auto service = std::make_shared<TypeConfigurableCoreServiceInitializer>(type, config);
    service->Initialize();
    // Leaving it out is no failure by itself, but a service that requires it then makes Order give
    // none.
    if (service->CanCreateInstance()) services.push_back(service);
  }
  return Order(services, coreIdentifyingTypes);
}

}  // namespace Halvex
