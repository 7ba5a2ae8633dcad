#pragma once

#include <string>
#include <typeinfo>
#include <vector>

namespace Halvex {

/// On a service interface whose implementation the configuration chooses.
struct ServiceTypeKeyAttribute {
  /// The path in the configuration that holds the implementation's full name.
  std::string TypeKey;
  /// The full name to use when the configuration gives none.
  std::string DefaultType = {};
};

/// On the interface by which a service that has no type key is known.
struct ServiceIdentifyingTypeAttribute {};

/// On a service's identifying interface, or on its class.
struct ServiceInitializationConfigurationAttribute {
  bool FailCoreInitializationOnServiceInitializationFail = false;
};

/// A service type, given as `typeid(T)` or by its full name.
class ServiceTypeName {
 public:
  ServiceTypeName(const std::type_info& type) : type_(&type) {}
  ServiceTypeName(const char* fullName) : fullName_(fullName) {}
  ServiceTypeName(std::string fullName) : fullName_(std::move(fullName)) {}

  /// Null for a name that is not registered.
  const std::type_info* Resolve() const;
  std::string ToString() const;

 private:
  const std::type_info* type_ = nullptr;
  std::string fullName_;
};

using ServiceTypeNames = std::vector<ServiceTypeName>;

/// On a service class: each of these must have exactly one implementation, and starts first. A
/// class with neither this nor the next attribute waits for every service that has a type key.
struct RequiredServicesAttribute {
  ServiceTypeNames RequiredServicesTypeNames;
};

/// On a service class: those of these that exist start first.
struct InitializeAfterServicesAttribute {
  ServiceTypeNames ServicesTypeNames;
};

/// The older forms, read only when the newer one is absent.
struct RequiredModulesAttribute : RequiredServicesAttribute {};
struct InitializeAfterModulesAttribute : InitializeAfterServicesAttribute {};

}  // namespace Halvex
