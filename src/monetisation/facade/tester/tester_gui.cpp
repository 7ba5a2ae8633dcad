/*
 * Runs the tester overlay: the pointer is followed for the access code drag, and while the overlay
 * is open its buttons are drawn and acted on. OnWake lets one overlay live and publishes it for
 * Instance, and OnStart parses the code and fits the corners. From then on OnUpdate drives the
 * rest. The ad buttons go through the controls given to the constructor, while the others reach
 * SDK services or the platform directly.
 */
#include "monetisation/facade/tester/tester_gui.h"

#include <stdexcept>

#include "engine/core/app_state.h"
#include "engine/core/debug.h"
#include "engine/core/input.h"
#include "engine/core/screen.h"
#include "engine/scene/game_object.h"
#include "engine/ui/overlay/immediate_gui.h"
#include "monetisation/facade/common/sdk_events.h"
#include "platform/ads/ad_mediation.h"
#include "platform/java/java.h"
#include "platform/platform.h"
#include "sdk_core/firebase/services/i_firebase_remote_config_service.h"
#include "sdk_core/firebase/services/i_firebase_service.h"
#include "sdk_core/runtime/container/core.h"

namespace Tenvora::Brevio {

using namespace engine;
using namespace Halvex::Firebase;
using Halvex::Core;

namespace {

constexpr const char* kPlacement = "DefaultRewardedVideo";
constexpr Vec2 kButtonSize{0.2f, 0.1f};

constexpr std::pair<Event<>& (*)(), const char*> kLoggedEvents[] = {
    {SdkEvents::VideoSuccessEvent, "TestBVSDK :: VideoSuccessEvent"},
    {SdkEvents::VideoFailEvent, "TestBVSDK :: VideoFailEvent"},
    {SdkEvents::VideoCancelEvent, "TestBVSDK :: VideoCancelEvent"},
    {SdkEvents::VideoDisplayEvent, "TestBVSDK :: VideoDisplayEvent"},
    {SdkEvents::VideoClickEvent, "TestBVSDK :: VideoClickEvent"},
    {SdkEvents::InterstitialCloseEvent, "TestBVSDK :: InterstitialCloseEvent"},
    {SdkEvents::InterstitialDisplayEvent, "TestBVSDK :: InterstitialDisplayEvent"},
    {SdkEvents::InterstitialClickEvent, "TestBVSDK :: InterstitialClickEvent"},
    {SdkEvents::InterstitialFailEvent, "TestBVSDK :: InterstitialFailEvent"},
    {SdkEvents::BannerDisplayEvent, "TestBVSDK :: BannerDisplayEvent"},
    {SdkEvents::LoginInGCSuccessfullEvent, "TestBVSDK :: LoginInGCSuccessfullEvent event"},
    {SdkEvents::LoginInGCFailEvent, "TestBVSDK :: LoginInGCFailEvent event"},
};

/// The buttons lie on a grid from the top left.
bool Pressed(const std::string& label, int column, int row) {
  // In fractions of the screen, so five columns and ten rows fill it. Column 4, row 1 starts 0.8
  // across and 0.1 down.
  const Vec2 position = Vec2(column, row) * kButtonSize;
  return ImmediateGui::Button(ImmediateGui::ScreenFraction(position, kButtonSize), label);
}

void LogTestEvent() {
  if (const auto analytics = Core::GetService<IFirebaseService>()) {
    analytics->LogEvent("testEvent", {{"keyA", 1.0f}, {"keyB", "val2"}, {"keyC", 15}});
  }
}

void FetchRemoteConfig() {
  if (const auto service = Core::GetService<IFirebaseRemoteConfigService>()) {
    service->FetchRemoteConfig();
  }
}

/// Ends the app as an uncaught Java exception would, so that the crash reporter sees it.
void Crash() {
  using platform::JavaClass;
  using platform::JavaObject;
  // The exception is only created, never thrown: the main thread's own handler is called with it
  // directly.
  const auto exception = JavaClass("java.lang.Exception").New("This is a test crash, ignore.");
  const auto looper = JavaClass("android.os.Looper").CallStatic<JavaObject>("getMainLooper");
  const auto thread = looper.Call<JavaObject>("getThread");
  thread.Call<JavaObject>("getUncaughtExceptionHandler")
      .Call("uncaughtException", thread, exception);
}

}  // namespace

TesterGUI* TesterGUI::Instance() { return AppState<Handle<TesterGUI>>().Get(); }

void TesterGUI::RecalculateScreenSize() {
  if (TesterGUI* overlay = Instance()) overlay->RecalculateScreen();
}

void TesterGUI::RecalculateScreen() { fittedSize_ = Screen::Size(); }

void TesterGUI::OnWake() {
  // The count includes this overlay, so more than one means that another exists. The newcomer
  // leaves before AppState is set, and Instance keeps naming the earlier one.
  if (GameObject::FindComponents<TesterGUI>().size() > 1) {
    Owner().Destroy();
    return;
  }
  AppState<Handle<TesterGUI>>() = this;
  // Otherwise the first OnUpdate would take the initial zero for a change of size.
  seenSize_ = Screen::Size();
  // Below the facade it is kept already.
  if (!Owner().Parent()) Owner().KeepAcrossScenes();
}

void TesterGUI::OnStart() {
  try {
    gesture_ = CornerGesture(ParseCornerSequence(Sequence));
  } catch (const std::invalid_argument& error) {
    // A code that can't be parsed, an empty one included, leaves gesture_ with its empty sequence,
    // so no drag opens the overlay.
    Debug::LogError(error.what());
  }
  RecalculateScreen();
}

void TesterGUI::OnUpdate() {
  // The size is followed even while EnableGUI is off, so that the corners fit once it is turned
  // on. Each change starts its own wait, so the last one is fitted too.
  if (std::exchange(seenSize_, Screen::Size()) != Screen::Size()) {
    StartRoutine(RecalculateOnceSettled());
  }
  if (!EnableGUI) return;
  FollowPointer();
  if (!hidden_) DrawButtons();
}

Routine TesterGUI::RecalculateOnceSettled() {
  // A device that is being turned reports its final size only two frames later.
  co_await NextFrame();
  co_await NextFrame();
  RecalculateScreen();
}

void TesterGUI::FollowPointer() {
  // Corners from two separate drags must not add up to a code. This comes before Track because the
  // press itself may already lie in the first corner.
  if (Input::PointerPressed()) gesture_.Reset();
  if (!Input::PointerHeld()) return;
  if (gesture_.Track(CornerAt(Input::PointerPosition(), fittedSize_, CornerSize))) {
    hidden_ ? ShowTesterGUI() : HideTesterGUI();
  }
}

void TesterGUI::ShowTesterGUI() {
  hidden_ = false;
  Initialize();
}

void TesterGUI::Initialize() {
  // The overlay can be opened many times, and subscribing again would log each event twice.
  if (std::exchange(initialized_, true)) return;
  for (const auto& [event, line] : kLoggedEvents) {
    event().Add(*this, [line = line] { Debug::Log(line); });
  }
}

void TesterGUI::DrawButtons() {
  auto& mediation = platform::Get<platform::AdMediation>();
  // Each call both draws a button and tells whether it was pressed, so the tests are not chained:
  // a press would leave the later buttons undrawn for that frame.
  if (Pressed("Show Video", 0, 0)) controls_.showRewarded(kPlacement);
  if (Pressed("Show Interstitial", 1, 0)) controls_.showInterstitial(kPlacement);
  if (Pressed("Show Banner", 2, 0)) controls_.showBanner();
  if (Pressed("Hide Banner", 3, 0)) controls_.hideBanner();
  if (Pressed("Exit Tester Mode", 4, 0)) HideTesterGUI();
  if (Pressed("Firebase Log Event", 0, 1)) LogTestEvent();
  if (Pressed("Firebase Fetch RemoteConfig", 1, 1)) FetchRemoteConfig();
  if (Pressed("CRASH TEST", 4, 1)) Crash();
  if (Pressed("IronSource integration test", 0, 2)) mediation.CheckIntegration();
  if (Pressed("IronSource Testu Suite", 0, 3)) mediation.OpenTestSuite();
}

}  // namespace Tenvora::Brevio
