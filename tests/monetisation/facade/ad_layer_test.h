#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "desktop/phone.h"
#include "engine/storage/prefs.h"
#include "monetisation/facade/bvsdk.h"
#include "monetisation/facade/fake_cross_promo.h"
#include "sdk_support/core_test.h"
#include "support/loopback_server.h"

namespace Tenvora::Brevio {

using Lines = std::vector<std::string>;
using Mediation = desktop::DeviceProfile::Mediation;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::Not;
using testing::SizeIs;

/// The ad layer on the real SDK core and a simulated phone, without the game. Set the public
/// members, then launch.
class AdLayerTest : public support::CoreTest {
 protected:
  static constexpr const char* kAnalytics = "com.tenvora.sdk.firebase.core.Analytics";

  AdLayerTest();
  ~AdLayerTest() override { Quit(); }

  /// Launches, or quits and launches again, up to where the game would start BVSDK.
  void LaunchCore();
  /// The same, then starts BVSDK and waits until ads have had time to load.
  void Launch();

  /// Runs frames, each once the phone has answered.
  void Wait(float seconds);
  /// Taps the button of that name, which must be within reach, and lets the answers arrive.
  void Press(const std::string& button);
  void SetMediation(Mediation mediation);
  bool IsOnScreen(const std::string& screen) const;

  /// What has reached a stand-in since the launch or ForgetCalls, as `call[args]`. `prefix` narrows
  /// it down.
  Lines Calls(const std::string& target, const std::string& prefix = "");
  void ForgetCalls();
  /// The facade's ad events since they were last taken, such as "VideoSuccess".
  Lines TakeEvents() { return std::exchange(events_, {}); }
  FakeCrossPromo& Promo() const;

  desktop::DeviceProfile profile;
  desktop::StringMap& remote = *profile.remoteConfig;
  /// The property list. It starts with the shipped keys, but for addresses that nobody answers.
  std::optional<std::map<std::string, std::string>> local;
  bool withCrossPromo = false;
  std::optional<desktop::Phone> phone;

 private:
  void RegisterTypes() override;
  void WritePropertyList() const;
  void RecordEvents();

  std::vector<desktop::CallJournal::Entry> calls_;
  Lines events_;
};

}  // namespace Tenvora::Brevio
