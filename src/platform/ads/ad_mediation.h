#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/event.h"
#include "platform/analytics/value_map.h"

namespace platform {

/// One ad that was seen.
struct AdImpression {
  /// The format, such as "banner".
  std::string adUnit;
  std::string placement;
  std::string adNetwork;
  std::string instanceName;
  /// In US dollars, when the network tells.
  std::optional<double> revenue;
  /// All that the SDK knows about it.
  ValueMap allFields;
};

/// Names and values that put the player into an audience segment.
using AdSegment = std::vector<std::pair<std::string, std::string>>;

enum class BannerSize { Standard, Smart };
enum class BannerPosition { Top = 1, Bottom = 2 };

/// The ad-mediation SDK. Main thread only, and so are its events, but for ImpressionReported. No
/// event is raised from inside a call.
class AdMediation {
 public:
  struct InterstitialEvents {
    engine::Event<> Ready, LoadFailed, Opened, ShowSucceeded, ShowFailed, Clicked, Closed;
  };
  struct RewardedEvents {
    engine::Event<bool> AvailabilityChanged;
    engine::Event<> Opened, Started, Ended, Closed, ShowFailed;
    /// With the name of the placement's reward. It may come shortly after Closed.
    engine::Event<const std::string&> Rewarded;
  };
  struct BannerEvents {
    engine::Event<> Loaded, LoadFailed, Clicked, ScreenPresented, ScreenDismissed, LeftApplication;
  };

  virtual ~AdMediation() = default;

  virtual std::string PluginVersion() const = 0;

  /// Settings, to be made before Initialize.
  virtual void SetUserId(const std::string& id) = 0;
  virtual void SetConsent(bool consent) = 0;
  virtual void SetMetaData(const std::string& key, const std::string& value) = 0;
  virtual void SetSegment(const AdSegment& segment) = 0;
  virtual void EnableClientSideCallbacks() = 0;
  virtual void EnableNetworkStateTracking() = 0;

  virtual void Initialize(const std::string& appKey) = 0;
  virtual void SetPaused(bool paused) = 0;

  virtual void LoadInterstitial() = 0;
  virtual bool IsInterstitialLoaded() const = 0;
  virtual bool IsInterstitialCapped(const std::string& placement) const = 0;
  virtual void ShowInterstitial(const std::string& placement) = 0;

  /// The SDK loads rewarded videos by itself.
  virtual bool IsRewardedAvailable() const = 0;
  virtual bool IsRewardedCapped(const std::string& placement) const = 0;
  virtual void ShowRewarded(const std::string& placement) = 0;

  /// A banner comes on screen as soon as it is loaded.
  virtual void LoadBanner(BannerSize size, BannerPosition position) = 0;
  virtual void DisplayBanner() = 0;
  virtual void HideBanner() = 0;
  virtual void DestroyBanner() = 0;

  /// For testers.
  virtual void CheckIntegration() = 0;
  virtual void OpenTestSuite() = 0;

  engine::Event<> InitializationCompleted;
  /// With the segment's name.
  engine::Event<const std::string&> SegmentReceived;
  /// Raised on a thread of the platform.
  engine::Event<const AdImpression&> ImpressionReported;
  InterstitialEvents interstitial;
  RewardedEvents rewarded;
  BannerEvents banner;
};

}  // namespace platform
