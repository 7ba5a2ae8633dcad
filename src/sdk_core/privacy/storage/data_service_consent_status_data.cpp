/*
 * Keeps consent statuses as integer properties in the default local container of the data service.
 * The container has to be initialised before the statuses are read, which the wait provides;
 * setting a status changes the property, and saving the container is a separate call. The service
 * is looked up on each use, not held.
 */
#include "sdk_core/privacy/storage/data_service_consent_status_data.h"

#include "sdk_core/runtime/base/exceptions.h"
#include "sdk_core/runtime/container/core.h"
#include "sdk_core/runtime/logging/log.h"
#include "sdk_core/runtime/services/optional_services.h"

namespace Halvex::Privacy {
namespace {

constexpr char kClass[] = "DataServiceConsentStatusData";

Data::IDataService* DataService() { return Core::GetService<Data::IDataService>(); }

}  // namespace

DataServiceConsentStatusData::DataServiceConsentStatusData() {
  if (DataService()) return;
  Exceptions::Throw(InvalidOperationException(
      "DataServiceConsentStatusData requires Data module that is not installed. Either install "
      "Data module or change '$consentStatusDataTypeName' in '$ConsentConfigNode'."));
}

engine::Task<> DataServiceConsentStatusData::WaitForInitialization() {
  auto* data = DataService();
  // Without a service there is no event to wait for, so the task is complete at once.
  if (!data || data->IsContainerInitialized(data->DefaultLocalContainerKey())) {
    return engine::CompletedTask();
  }
  // Removing first keeps a single handler however often this is called; callers that wait at the
  // same time share the task of containerReady_.
  data->ContainerInitializationSucceeded.Remove(lifetime_);
  data->ContainerInitializationSucceeded.Add(lifetime_, [this, data](const std::string& key) {
    if (key != data->DefaultLocalContainerKey()) return;
    data->ContainerInitializationSucceeded.Remove(lifetime_);
    // A fresh source is put in place before the old one completes, so code that resumes and waits
    // again doesn't meet a finished source.
    std::exchange(containerReady_, {}).SetResult();
  });
  return containerReady_.GetTask();
}

ConsentStatus DataServiceConsentStatusData::GetConsentStatus(ConsentType type) const {
  const auto property = PropertyOf(type);
  return property ? ConsentStatusDataUtility::ToConsentStatus(property->Value())
                  : ConsentStatus::Unknown;
}

void DataServiceConsentStatusData::SetConsentStatus(ConsentType type, ConsentStatus status) {
  if (const auto property = PropertyOf(type)) property->SetValue(static_cast<int>(status));
}

engine::Task<bool> DataServiceConsentStatusData::SaveConsentStatuses() {
  auto* data = DataService();
  if (!data) return engine::CompletedTask(false);
  const engine::TaskSource<bool> source;
  // The callback holds its own copy of the source, so it can still complete the task after this
  // method has returned.
  data->Save(data->DefaultLocalContainerKey(), [source](bool saved) { source.SetResult(saved); });
  return source.GetTask();
}

std::shared_ptr<SmartProperty<int>> DataServiceConsentStatusData::PropertyOf(ConsentType type) {
  auto* data = DataService();
  if (!data) {
    Log::ErrorFormat("{0} not found. Make sure Data module is installed when using '{1}'.",
                     "IDataService", kClass);
    return nullptr;
  }
  const std::string container = data->DefaultLocalContainerKey();
  if (container.empty()) {
    Log::ErrorFormat(
        "{0} requires '{1}' to be set. Setting/Getting status of consents will not work.", kClass,
        "DefaultLocalContainerKey");
    return nullptr;
  }
  // Unknown is the default value, so a type that was never answered reads as undecided and can be
  // asked for.
  return data->GetProperty(container, ConsentStatusDataUtility::GetConsentStatusPrefKey(type),
                           static_cast<int>(ConsentStatus::Unknown));
}

}  // namespace Halvex::Privacy
