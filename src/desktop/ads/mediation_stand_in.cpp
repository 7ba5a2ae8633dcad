/*
 * Plays the part of an ad mediation service on the desktop, with test ads in place of real ones.
 * Commands are written to the handset's journal, and their outcomes come back later as events sent
 * through the handset's thread, not from within the call. The mediation setting of the device
 * profile decides whether loads are answered, filled or shown. Rewarded videos load by themselves,
 * after initialization and after each one closes, whereas interstitials and banners load on
 * request.
 */
#include "desktop/ads/mediation_stand_in.h"

#include "desktop/ads/test_ad.h"
#include "engine/core/main_thread.h"
#include "engine/scene/game_object.h"
#include "platform/ads/ad_mediation.h"
#include "platform/platform.h"

namespace desktop {
namespace {

using enum DeviceProfile::Mediation;
using engine::Event;

constexpr float kLoadSeconds = 0.5f;

class TestMediation final : public platform::AdMediation, private engine::Lifetime {
 public:
  explicit TestMediation(Handset& handset) : handset_(handset) {}

  std::string PluginVersion() const override { return "1.0.0-desktop"; }

  void SetUserId(const std::string& id) override { Record("SetUserId", {id}); }
  void SetConsent(bool consent) override { Record("SetConsent", {consent}); }
  void SetMetaData(const std::string& key, const std::string& value) override {
    Record("SetMetaData", {key, value});
  }
  void SetSegment(const platform::AdSegment& segment) override {
    Record("SetSegment", {JournalValue::Object({segment.begin(), segment.end()})});
    handset_.thread.AnswerOnMainThread(*this, [this] { SegmentReceived.Raise("desktop"); });
  }
  void EnableClientSideCallbacks() override { Record("EnableClientSideCallbacks"); }
  void EnableNetworkStateTracking() override { Record("EnableNetworkStateTracking"); }
  void SetPaused(bool paused) override { Record("SetPaused", {paused}); }
  void CheckIntegration() override { Record("CheckIntegration"); }
  void OpenTestSuite() override { Record("OpenTestSuite"); }

  void Initialize(const std::string& appKey) override {
    Record("Initialize", {appKey});
    // A silent service reports no completion. Load makes the same check, so later requests go
    // unanswered too.
    if (Is(Silent)) return;
    Send(InitializationCompleted);
    LoadVideo();
  }

  void LoadInterstitial() override {
    Record("LoadInterstitial");
    Load([this](bool filled) {
      interstitialLoaded_ = filled;
      (filled ? interstitial.Ready : interstitial.LoadFailed).Raise();
    });
  }
  bool IsInterstitialLoaded() const override { return interstitialLoaded_; }
  // Capping only shows in this query and its rewarded twin; the show methods do not check it.
  bool IsInterstitialCapped(const std::string&) const override { return Is(Capped); }

  void ShowInterstitial(const std::string& placement) override {
    Record("ShowInterstitial", {placement});
    // The exchange comes first, so the loaded interstitial is used up even if the profile makes
    // the show fail. The next show needs another LoadInterstitial.
    if (!std::exchange(interstitialLoaded_, false) || Is(ShowFails)) {
      Send(interstitial.ShowFailed);
      return;
    }
    TestAd& ad = TestAd::OpenInterstitial(placement);
    ad.clicked.Add(*this, [this] { Send(interstitial.Clicked); });
    ad.closed.Add(*this, [this] { Send(interstitial.Closed); });
    Send(interstitial.Opened);
    Send(interstitial.ShowSucceeded);
    ReportImpression("interstitial", placement);
  }

  bool IsRewardedAvailable() const override { return videoLoaded_; }
  bool IsRewardedCapped(const std::string&) const override { return Is(Capped); }

  void ShowRewarded(const std::string& placement) override {
    Record("ShowRewarded", {placement});
    // Unlike an interstitial, a video stays loaded when the profile makes its show fail, as the
    // flag is cleared only below.
    if (!videoLoaded_ || Is(ShowFails)) {
      Send(rewarded.ShowFailed);
      return;
    }
    videoLoaded_ = false;
    TestAd& ad = TestAd::OpenVideo(placement);
    // The reward hangs on the ad's finished event and not on its closing, so closing alone never
    // grants it.
    ad.finished.Add(*this, [this] {
      Send(rewarded.Ended);
      handset_.thread.AnswerOnMainThread(*this, [this] { rewarded.Rewarded.Raise("Test reward"); });
    });
    ad.closed.Add(*this, [this] {
      Send(rewarded.Closed);
      LoadVideo();
    });
    Send(rewarded.Opened);
    Send(rewarded.Started);
    // Send takes only events without arguments, so this one is posted directly.
    handset_.thread.AnswerOnMainThread(*this,
                                       [this] { rewarded.AvailabilityChanged.Raise(false); });
    ReportImpression("rewarded_video", placement);
  }

