#pragma once

#include <string>

#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace desktop {

/// A plainly labelled test ad over the game, with the buttons "visit" and, but for a banner,
/// "close". Main thread only.
class TestAd final : public engine::Component {
 public:
  static constexpr float kVideoSeconds = 5;

  /// Each opens a screen of its own: "TestInterstitial", "TestVideo" or "TestBanner".
  static TestAd& OpenInterstitial(const std::string& placement);
  static TestAd& OpenVideo(const std::string& placement);
  static TestAd& OpenBanner(bool atTop);

  engine::Event<> clicked;
  /// The video has played to its end.
  engine::Event<> finished;
  /// The player has closed it.
  engine::Event<> closed;

 private:
  static TestAd& OpenFullscreen(std::string screen, std::string format,
                                const std::string& placement);
  engine::Routine PlayVideo();
};

}  // namespace desktop
