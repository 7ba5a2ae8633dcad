#include "monetisation/facade/mechanisms/rewarded_mechanism.h"

#include "monetisation/facade/common/components.h"

namespace Tenvora::Brevio {

using Halvex::CrossPromo::AdUnit;
using Halvex::CrossPromo::IRewardSource;

RewardedMechanism::RewardedMechanism()
    : FullscreenMechanism({AdUnit::Rewarded, "CpRewardedPossibleFirst", "NuboRewardedInterval"}) {}

bool RewardedMechanism::IsRewardedReady(const std::string& placement, bool withCP) {
  if (adsProvider_ && adsProvider_->IsVideoAvailable(placement)) return true;
  return firstNonCPFired_ && (withCP ? LoadCpAd() : cpAd_ != nullptr);
}

void RewardedMechanism::ShowRewarded(const std::string& placement) {
  lastPlacement_ = placement;
  switch (TakeTurn([&](IAdsProvider& ads) { return ads.IsVideoAvailable(placement); })) {
    case Source::CpByTurn:
    case Source::CpFillIn:
      cpAd_->Show();
      break;
    case Source::Mediation:
      firstNonCPFired_ = true;
      adsProvider_->ShowVideo(placement);
      break;
    case Source::None:
      StartRoutine(After(engine::EndOfFrame(), [this] { OnVideoFailEvent(lastPlacement_); }));
      break;
  }
}

void RewardedMechanism::ListenTo(IAdsProvider& provider) {
  provider.VideoCachedSuccessfulEvent.Add(*this, &RewardedMechanism::OnVideoCachedSuccessfulEvent);
  provider.VideoDisplayEvent.Add(*this, &RewardedMechanism::OnVideoDisplayEvent);
  provider.VideoSuccessEvent.Add(*this, &RewardedMechanism::OnVideoSuccessEvent);
  provider.VideoFailEvent.Add(*this, &RewardedMechanism::OnVideoFailEvent);
  provider.VideoCanceledEvent.Add(*this, &RewardedMechanism::OnVideoCanceledEvent);
  provider.VideoClickEvent.Add(*this, &RewardedMechanism::OnVideoClickEvent);
}

bool RewardedMechanism::Accepts(const IAd& ad) const {
  return dynamic_cast<const IRewardSource*>(&ad) != nullptr;
}

void RewardedMechanism::OnCpHidden() {
  const bool earned = dynamic_cast<const IRewardSource&>(*cpAd_).GrantReward();
  ReplaceCpAd([&] { earned ? OnVideoSuccessEvent() : OnVideoCanceledEvent(); });
}

void RewardedMechanism::OnCpShowFailed() {
  ReplaceCpAd([this] { OnVideoFailEvent(lastPlacement_); });
}

void RewardedMechanism::ReplaceCpAd(const engine::Action& announceOutcome) {
  // Released first: a subscriber that asks for another video must not be given the spent one.
  const auto spent = ReleaseCpAd();
  announceOutcome();
  spent->Destroy();
  LoadCpAd();
}

}  // namespace Tenvora::Brevio
