#pragma once

#include "sdk_core/firebase/bridges/firebase_bridges.h"

namespace Halvex::Firebase {

/// Forwards everything to the platform's bridge.
class FirebaseService : public CoreService, public IFirebaseService {
 public:
  void LogEvent(const std::string& eventName) override { firebase_->LogEvent(eventName); }
  void LogEvent(const std::string& eventName, const AnalyticsParameters& parameters) override {
    firebase_->LogEvent(eventName, parameters);
  }
  void LogEventOnce(const std::string& eventName) override { firebase_->LogEventOnce(eventName); }
  void SetConsent(bool hasConsent) override { firebase_->SetConsent(hasConsent); }
  void SetUserId(const std::string& userID) override { firebase_->SetUserId(userID); }
  void SetUserPropertyString(const std::string& name, const std::string& propertyString) override {
    firebase_->SetUserPropertyString(name, propertyString);
  }
  std::string AppInstanceId() const override { return firebase_->AppInstanceId(); }
  void SetAppInstanceId(const std::string& id) override { firebase_->SetAppInstanceId(id); }

 private:
  void OnInitialize() override { firebase_->Initialize(); }
  void OnDeinitialize() override { firebase_->Deinitialize(); }

  const std::shared_ptr<IFirebase> firebase_ = FirebaseWrapper::Firebase();
};

}  // namespace Halvex::Firebase
