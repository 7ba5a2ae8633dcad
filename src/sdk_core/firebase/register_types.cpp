#include "sdk_core/firebase/register_types.h"

#include "sdk_core/firebase/android/android_firebase.h"
#include "sdk_core/firebase/android/android_firebase_crashlytics_service.h"
#include "sdk_core/firebase/android/android_firebase_messaging_service.h"
#include "sdk_core/firebase/android/android_firebase_remote_config.h"
#include "sdk_core/firebase/firebase_remote_config_handler.h"
#include "sdk_core/firebase/firebase_remote_config_service.h"
#include "sdk_core/firebase/firebase_service.h"
#include "sdk_core/privacy/consent/i_consent_service.h"
#include "sdk_core/runtime/base/text.h"
#include "sdk_core/runtime/services/service_attributes.h"
#include "sdk_core/runtime/types/reflection_utility.h"

namespace Halvex::Firebase {
namespace {

using namespace Android;
using Types = ReflectionUtility;

template <class Service, class Interface, class Required>
void RegisterService() {
  Types::RegisterInterface<Interface, ICoreService>(SourceNameOf(typeid(Interface)))
      .With(ServiceIdentifyingTypeAttribute{})
      .With(ServiceInitializationConfigurationAttribute{
          .FailCoreInitializationOnServiceInitializationFail = true});
  Types::Register<Service, CoreService, Interface>(SourceNameOf(typeid(Service)))
      .With(RequiredServicesAttribute{{typeid(Required)}});
}

}  // namespace

void RegisterTypes() {
  RegisterService<FirebaseService, IFirebaseService, Privacy::IConsentService>();
  RegisterService<FirebaseRemoteConfigService, IFirebaseRemoteConfigService, IFirebaseService>();
  RegisterService<AndroidFirebaseMessagingService, IFirebaseMessagingService, IFirebaseService>();
  RegisterService<AndroidFirebaseCrashlyticsService, IFirebaseCrashlyticsService,
                  IFirebaseService>();

  Types::Register<AndroidFirebase, IFirebase>("Halvex.Firebase.Android.AndroidFirebase");
  Types::Register<AndroidFirebaseRemoteConfig, IFirebaseRemoteConfig>(
      "Halvex.Firebase.Android.AndroidFirebaseRemoteConfig");
  Types::Register<FirebaseRemoteConfigHandler, IRemoteConfigHandler>(
      "Halvex.Firebase.FirebaseRemoteConfigHandler");
}

}  // namespace Halvex::Firebase
