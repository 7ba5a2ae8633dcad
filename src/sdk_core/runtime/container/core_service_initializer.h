#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "sdk_core/runtime/services/core_service.h"
#include "sdk_core/runtime/services/service_attributes.h"
#include "sdk_core/runtime/types/reflection_utility.h"

namespace Halvex {

/// The container's entry for one service: its types, what it waits for, and its instance.
class CoreServiceInitializer : public engine::Lifetime {
 public:
  virtual ~CoreServiceInitializer() = default;

  /// The implementation; null when none is known.
  virtual const Type* ServiceType() const = 0;
  /// The type by which others know the service.
  virtual const Type& ServiceIdentifyingType() const = 0;
  virtual void Initialize() {}
  std::string ToString() const;

  bool CanCreateInstance() const { return ServiceType() != nullptr; }
  const ServiceInitializationConfigurationAttribute* ServiceInitializationConfiguration() const;
  bool FailCoreInitializationOnServiceInitializationFail() const;

  /// Absent when the class declares nothing, which differs from declaring an empty list.
  const std::optional<ServiceTypeNames>& RequiredServices() const { return requiredServices_; }
  const std::optional<ServiceTypeNames>& InitializeAfterServices() const {
    return initializeAfterServices_;
  }
  /// Whether this is the service that a declaration means.
  bool Matches(const ServiceTypeName& dependency) const;

  /// Binds the facade's property that is to hold the instance; null for none.
  void SetCorePropertyInfo(void** property) { corePropertyInfo_ = property; }
  const Instance& ServiceInstance() const { return serviceInstance_; }
  virtual void CreateServiceInstance();
  virtual void ClearServiceInstance();

  bool IsServiceInitialized() const { return isServiceInitialized_; }
  void InitializeService(std::function<void(bool succeeded)> callback);
  void DeinitializeService(engine::Action callback);

 protected:
  void ReadDependencies();

 private:
  void OnInitialized(bool succeeded);
  void OnDeinitialized();

  std::function<void(bool)> initializeCallback_;
  engine::Action deinitializeCallback_;
  Instance serviceInstance_;
  void** corePropertyInfo_ = nullptr;
  std::optional<ServiceTypeNames> requiredServices_;
  std::optional<ServiceTypeNames> initializeAfterServices_;
  bool isServiceInitialized_ = false;
};

/// For an interface whose implementation the configuration names.
class TypeConfigurableCoreServiceInitializer final : public CoreServiceInitializer {
 public:
  using TypeDefiningAttributeType = ServiceTypeKeyAttribute;

  /// The configuration is read by Initialize alone.
  TypeConfigurableCoreServiceInitializer(const Type* serviceIdentifyingType,
                                         const PropertyTree& config);

  const Type* ServiceType() const override { return serviceType_; }
  const Type& ServiceIdentifyingType() const override { return *serviceIdentifyingType_; }
  void Initialize() override;

 private:
  const Type* ResolveServiceType() const;

  const Type* serviceType_ = nullptr;
  const Type* serviceIdentifyingType_;
  const PropertyTree& config_;
};

/// For a class that is its own service.
class TypeCoreServiceInitializer final : public CoreServiceInitializer {
 public:
  explicit TypeCoreServiceInitializer(const Type& serviceType);

  const Type* ServiceType() const override { return &serviceType_; }
  const Type& ServiceIdentifyingType() const override;

 private:
  const Type& serviceType_;
};

}  // namespace Halvex