  void LoadBanner(platform::BannerSize size, platform::BannerPosition position) override {
    const bool atTop = position == platform::BannerPosition::Top;
    Record("LoadBanner",
           {size == platform::BannerSize::Smart ? "Smart" : "Standard", atTop ? "Top" : "Bottom"});
    Load([this, atTop](bool filled) {
      // The banner is opened before Loaded is raised, so a handler can already hide or display it.
      // Without a fill, a banner from an earlier load stays as it is. The requested size is only
      // recorded.
      if (filled) OpenBanner(atTop);
      (filled ? banner.Loaded : banner.LoadFailed).Raise();
    });
  }
  void DisplayBanner() override {
    Record("DisplayBanner");
    if (banner_) banner_->SetActive(true);
  }
  void HideBanner() override {
    Record("HideBanner");
    if (banner_) banner_->SetActive(false);
  }
  void DestroyBanner() override {
    Record("DestroyBanner");
    CloseBanner();
  }

 private:
  bool Is(DeviceProfile::Mediation behaviour) const {
    return handset_.Profile().mediation == behaviour;
  }

  void Record(std::string_view call, const std::vector<JournalValue>& args = {}) {
    handset_.journal.Record("AdMediation", call, args);
  }

  // The event is captured by reference and must still exist when the answer runs. Those passed
  // here are members of this object.
  void Send(const Event<>& event) {
    handset_.thread.AnswerOnMainThread(*this, [&event] { event.Raise(); });
  }

  /// Asks the imaginary networks for an ad, which takes them a moment.
  void Load(std::function<void(bool filled)> done) {
    if (Is(Silent)) return;
    engine::MainThread::PostAfter(kLoadSeconds, [this, done] {
      // The profile is read when the answer is due and not when the ad was requested, so a change
      // to NoFill within that half second still counts. As done already runs as a main-thread
      // answer, it may raise events directly.
      handset_.thread.AnswerOnMainThread(*this, [this, done] { done(!Is(NoFill)); });
    });
  }

  void LoadVideo() {
    Load([this](bool filled) {
      videoLoaded_ = filled;
      rewarded.AvailabilityChanged.Raise(filled);
    });
  }

  void OpenBanner(bool atTop) {
    CloseBanner();
    TestAd& ad = TestAd::OpenBanner(atTop);
    ad.clicked.Add(*this, [this] { Send(banner.Clicked); });
    banner_ = ad.Owner();
    ReportImpression("banner", "DefaultBanner");
  }

  void CloseBanner() {
    // The handle is cleared before the object is destroyed, and with no banner open this does
    // nothing, so OpenBanner can call it every time.
    if (const auto open = std::exchange(banner_, nullptr)) open->Destroy();
  }

  void ReportImpression(const std::string& format, const std::string& placement) {
    platform::AdImpression impression{.adUnit = format,
                                      .placement = placement,
                                      .adNetwork = "test_network",
                                      .instanceName = "test_instance",
                                      .revenue = handset_.Profile().adRevenue};
    impression.allFields = {{"format", format},
                            {"placement", placement},
                            {"network", impression.adNetwork},
                            {"instance", impression.instanceName},
                            {"serial", ++impressions_}};
    // The key is left out when the profile sets no revenue, so readers must allow for its absence.
    // The serial above starts at 1 and counts impressions of all formats together.
    if (impression.revenue) impression.allFields["revenue"] = *impression.revenue;
    // This goes through Post, whereas the other events use AnswerOnMainThread, so handlers should
    // not count on being on the main thread. The impression is a local and is captured by value.
    handset_.thread.Post([this, impression] { ImpressionReported.Raise(impression); });
  }

  Handset& handset_;
  bool interstitialLoaded_ = false;
  bool videoLoaded_ = false;
  engine::Handle<engine::GameObject> banner_;
  int impressions_ = 0;
};

}  // namespace

// The mediation keeps a reference to the handset, which must therefore outlive it. The Java
// classes defined here accept just the calls listed.
void InstallMediation(Handset& handset) {
  platform::Provide<platform::AdMediation>(std::make_shared<TestMediation>(handset));
  handset.java.DefineSingleton("com.ironsource.adqualitysdk.sdk.IronSourceAdQuality")
      .Accept({"initialize", "setUserConsent"});
  handset.java.Define("com.facebook.ads.AdSettings").Accept({"setDataProcessingOptions"});
}

}  // namespace desktop
