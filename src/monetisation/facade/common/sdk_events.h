#pragma once

#include "engine/core/app_state.h"
#include "engine/core/event.h"
#include "platform/analytics/value_map.h"

namespace Tenvora::Brevio {

/// The events of BVSDK. Subscribe from any thread, before or after its start; they are raised on
/// the main thread.
class SdkEvents {
 public:
  /// A rewarded video has ended and its reward is due.
  static engine::Event<>& VideoSuccessEvent() { return All().videoSuccess; }
  static engine::Event<>& VideoFailEvent() { return All().videoFail; }
  /// A rewarded video was closed before it had earned its reward.
  static engine::Event<>& VideoCancelEvent() { return All().videoCancel; }
  static engine::Event<>& VideoDisplayEvent() { return All().videoDisplay; }
  static engine::Event<>& VideoClickEvent() { return All().videoClick; }

  static engine::Event<>& InterstitialCloseEvent() { return All().interstitialClose; }
  static engine::Event<>& InterstitialDisplayEvent() { return All().interstitialDisplay; }
  static engine::Event<>& InterstitialClickEvent() { return All().interstitialClick; }
  static engine::Event<>& InterstitialFailEvent() { return All().interstitialFail; }

  static engine::Event<>& BannerDisplayEvent() { return All().bannerDisplay; }

  /// The mediation provider is about to be made.
  static engine::Event<>& InitializationStartEvent() { return All().initializationStart; }
  static engine::Event<const platform::ValueMap&>& ReceivedConversionData() {
    return All().conversionData;
  }
  static engine::Event<>& BackFromBackgroundEvent() { return All().backFromBackground; }
  /// The social network's SDK has finished starting.
  static engine::Event<>& FbInitComplete() { return All().fbInitComplete; }

  /// The game-service sign-in of another platform; never raised on this one.
  static engine::Event<>& LoginInGCSuccessfullEvent() { return All().loginSuccess; }
  static engine::Event<>& LoginInGCFailEvent() { return All().loginFail; }
  static engine::Event<>& LoggedOutGC() { return All().loggedOut; }

 private:
  struct Events {
    engine::Event<> videoSuccess, videoFail, videoCancel, videoDisplay, videoClick;
    engine::Event<> interstitialClose, interstitialDisplay, interstitialClick, interstitialFail;
    engine::Event<> bannerDisplay, initializationStart, backFromBackground, fbInitComplete;
    engine::Event<> loginSuccess, loginFail, loggedOut;
    engine::Event<const platform::ValueMap&> conversionData;
  };

  static Events& All() { return engine::AppState<Events>(); }
};

}  // namespace Tenvora::Brevio
