#pragma once

#include <string>

#include "monetisation/facade/mechanisms/fullscreen_mechanism.h"

namespace Tenvora::Brevio {

/// Shows rewarded videos from either source. A reward is due exactly when VideoSuccessEvent is
/// raised; granting it is up to the game.
class RewardedMechanism : public FullscreenMechanism {
 public:
  RewardedMechanism();

  engine::Event<> VideoCachedSuccessfulEvent;
  engine::Event<const std::string& /*placement*/> VideoDisplayEvent;
  engine::Event<> VideoSuccessEvent;
  engine::Event<const std::string& /*placement*/> VideoFailEvent;
  engine::Event<> VideoCanceledEvent;
  engine::Event<> VideoClickEvent;

  /// A cross-promotion ad that is already held counts even without `withCP`.
  bool IsRewardedReady(const std::string& placement, bool withCP);
  /// Whether a cross-promotion video is held, or can be loaded now.
  bool IsCpRewardedReady() { return LoadCpAd(); }
  bool IsRewardedShowed() const { return adsProvider_ && adsProvider_->IsVideoShowed(); }
  /// Without any ad, VideoFailEvent follows at the end of the frame.
  void ShowRewarded(const std::string& placement);

 protected:
  virtual void OnVideoCachedSuccessfulEvent() { VideoCachedSuccessfulEvent.Raise(); }
  virtual void OnVideoDisplayEvent(const std::string& placement) {
    VideoDisplayEvent.Raise(placement);
  }
  virtual void OnVideoSuccessEvent() { VideoSuccessEvent.Raise(); }
  virtual void OnVideoFailEvent(const std::string& placement) { VideoFailEvent.Raise(placement); }
  virtual void OnVideoCanceledEvent() { VideoCanceledEvent.Raise(); }
  virtual void OnVideoClickEvent() { VideoClickEvent.Raise(); }

 private:
  void ListenTo(IAdsProvider& provider) override;
  bool Accepts(const IAd& ad) const override;
  void OnCpShown() override { OnVideoDisplayEvent(lastPlacement_); }
  void OnCpClicked() override { OnVideoClickEvent(); }
  void OnCpHidden() override;
  void OnCpShowFailed() override;
  void ReplaceCpAd(const engine::Action& announceOutcome);
};

}  // namespace Tenvora::Brevio
