/*
 * Launches the real SDK core against a simulated phone and gathers what comes out of it. A test
 * first sets local, remote, profile or withCrossPromo; LaunchCore then writes the property list,
 * relaunches, makes the phone from the profile and starts the core, and Launch goes on to start
 * BVSDK. Results collect in two buffers, facade events in events_ and the phone's journal in
 * calls_, and both are emptied at each launch. Wait moves time on frame by frame, and Press relies
 * on it to let a tap take effect.
 */
#include "monetisation/facade/ad_layer_test.h"

#include <cmath>
#include <fstream>

#include "engine/core/app.h"
#include "engine/core/input.h"
#include "engine/core/main_thread.h"
#include "engine/storage/resources.h"
#include "engine/ui/inspection.h"
#include "monetisation/facade/common/property_list.h"
#include "monetisation/facade/register_types.h"
#include "sdk_core/firebase/register_types.h"
#include "sdk_core/metadata/register_types.h"
#include "sdk_core/privacy/register_types.h"
#include "sdk_core/runtime/container/core.h"
#include "sdk_core/runtime/types/reflection_utility.h"

namespace Tenvora::Brevio {

using namespace engine;
namespace fs = std::filesystem;

namespace {

constexpr const char* kPropertyList = "Android/AndroidConfiguration.plist";

}  // namespace

AdLayerTest::AdLayerTest() {
  const PropertyList shipped = ParsePropertyList(Resources::Read(kPropertyList)).value();
  local.emplace(shipped.begin(), shipped.end());
  for (const char* address : {"impression_server_url", "connectivity_probe_url"}) {
    // at() throws for a key that the shipped list lacks, so a renamed address fails here instead
    // of leaving the tests to call a real server.
    local->at(address) = support::LoopbackServer::DeadUrl();
  }

  // In place of the link to the shipped folder.
  fs::remove(assetsDir.Path() / "Android");
  fs::create_directory(assetsDir.Path() / "Android");

  // A stored 1 means consent was given and leads to SetConsent[true]; a stored 2 leads to
  // SetConsent[false]. Tests that need another state change these keys before they launch.
  for (const std::string type :
       {"PrivacyPolicy", "Analytics", "Profiling", "Over16YearsOld", "AdvertisingIdentifier"}) {
    Prefs::SetInt("consent_status_" + type, 1);
  }
}

void AdLayerTest::WritePropertyList() const {
  // Opening the file truncates it, so without local an empty file is left and not the list of the
  // previous launch. Keys and values are written unescaped and must hold no XML markup.
  std::ofstream file(assetsDir.Path() / kPropertyList);
  if (!local) return;
  file << R"(<plist version="1.0"><dict>)";
  for (const auto& [key, value] : *local) {
    file << "<key>" << key << "</key><string>" << value << "</string>";
  }
  file << "</dict></plist>";
}

void AdLayerTest::LaunchCore() {
  WritePropertyList();
  Relaunch();
  phone.emplace(profile, desktop::Phone::Mode::Simulated);
  calls_.clear();
  RecordEvents();
  StartCore();
  Wait(0.5f);
  ASSERT_TRUE(Halvex::Core::IsInitialized());
}

void AdLayerTest::RegisterTypes() {
  Halvex::Metadata::RegisterTypes();
  Halvex::Privacy::RegisterTypes();
  Halvex::Firebase::RegisterTypes();
  Brevio::RegisterTypes();
  if (withCrossPromo) {
    Halvex::ReflectionUtility::Register<FakeCrossPromo, Halvex::CoreService,
                                        Halvex::CrossPromo::ICrossPromoAds>("Tests.FakeCrossPromo");
  }
}

void AdLayerTest::Launch() {
  LaunchCore();
  BVSDK::StartBVSDK();
  Wait(1);
}

void AdLayerTest::RecordEvents() {
  events_.clear();
  for (const auto& [event, name] : {std::pair{&BVSDK::VideoDisplayEvent, "VideoDisplay"},
                                    {&BVSDK::VideoClickEvent, "VideoClick"},
                                    {&BVSDK::VideoSuccessEvent, "VideoSuccess"},
                                    {&BVSDK::VideoCancelEvent, "VideoCancel"},
                                    {&BVSDK::VideoFailEvent, "VideoFail"},
                                    {&BVSDK::InterstitialDisplayEvent, "InterstitialDisplay"},
                                    {&BVSDK::InterstitialClickEvent, "InterstitialClick"},
                                    {&BVSDK::InterstitialCloseEvent, "InterstitialClose"},
                                    {&BVSDK::InterstitialFailEvent, "InterstitialFail"},
                                    {&BVSDK::BannerDisplayEvent, "BannerDisplay"}}) {
    event().Add(App::Owner(), [this, name = name] {
      EXPECT_TRUE(MainThread::IsCurrent()) << name;
      events_.push_back(name);
    });
  }
}

void AdLayerTest::Wait(float seconds) {
  // Rounding to the nearest frame keeps Wait(kFrame) at exactly one frame, where cutting off could
  // lose one to float error.
  for (long frames = std::lround(seconds / kFrame); frames > 0; --frames) {
    phone->WaitUntilIdle();
    RunFrames();
  }
}

void AdLayerTest::Press(const std::string& button) {
  for (const ReachableButton& reachable : ReachableButtons()) {
    if (reachable.object->Name() != button) continue;
    Input::PlaceFinger(0, reachable.point);
    // The finger stays down for a frame, so that press and lift are not seen in the same one.
    Wait(kFrame);
    Input::LiftFinger(0);
    Wait(3 * kFrame);
    return;
  }
  ADD_FAILURE() << "no button " << button;
}

// Changes the running phone too, so it needs a launch first. Setting profile.mediation alone is
// the way to prepare the next launch.
void AdLayerTest::SetMediation(Mediation mediation) {
  profile.mediation = mediation;
  phone->SetProfile(profile);
}

bool AdLayerTest::IsOnScreen(const std::string& screen) const { return GameObject::Find(screen); }

Lines AdLayerTest::Calls(const std::string& target, const std::string& prefix) {
  // Take empties the journal, so its entries are kept in calls_; otherwise asking about one target
  // would lose the calls to all others. Arguments are part of the line, so the prefix "Start["
  // finds Start[] but not StartAdRevenue[].
  std::ranges::move(phone->Journal().Take(), std::back_inserter(calls_));
  Lines lines;
  for (const auto& entry : calls_) {
    const std::string line = entry.call + entry.args;
    if (entry.target == target && line.starts_with(prefix)) lines.push_back(line);
  }
  return lines;
}

void AdLayerTest::ForgetCalls() {
  phone->Journal().Take();
  calls_.clear();
}

// Needs withCrossPromo set before the launch, because RegisterTypes registers the service only
// then.
FakeCrossPromo& AdLayerTest::Promo() const { return *Halvex::Core::GetService<FakeCrossPromo>(); }

}  // namespace Tenvora::Brevio
