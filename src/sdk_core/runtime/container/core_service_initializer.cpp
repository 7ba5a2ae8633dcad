/*
 * Carries one service through its life: finding its class, creating the instance, starting it,
 * stopping it and letting it go. Synchronous services are finished right after the call,
 * asynchronous ones through their events, and both paths meet in OnInitialized and
 * OnDeinitialized, which hand the result to the stored callback. CreateServiceInstance has to run
 * before InitializeService, which otherwise finds nothing to start. The two derived classes differ
 * in where the implementation type comes from.
 */
#include "sdk_core/runtime/container/core_service_initializer.h"

#include "sdk_core/runtime/base/exceptions.h"
#include "sdk_core/runtime/logging/log.h"
#include "sdk_core/runtime/tree/property_tree.h"
#include "sdk_core/runtime/types/configured_type.h"

namespace Halvex {
namespace {

// The newer attribute wins outright, even when its list is empty; the older form counts only in
// its absence.
template <class Attribute, class OlderForm>
const Attribute* DeclarationOn(const Type& type) {
  const Attribute* newer = ReflectionUtility::GetInheritedAttribute<Attribute>(type);
  return newer ? newer : ReflectionUtility::GetInheritedAttribute<OlderForm>(type);
}

}  // namespace

std::string CoreServiceInitializer::ToString() const {
  return Format("{0} - {1}", ServiceType(), SourceNameOf(typeid(*this)));
}

// A setting on the identifying type overrides one on the implementation. The result is null when
// neither has one, which the next method treats as permission to fail.
const ServiceInitializationConfigurationAttribute*
CoreServiceInitializer::ServiceInitializationConfiguration() const {
  using Attribute = ServiceInitializationConfigurationAttribute;
  const Attribute* attribute = ServiceIdentifyingType().GetAttribute<Attribute>();
  return attribute || !ServiceType() ? attribute : ServiceType()->GetAttribute<Attribute>();
}

bool CoreServiceInitializer::FailCoreInitializationOnServiceInitializationFail() const {
  const auto* attribute = ServiceInitializationConfiguration();
  return attribute && attribute->FailCoreInitializationOnServiceInitializationFail;
}

bool CoreServiceInitializer::Matches(const ServiceTypeName& dependency) const {
  const std::type_info* id = dependency.Resolve();
  if (!id) return false;
  const Type& identifying = ServiceIdentifyingType();
  if (identifying.Id() == *id || (ServiceType() && ServiceType()->Id() == *id)) return true;
  // An obsolete name still finds its successor when either type derives from the other: a
  // dependency on an obsolete interface matches a service whose identifying type extends it, or
  // one whose identifying type it extends.
  const Type* type = ReflectionUtility::GetType(*id);
  return type && type->GetAttribute<ObsoleteAttribute>() &&
         (ReflectionUtility::InheritsOrImplements(identifying, *id) ||
          ReflectionUtility::InheritsOrImplements(*type, identifying.Id()));
}

void CoreServiceInitializer::CreateServiceInstance() {
  if (serviceInstance_) return;
  const Instance instance = ReflectionUtility::CreateInstance(ServiceType());
  const auto identified = instance.As(ServiceIdentifyingType().Id());
  if (!identified) {
    // If this returns instead of throwing, the entry has no instance and InitializeService reports
    // failure for it.
    return Exceptions::Throw(InvalidOperationException(
        Format("'{0}' is not an implementation of '{1}'. Invalid 'Services Facade Config'.",
               ServiceType(), ServiceIdentifyingType())));
  }
  serviceInstance_ = instance;
  // Subscribed here, before InitializeService can run, so that a report raised inside the
  // service's Initialize is not missed.
  if (const auto service = instance.As<IAsyncCoreService>()) {
    service->InitializationSucceeded.Add(*this, [this] { OnInitialized(true); });
    service->InitializationFailed.Add(*this, [this] { OnInitialized(false); });
    service->Deinitialized.Add(*this, [this] { OnDeinitialized(); });
  }
  if (corePropertyInfo_) *corePropertyInfo_ = identified.get();
}

void CoreServiceInitializer::ClearServiceInstance() {
  // An entry without an instance must not wipe a property that another entry may have filled.
  if (corePropertyInfo_ && serviceInstance_) *corePropertyInfo_ = nullptr;
  RenewLifetime();
  isServiceInitialized_ = false;
  // The member is emptied before the old value is destroyed, so code run by that destruction finds
  // no instance here.
  std::exchange(serviceInstance_, {});
}

void CoreServiceInitializer::InitializeService(std::function<void(bool)> callback) {
  const auto service = serviceInstance_.As<ICoreService>();
  // A kept service that is already running reports true at once; an entry without an instance
  // reports false.
  if (isServiceInitialized_ || !service) return callback(isServiceInitialized_);
  initializeCallback_ = std::move(callback);
  const bool isAsync = serviceInstance_.As<IAsyncCoreService>() != nullptr;
  Log::InfoFormat(isAsync ? "Will initialize service asynchronously: {0}"
                          : "Will initialize service synchronously: {0}",
                  ServiceIdentifyingType().Name());
  service->Initialize();
  // An asynchronous service may have reported from inside the call, and its callback may have
  // destroyed this entry, so the flag was read into a local beforehand.
  if (!isAsync) OnInitialized(service->IsInitialized());
}

void CoreServiceInitializer::DeinitializeService(engine::Action callback) {
  const auto service = serviceInstance_.As<ICoreService>();
  if (!service) return callback();
  deinitializeCallback_ = std::move(callback);
  const bool isAsync = serviceInstance_.As<IAsyncCoreService>() != nullptr;
  service->Deinitialize();
  if (!isAsync) OnDeinitialized();
}

void CoreServiceInitializer::ReadDependencies() {
  const Type& type = *ServiceType();
  if (const auto* required =
          DeclarationOn<RequiredServicesAttribute, RequiredModulesAttribute>(type)) {
    requiredServices_ = required->RequiredServicesTypeNames;
  }
  if (const auto* after =
          DeclarationOn<InitializeAfterServicesAttribute, InitializeAfterModulesAttribute>(type)) {
    initializeAfterServices_ = after->ServicesTypeNames;
  }
}

// Either callback may end with this entry being destroyed, so each comes last.

void CoreServiceInitializer::OnInitialized(bool succeeded) {
  isServiceInitialized_ = succeeded;
  // The callback leaves its member before it runs, so a repeated report does not call it twice.
  if (const auto callback = std::exchange(initializeCallback_, nullptr)) callback(succeeded);
}

void CoreServiceInitializer::OnDeinitialized() {
  isServiceInitialized_ = false;
  if (const auto callback = std::exchange(deinitializeCallback_, nullptr)) callback();
}

TypeConfigurableCoreServiceInitializer::TypeConfigurableCoreServiceInitializer(
    const Type* serviceIdentifyingType, const PropertyTree& config)
    : serviceIdentifyingType_(serviceIdentifyingType), config_(config) {
  if (!serviceIdentifyingType) throw ArgumentNullException("serviceIdentifyingType");
}

void TypeConfigurableCoreServiceInitializer::Initialize() {
  serviceType_ = ResolveServiceType();
  if (serviceType_) ReadDependencies();
}

const Type* TypeConfigurableCoreServiceInitializer::ResolveServiceType() const {
  const auto* key = serviceIdentifyingType_->GetAttribute<TypeDefiningAttributeType>();
  if (!key) {
    Log::ErrorFormat(
        "Cannot Initialize Service of type {0}. No 'ServiceTypeKeyAttribute' found on it.",
        serviceIdentifyingType_);
    return nullptr;
  }
  const auto name = config_.GetProperty(key->TypeKey);
  // A missing, empty or null name selects the default type. A name that is not found gives null
  // instead of the default, and discovery then leaves the service out.
  if (!name || name->Value().empty() || name->Value() == kNullText) {
    return ReflectionUtility::GetTypeIncludingFormerNames(key->DefaultType);
  }
  const Type* type = FindConfiguredType(name->Value());
  if (!type) {
    Log::ErrorFormat(
        "The reflected type {0} was not found in Assembly. This might have happened because of "
        "namespace change. Please verify your 'Services Facade Config'",
        name->Value());
  }
  return type;
}

TypeCoreServiceInitializer::TypeCoreServiceInitializer(const Type& serviceType)
    : serviceType_(serviceType) {
  // By now serviceType_ is set, and as the class is final, the virtual ServiceType call inside
  // reaches this class's version.
  ReadDependencies();
}

// The first marked interface in the list wins; with none, the class stands for itself.
const Type& TypeCoreServiceInitializer::ServiceIdentifyingType() const {
  for (const Type* type : ReflectionUtility::GetTypeAndBases(serviceType_)) {
    if (type->IsInterface() && type->GetAttribute<ServiceIdentifyingTypeAttribute>()) return *type;
  }
  return serviceType_;
}

}  // namespace Halvex
