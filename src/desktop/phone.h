#pragma once

#include <memory>
#include <string>

#include "desktop/handset/handset.h"

namespace desktop {

/// The desktop as a phone: provides every platform interface of the running app.
///
/// Make it after the engine and before the first scene. The stand-ins stay until the engine shuts
/// down, so closing scenes may still call them; once the phone has stopped they just never answer.
class Phone {
 public:
  using Mode = Handset::Mode;

  Phone(DeviceProfile profile, Mode mode);
  ~Phone();
  Phone(const Phone&) = delete;
  Phone& operator=(const Phone&) = delete;

  /// Returns when the stand-ins have sent every answer that they owe.
  void WaitUntilIdle() { handset_->thread.WaitUntilIdle(); }
  /// Joins the platform thread. The destructor and the engine's shutdown do so too.
  void Stop() { handset_->thread.Stop(); }

  CallJournal& Journal() { return handset_->journal; }
  /// Defining a class again replaces its stand-in.
  JavaClasses& Java() { return handset_->java; }

  DeviceProfile Profile() const { return handset_->Profile(); }
  /// Changes what the stand-ins answer from now on.
  void SetProfile(DeviceProfile profile) { handset_->SetProfile(std::move(profile)); }
  void SetNetwork(platform::NetworkReachability network);
  /// Delivers a push message, given as JSON text.
  void DeliverPush(std::string messageJson);
  /// Delivers a new push token, as the push service does from time to time.
  void RenewPushToken(std::string token);

 private:
  std::shared_ptr<Handset> handset_;
};

}  // namespace desktop
