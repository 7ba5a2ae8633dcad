#pragma once

#include <string>

#include "desktop/webview/creative.h"
#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"

namespace desktop {

/// A creative over the game, with the buttons "visit" and, but for a banner, "close". It opens as
/// the screen "WebViewBanner", "WebViewInterstitial" or "WebViewRewarded". Main thread only.
class WebView final : public engine::Component {
 public:
  enum class Format { Banner, Interstitial, Rewarded };

  /// How long a picture takes to earn the reward. A video has to play to its end.
  static constexpr float kPictureSeconds = 5;

  /// "WebViewBanner" and so on.
  static std::string NameOf(Format format);
  static WebView& Open(Format format, Creative creative);

  /// The creative is on the screen, or can't be shown and the view has gone.
  engine::Event<bool> loaded;
  engine::Event<> clicked;
  /// The player has closed it, with or without having watched it through.
  engine::Event<bool> closed;

 protected:
  void OnStart() override;

 private:
  void BuildBanner();
  void BuildFullscreen();
  void AddClick(engine::GameObject& object);
  void ShowPicture();
  void PlayVideo();
  void OnLoaded(const engine::Bitmap& firstPicture);
  void OnWatched();

  Format format_ = Format::Banner;
  Creative creative_;
  engine::Handle<engine::Image> backdrop_;
  engine::Handle<engine::Image> surface_;
  engine::Handle<engine::Text> status_;
  bool isLoaded_ = false;
  bool isWatched_ = false;
};

}  // namespace desktop
