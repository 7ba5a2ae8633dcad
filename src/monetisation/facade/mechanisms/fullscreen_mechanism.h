#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "monetisation/crosspromo/api/ad.h"
#include "monetisation/crosspromo/api/ad_unit.h"
#include "monetisation/facade/common/ads_provider.h"

namespace Tenvora::Brevio {

/// What the interstitial and rewarded mechanisms share: choosing between a mediated ad and a
/// cross-promotion ad, and holding the latter. With an interval N above 0 every N-th show is
/// cross-promotion; with N of 0 or more it fills in for a missing ad; below 0 it is never used.
class FullscreenMechanism : public engine::Component {
 public:
  /// Follows remote config from now on.
  void Initialize();
  /// Only the first provider counts.
  void SetAdsProvider(IAdsProvider& provider);

 protected:
  using IAd = Halvex::CrossPromo::IAd;

  struct Kind {
    Halvex::CrossPromo::AdUnit unit;
    std::string_view possibleFirstKey;
    std::string_view intervalKey;
  };

  enum class Source { CpByTurn, Mediation, CpFillIn, None };

  explicit FullscreenMechanism(const Kind& kind) : kind_(kind) {}

  /// Decides where the next ad comes from, and counts it as shown.
  Source TakeTurn(const std::function<bool(IAdsProvider&)>& isMediatedReady);
  /// Loads a cross-promotion ad unless one is held; true when one is held then.
  bool LoadCpAd();
  /// Stops listening to the held ad, and gives it up.
  std::shared_ptr<IAd> ReleaseCpAd();
  void DestroyCpAd();

  virtual void ListenTo(IAdsProvider& provider) = 0;
  virtual bool Accepts(const IAd&) const { return true; }
  /// The held ad's events, on the main thread; the last two at the end of the frame.
  virtual void OnCpShown() = 0;
  virtual void OnCpClicked() = 0;
  virtual void OnCpHidden() = 0;
  virtual void OnCpShowFailed() = 0;

  void OnDestroy() override { cpSubscriptions_.EndLifetime(); }

  engine::Handle<IAdsProvider> adsProvider_;
  std::shared_ptr<IAd> cpAd_;
  std::string lastPlacement_;
  /// Until this is set, cross-promotion doesn't count when readiness is asked.
  bool firstNonCPFired_ = false;

 private:
  void ReadConfiguration();
  void ListenToCpAd();

  const Kind kind_;
  int cpInterval_ = 0;
  /// Mediated shows since the last cross-promotion show.
  int normalAdsCounter_ = 0;
  engine::Lifetime cpSubscriptions_;
};

}  // namespace Tenvora::Brevio
