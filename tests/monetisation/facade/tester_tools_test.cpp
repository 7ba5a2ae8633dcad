/*
 * Drives the tester overlay, the frame-rate readout and the device queries through simulated
 * touches, remote values and a phone profile. The fixture turns the remote switch on in its
 * constructor, so a test that wants another value must set it before launching. Gestures go in as
 * finger positions spread over several frames, and results are read back from the screen, the log
 * and the recorded SDK calls. The last test calls the corner parser directly and needs no launch.
 */
#include "engine/core/input.h"
#include "engine/core/screen.h"
#include "engine/ui/inspection.h"
#include "engine/ui/layout/rect_transform.h"
#include "monetisation/facade/ad_layer_test.h"
#include "monetisation/facade/device/device_region_mechanism.h"
#include "monetisation/facade/device/whitelist_mechanism.h"
#include "monetisation/facade/tester/corner_gesture.h"

namespace Tenvora::Brevio {
namespace {

using namespace engine;
using namespace engine::anchor;

class TesterTools : public AdLayerTest {
 protected:
  TesterTools() { remote["TESTER_GUI_ON"] = "TRUE"; }

  /// One drag through these points, given as anchors of the screen.
  void Drag(const std::vector<Vec2>& points) {
    for (const Vec2 point : points) {
      // A component of 0 lands at 5% of the screen and 1 at 95%, so on a screen 960 wide the
      // corners are touched at 48 and 912, just inside the edge.
      Input::PlaceFinger(0, glm::mix(Screen::Size() * 0.05f, Screen::Size() * 0.95f, point));
      // The pause lets the game see this position before the next one replaces it.
      Wait(2 * kFrame);
    }
    Input::LiftFinger(0);
    Wait(2 * kFrame);
  }
  void EnterAccessCode() { Drag({kBottomLeft, kTopLeft, kTopRight, kBottomRight, kBottomLeft}); }
  bool IsOpen() const { return IsOnScreen("Exit Tester Mode"); }
};

TEST_F(TesterTools, OneDragThroughTheRightCornersTogglesTheOverlay) {
  Launch();
  Drag({kBottomLeft, kTopLeft, kTopRight});
  Drag({kBottomRight, kBottomLeft});
  EXPECT_FALSE(IsOpen()) << "lifting the finger starts afresh";
  Drag({kBottomLeft, kTopLeft, kCenter, kTopLeft, kTopRight, kBottomRight, kBottomLeft});
  EXPECT_FALSE(IsOpen()) << "coming back to a corner counts it again";
  Drag({kTopRight, kBottomLeft, kCenter, kTopLeft, kTop, kTopRight, kBottomRight, kBottomLeft});
  EXPECT_TRUE(IsOpen()) << "false starts and detours don't matter";

  // The overlay is still open, and Drag works from the new size, so the same code has to close it.
  Screen::SetSize(960, 540);
  Wait(0.2f);
  EnterAccessCode();
  EXPECT_FALSE(IsOpen()) << "the corners follow the screen";
}

TEST_F(TesterTools, TheOverlayNeedsTheRemoteSwitchAndAValidCode) {
  // The switch is compared by case: lower-case "true" leaves the overlay off.
  remote["TESTER_GUI_ON"] = "true";
  Launch();
  EnterAccessCode();
  EXPECT_FALSE(IsOpen());

  // With the switch valid again, only the unknown corner XX at the end of the sequence can keep
  // the overlay shut.
  remote["TESTER_GUI_ON"] = "TRUE";
  local->at("tester_sequence") = "BL;TL;TR;BR;BL;XX";
  Launch();
  EnterAccessCode();
  EXPECT_FALSE(IsOpen());
  EXPECT_TRUE(log.Contains("Sequence is invalid."));
}

TEST_F(TesterTools, TheOtherButtonsReachTheirSdks) {
  Launch();
  EnterAccessCode();
  // Drops what the launch recorded, because the exact lists below must hold the buttons' calls
  // alone.
  ForgetCalls();
  for (const char* button :
       {"Firebase Log Event", "Firebase Fetch RemoteConfig", "CRASH TEST",
        "IronSource integration test", "IronSource Testu Suite", "Exit Tester Mode"}) {
    Press(button);
  }
  EXPECT_THAT(Calls(kAnalytics),
              ElementsAre(R"(logEvent["testEvent",{"keyA":1,"keyB":"val2","keyC":15}])"));
  EXPECT_THAT(Calls("com.halvex.firebase.remoteconfig.FirebaseRemoteConfigWrapper", "fetch"),
              SizeIs(1));
  EXPECT_THAT(Calls("java.lang.Thread"), ElementsAre(HasSubstr("This is a test crash, ignore.")));
  EXPECT_THAT(Calls("AdMediation"), ElementsAre("CheckIntegration[]", "OpenTestSuite[]"));
  EXPECT_FALSE(IsOpen());
}

TEST_F(TesterTools, TheFrameRateReadoutSettlesAndGoes) {
  Launch();
  BVSDK::ShowFPSCounter();
  // The second call must not add a second readout: one text is expected below.
  BVSDK::ShowFPSCounter();
  engine->RunFrame(0);
  Wait(0.3f);
  EXPECT_THAT(VisibleTexts(), ElementsAre("0"));
  Wait(3);
  EXPECT_THAT(VisibleTexts(), ElementsAre("30"));
  BVSDK::HideFPSCounter();
  Wait(0.1f);
  EXPECT_THAT(VisibleTexts(), IsEmpty());
}

TEST_F(TesterTools, DeviceFactsComeFromThePhone) {
  profile.locale = {"de", "AT"};
  profile.dpi = 150;
  Launch();
  EXPECT_EQ(BVSDK::GetDeviceRegion(), "AT");
  EXPECT_FALSE(WhitelistMechanism::Instance()->IsFbInstalled());
  EXPECT_THAT(Calls(kAnalytics), Not(Contains(HasSubstr("no_tablet"))));

  profile.locale = {"de", ""};
  profile.installedApps = {"com.facebook.lite"};
  // The profile changes without a relaunch, so both answers must be looked up anew rather than
  // kept from the first query.
  phone->SetProfile(profile);
  EXPECT_EQ(BVSDK::GetDeviceRegion(), "");
  EXPECT_TRUE(WhitelistMechanism::Instance()->IsFbInstalled());

  BVSDK::ShowWifiSettings();
  EXPECT_THAT(Calls("android.app.Activity"),
              ElementsAre(R"(startActivity["android.settings.WIFI_SETTINGS"])"));

  // TAJ becomes TJ, not TA, so cutting the code to two letters would fail; lower case is accepted
  // as well.
  for (const auto& [iso3, iso2] :
       {std::pair{"deu", "DE"}, {"TAJ", "TJ"}, {"SCG", "CS"}, {"AND", ""}}) {
    EXPECT_EQ(DeviceRegionMechanism::ConvertISO3ToISO2(iso3), iso2);
  }
}

TEST(CornerSequences, AreReadLeniently) {
  using enum ScreenCorner;
  // Case is ignored, U and D serve for top and bottom, and one trailing separator adds nothing.
  EXPECT_THAT(ParseCornerSequence("ul;DR;tr;BL;"),
              ElementsAre(TopLeft, BottomRight, TopRight, BottomLeft));
  // Spaces are not trimmed, so " TR" is no corner, and a second trailing separator leaves an empty
  // entry that counts as invalid.
  for (const auto& [text, fault] :
       {std::pair{"", "empty"}, {"XX", "empty"}, {"TL; TR", "invalid"}, {"TL;;", "invalid"}}) {
    EXPECT_THAT([text = text] { ParseCornerSequence(text); },
                testing::ThrowsMessage<std::invalid_argument>(HasSubstr(fault)));
  }
}

}  // namespace
}  // namespace Tenvora::Brevio
