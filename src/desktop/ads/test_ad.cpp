/*
 * Builds the test ads from overlay panels, labels and buttons, and turns their buttons into
 * events. Each public Open function makes a modal layer, puts a TestAd on its root and returns it,
 * so callers subscribe to the events once the ad is already built. The interstitial and the video
 * share one full-screen layout and add their own lines below the test card, while the banner lays
 * out a strip on a pass-through layer. Closing destroys the root and the component with it; a test
 * click leaves the ad open.
 */
#include "desktop/ads/test_ad.h"

#include <cmath>

#include <fmt/format.h>

#include "desktop/overlay/elements.h"
#include "engine/core/time.h"
#include "engine/ui/overlay/modal_layer.h"

namespace desktop {

using namespace engine;

namespace {

constexpr Color kBackdrop = Color::Rgb(0x1d2433);
constexpr Color kSlate = Color::Rgb(0x46516b);
constexpr Color kMist = Color::Rgb(0xb9c3d9);
constexpr Color kAmber = Color::Rgb(0xffc53d);
constexpr Color kBlue = Color::Rgb(0x3574e0);
constexpr float kContentWidth = 420;
constexpr float kBannerHeight = 72;

Area Row(float y, float height) { return Area::Centered({0, y}, {kContentWidth, height}); }

void AddBadge(GameObject& parent, const Area& area, float fontSize) {
  Image& badge = AddPanel(parent, "badge", area, kAmber);
  AddLabel(badge.Owner(), "TEST AD", Area::Fill(), fontSize, kBackdrop);
}

/// The colour bars of a test card.
void AddTestCard(GameObject& parent, const Area& area) {
  constexpr std::uint32_t kBars[] = {0xe8ecf4, 0xffd75e, 0x5fd3dc, 0x63cf86,
                                     0xd678d8, 0xf0686a, 0x5485ec};
  // Seven bars get about 0.143 of the width each, so the third spans 0.286 to 0.429 whatever the
  // card's size.
  constexpr float kShare = 1.0f / std::size(kBars);
  GameObject& frame = AddPanel(parent, "test_card", area, kSlate).Owner();
  GameObject& picture = AddElement(frame, "picture", Area::Fill(10));
  float left = 0;
  for (const std::uint32_t bar : kBars) {
    AddPanel(picture, "bar", {.anchorMin = {left, 0}, .anchorMax = {left + kShare, 1}},
             Color::Rgb(bar), Corners::Square);
    left += kShare;
  }
}

}  // namespace

TestAd& TestAd::OpenFullscreen(std::string screen, std::string format,
                               const std::string& placement) {
  GameObject& root = ModalLayer::Open(std::move(screen));
  TestAd& ad = root.Add<TestAd>();
  AddPanel(root, "backdrop", Area::Fill(), kBackdrop, Corners::Square);
  AddBadge(root, Area::Centered({0, 250}, {170, 48}), 24);
  AddLabel(root, std::move(format), Row(180, 56), 38, kWhite);
  AddLabel(root, "Placement: " + placement, Row(132, 32), 18, kMist);
  AddTestCard(root, Row(-20, 230));

  AddButton(root, "visit", "Test click", Area::Centered({-110, -280}, {200, 64}), kBlue)
      .onClick.Add(ad, [&ad] { ad.clicked.Raise(); });
  AddButton(root, "close", "Close", Area::Centered({110, -280}, {200, 64}), kSlate)
      .onClick.Add(ad, [&ad] {
        // Raised before the destruction, so that handlers still find the ad and its objects alive.
        ad.closed.Raise();
        ad.Owner().Destroy();
      });
  return ad;
}

TestAd& TestAd::OpenInterstitial(const std::string& placement) {
  TestAd& ad = OpenFullscreen("TestInterstitial", "Interstitial", placement);
  // Fits the gap under the test card: the card ends at -20 - 115 = -135, this row spans -169 to
  // -201, and the buttons start at -248.
  AddLabel(ad.Owner(), "No ad network is contacted.", Row(-185, 32), 20, kMist);
  return ad;
}

TestAd& TestAd::OpenVideo(const std::string& placement) {
  TestAd& ad = OpenFullscreen("TestVideo", "Rewarded video", placement);
  // The Close button already works while this plays, so `closed` can be raised before `finished`.
  ad.StartRoutine(ad.PlayVideo());
  return ad;
}

// Counts unscaled time, so a game that slows or stops its own clock doesn't hold up the video.
// After 1.2 of the 5 seconds the bar is at 0.24 and the text says 4 s, as 3.8 is rounded up.
Routine TestAd::PlayVideo() {
  GameObject& track = AddPanel(Owner(), "track", Row(-158, 8), kSlate, Corners::Square).Owner();
  const Handle<Image> progress = AddPanel(track, "progress", Area::Fill(), kAmber, Corners::Square);
  const Handle<Text> status = AddLabel(Owner(), "", Row(-198, 32), 20, kMist);
  for (float played = 0; played < kVideoSeconds; played += Time::UnscaledDelta()) {
    progress->fillAmount = played / kVideoSeconds;
    status->text = fmt::format("Reward in {} s", std::ceil(kVideoSeconds - played));
    co_await NextFrame();
  }
  // The loop ends without drawing the moment at which the time is up, so the full bar and the last
  // text are set here, before the listeners hear of it.
  progress->fillAmount = 1;
  status->text = "Reward earned";
  finished.Raise();
}

TestAd& TestAd::OpenBanner(bool atTop) {
  GameObject& root = ModalLayer::OpenPassThrough("TestBanner");
  TestAd& ad = root.Add<TestAd>();
  // Serves as anchor and pivot alike: 1 hangs the strip from the top edge, 0 stands it on the
  // bottom one. With anchors from 0 to 1 across, a width delta of 0 means the full width.
  const float edge = atTop ? 1 : 0;
  const Area area{.anchorMin = {0, edge},
                  .anchorMax = {1, edge},
                  .pivot = {0.5f, edge},
                  .sizeDelta = {0, kBannerHeight}};
  GameObject& strip = AddPanel(root, "strip", area, kBackdrop, Corners::Square).Owner();
  AddBadge(strip, Area::Centered({-192, 0}, {124, 38}), 18);
  AddLabel(strip, "Banner", Area::Centered({-12, 0}, {200, 40}), 24, kWhite);
  AddButton(strip, "visit", "Test click", Area::Centered({180, 0}, {150, 50}), kBlue)
      .onClick.Add(ad, [&ad] { ad.clicked.Raise(); });
  return ad;
}

}  // namespace desktop
