/*
 * Draws a creative as a banner strip or a full screen and reports loading, clicks and closing
 * through events. Open builds the elements with the surface hidden; OnStart then shows the picture
 * or starts the video. Both ways meet in OnLoaded, which reveals the surface, and in OnWatched,
 * which settles what closing will report.
 */
#include "desktop/webview/web_view.h"

#include <array>

#include "desktop/overlay/elements.h"
#include "engine/media/video_player.h"
#include "engine/ui/layout/canvas.h"
#include "engine/ui/overlay/modal_layer.h"

namespace desktop {

using namespace engine;

namespace {

constexpr Color kNight = Color::Rgb(0x1d2433);
constexpr Color kShade{0.07f, 0.09f, 0.14f, 0.55f};
constexpr Color kGreen = Color::Rgb(0x27a35a);
/// 320 by 50, at the reference screen's density.
constexpr Vec2 kBannerSize{480, 75};
constexpr float kBarY = -44;

/// The colour of the picture's top edge, so that the backdrop can carry it on.
Color EdgeColor(const Bitmap& picture) {
  // Goes down the middle column and takes the first fully opaque pixel, so a transparent margin is
  // passed over. A picture 300 wide is read at x = 150. One without an opaque pixel there gets the
  // night colour.
  for (int y = 0; y < picture.size.y; ++y) {
    if (const Color color = picture.At({picture.size.x / 2, y}); color.a == 1) return color;
  }
  return kNight;
}

}  // namespace

std::string WebView::NameOf(Format format) {
  // Indexed by the format's value, so the order must be that of the enum.
  constexpr std::array kNames = {"WebViewBanner", "WebViewInterstitial", "WebViewRewarded"};
  return kNames[static_cast<size_t>(format)];
}

WebView& WebView::Open(Format format, Creative creative) {
  const bool isBanner = format == Format::Banner;
  // A banner leaves the rest of the screen to the game, so its layer lets touches through.
  const auto open = isBanner ? ModalLayer::OpenPassThrough : ModalLayer::Open;
  WebView& view = open(NameOf(format)).Add<WebView>();
  view.format_ = format;
  view.creative_ = std::move(creative);
  isBanner ? view.BuildBanner() : view.BuildFullscreen();
  return view;
}

void WebView::BuildBanner() {
  // The anchors span the full width and the size adds 0 to it, so only the height of 75 is fixed.
  // The whole strip can be clicked, even beside the creative.
  const Area strip{.anchorMin = anchor::kBottomLeft,
                   .anchorMax = anchor::kBottomRight,
                   .pivot = anchor::kBottom,
                   .sizeDelta = {0, kBannerSize.y}};
  backdrop_ = AddPanel(Owner(), "visit", strip, kNight, Corners::Square);
  AddClick(backdrop_->Owner());
  surface_ =
      AddElement(backdrop_->Owner(), "creative", Area::Centered({0, 0}, kBannerSize)).Add<Image>();
  surface_->SetEnabled(false);
}

void WebView::BuildFullscreen() {
  GameObject& root = Owner();
  backdrop_ = AddPanel(root, "backdrop", Area::Fill(), kNight, Corners::Square);
  surface_ = AddElement(root, "creative", Area::Centered({0, 0}, kReferenceSize)).Add<Image>();
  surface_->SetEnabled(false);

  Image& tag = AddPanel(root, "tag", Area::At(anchor::kTopLeft, {48, kBarY}, {56, 40}), kShade);
  AddLabel(tag.Owner(), "Ad", Area::Fill(), 18, kWhite);
  // For other formats status_ stays null, which OnWatched checks.
  if (format_ == Format::Rewarded) {
    Image& bar = AddPanel(root, "status", Area::At(anchor::kTop, {0, kBarY}, {330, 40}), kShade);
    status_ = AddLabel(bar.Owner(), "Watch to earn your reward", Area::Fill(), 18, kWhite);
  }

  Image& visit = AddPanel(root, "visit", Area::At(anchor::kBottom, {0, 110}, {320, 76}), kGreen);
  AddLabel(visit.Owner(), "Get it free", Area::Fill(), 32, kWhite);
  AddClick(visit.Owner());

  Image& close =
      AddPanel(root, "close", Area::At(anchor::kTopRight, {-48, kBarY}, {56, 56}), kShade);
  AddLabel(close.Owner(), "×", Area::Fill(), 44, kWhite);
  // The button is there from the start; closing early reports false. The event is raised before
  // the view is destroyed.
  close.Owner().Add<Button>().onClick.Add(*this, [this] {
    closed.Raise(isWatched_);
    Owner().Destroy();
  });
}

void WebView::AddClick(GameObject& object) {
  object.Add<Button>().onClick.Add(*this, [this] { clicked.Raise(); });
}

// Loading begins here and not in Open, so that the caller can add its handlers to the returned
// view first.
void WebView::OnStart() { creative_.picture ? ShowPicture() : PlayVideo(); }

void WebView::ShowPicture() {
  // Has to come before the bitmap is moved into the texture, as it reads the edge colour from it.
  OnLoaded(*creative_.picture);
  surface_->sprite =
      Sprite::FromTexture("creative", std::make_shared<Texture>(std::move(*creative_.picture)));
  Invoke([this] { OnWatched(); }, kPictureSeconds);
}

void WebView::PlayVideo() {
  const auto texture =
      std::make_shared<RenderTexture>(Pixels(RectTransform::Of(surface_->Owner()).Size()));
  surface_->sprite = Sprite::FromTexture("creative", texture);
  VideoPlayer& player = Owner().Add<VideoPlayer>();
  player.targetTexture = texture;
  player.isLooping = true;
  player.started.Add(*this, [this, texture] { OnLoaded(texture->ReadPixels()); });
  // The video loops, so this comes after every pass. Repeating OnWatched changes nothing.
  player.loopPointReached.Add(*this, &WebView::OnWatched);
  player.failed.Add(*this, [this] {
    // A video that breaks off is not the viewer's fault.
    if (isLoaded_) return OnWatched();
    loaded.Raise(false);
    Owner().Destroy();
  });
  // Set last, when the texture and all handlers are in place.
  player.SetUrl(creative_.path);
}

void WebView::OnLoaded(const Bitmap& firstPicture) {
  isLoaded_ = true;
  backdrop_->color = EdgeColor(firstPicture);
  surface_->SetEnabled(true);
  loaded.Raise(true);
}

void WebView::OnWatched() {
  isWatched_ = true;
  if (status_) status_->text = "Reward earned";
}

}  // namespace desktop
