/*
 * Plays a promoted video into a texture that the caller supplies, and moves on to the next ad
 * without replacing the square. Show stores the target on the main thread and goes on to
 * ShowCreation, which Next also uses after taking over another square's asset and ad info. The end
 * of a video and a click can each lead to Next, to Hide or to nothing, as the flags or the
 * configuration say. Hide is final: it sets isDestroyed_, which Next, Click and Impress check
 * before they act.
 */
#include "monetisation/crosspromo/square/embedded_square.h"

#include <utility>

#include "engine/media/video_player.h"
#include "engine/scene/game_object.h"
#include "sdk_core/runtime/base/exceptions.h"
#include "sdk_core/runtime/container/core.h"
#include "sdk_core/runtime/logging/log.h"
#include "sdk_core/runtime/threading/thread_utility.h"

namespace Halvex::CrossPromo {

EmbeddedSquare::EmbeddedSquare(HostLink service, std::string assetUrl, bool isVideo,
                               DisplayedAdInfo info)
    : service_(std::move(service)),
      assetUrl_(std::move(assetUrl)),
      isVideo_(isVideo),
      currentlyDisplayedAdInfo_(std::move(info)) {}

bool EmbeddedSquare::IsUsable() const {
  if (isDestroyed_) RefuseDestroyedAd();
  return !isDestroyed_;
}

void EmbeddedSquare::Show() {
  Exceptions::Throw(
      NotSupportedException("Cast the ad to EmbeddedSquare and use Show(targetTexture, host, "
                            "hideElementDisplayingAdHandler)."));
}

void EmbeddedSquare::Show(std::shared_ptr<engine::RenderTexture> targetTexture,
                          engine::GameObject* host, HideHandler hideElementDisplayingAdHandler) {
  if (!IsUsable()) return ShowFailed.Raise();
  const auto refuse = [](const char* name) { Exceptions::Throw(ArgumentNullException(name)); };
  if (!hideElementDisplayingAdHandler) return refuse("hideElementDisplayingAdHandler");
  if (!host) return refuse("host");
  if (!targetTexture) return refuse("targetTexture");

  // The work may run later than the call, so it holds the square by shared pointer and the host by
  // a handle that ShowCreation can test.
  ThreadUtility::ExecuteOnMainThread([self = shared_from_this(), targetTexture,
                                      hostObject = engine::Handle(host),
                                      hideElementDisplayingAdHandler] {
    // The square may have been hidden between the check in Show and this moment.
    if (self->isDestroyed_) return;
    self->renderTexture_ = targetTexture;
    self->hostObject_ = hostObject;
    self->hideElementDisplayingAd_ = hideElementDisplayingAdHandler;
    self->ShowCreation();
  });
}

void EmbeddedSquare::ShowCreation() {
  // The host may have gone with its screen.
  if (!hostObject_) return Hide();
  // The player is added only while the handle is empty; later videos reuse it and change its
  // address.
  if (!videoPlayer_) videoPlayer_ = hostObject_->Add<engine::VideoPlayer>();
  const auto self = shared_from_this();
  engine::VideoPlayer& player = *videoPlayer_;
  player.targetTexture = renderTexture_;
  // The old subscription goes first, or a square that is shown again would react twice to the end
  // of one video.
  player.loopPointReached.Remove(loopPoint_);
  loopPoint_ = player.loopPointReached.Add(player, [self] { self->OnLoopPointReached(); });
  // With both flags at their default of true the video doesn't loop, since its end has to bring
  // the next app. With autoDisplayNextCreation_ off, the same video repeats.
  player.isLooping = !autoDisplayNextCreation_ && loopCreationInManualMode_;
  player.SetUrl(assetUrl_);

  Shown.Raise();
  Log::InfoFormat("[CP] Show embedded square with promoted app id {0}.",
                  currentlyDisplayedAdInfo_.promotedAppId);
  if (autoExecuteImpression_) {
    service_.ExecuteImpression(AdUnit::EmbeddedSquare, currentlyDisplayedAdInfo_);
  }
}

void EmbeddedSquare::OnLoopPointReached() {
  // One notice per ShowCreation is enough: a looping video carries on by itself, and Next
  // subscribes again.
  videoPlayer_->loopPointReached.Remove(loopPoint_);
  if (autoDisplayNextCreation_) {
    Next();
  } else if (!loopCreationInManualMode_) {
    Hide();
  }
}

void EmbeddedSquare::Next() {
  if (!IsUsable()) return ShowFailed.Raise();
  // The ad fetched here only lends its asset, kind and info and is never shown, so the caller
  // keeps the same square, handler and subscribers. A null ad fails the cast too, and ends in
  // Hide.
  const auto next = std::dynamic_pointer_cast<EmbeddedSquare>(
      service_.GetAd(AdUnit::EmbeddedSquare, currentlyDisplayedAdInfo_.placementIdentifier));
  if (!next) return OnNoAdAvailable();
  assetUrl_ = next->assetUrl_;
  isVideo_ = next->isVideo_;
  currentlyDisplayedAdInfo_ = next->currentlyDisplayedAdInfo_;
  ShowCreation();
}

void EmbeddedSquare::Impress() {
  if (IsUsable() && !autoExecuteImpression_) {
    service_.ExecuteImpression(AdUnit::EmbeddedSquare, currentlyDisplayedAdInfo_);
  }
}

void EmbeddedSquare::Click() {
  // A subscriber may let go of the square.
  const auto self = shared_from_this();
  try {
    if (!IsUsable() || (currentClickTask_.IsValid() && !currentClickTask_.IsDone())) return;
    // Stored before Clicked is raised, so a subscriber that clicks again is turned away while the
    // chain runs.
    currentClickTask_ =
        service_.ExecuteClickAsync(AdUnit::EmbeddedSquare, currentlyDisplayedAdInfo_);
    Clicked.Raise();
    ActOnClick();
  } catch (const std::exception& error) {
    LogClickError(error);
  }
}

void EmbeddedSquare::ActOnClick() {
  const auto node =
      Core::Config().GetDeserializedPropertyTree<CrossPromoConfigNode>(CrossPromoConfigNode::kKey);
  switch (node->Square().behaviourOnClick) {
    case EmbeddedSquareBehaviourOnClick::DoNothing:
      return;
    case EmbeddedSquareBehaviourOnClick::ShowNextVideo:
      return Next();
    case EmbeddedSquareBehaviourOnClick::Hide:
      return Hide();
  }
  Exceptions::Throw(ArgumentOutOfRangeException("behaviourOnClick"));
}

void EmbeddedSquare::Hide() {
  if (!IsUsable()) return;
  // Keeps the square alive to the last line, even if the handler or a subscriber drops the last
  // other reference.
  const auto self = shared_from_this();
  // Set before the handler and Hidden run, so that a Hide or Destroy from inside them stops at
  // IsUsable and doesn't start over.
  isDestroyed_ = true;
  if (videoPlayer_) {
    videoPlayer_->Stop();
    videoPlayer_->DestroyComponent();
  }
  if (hideElementDisplayingAd_) hideElementDisplayingAd_(*this);
  hostObject_ = nullptr;
  renderTexture_ = nullptr;
  Hidden.Raise();
  Hidden.Clear();
  hideElementDisplayingAd_ = nullptr;
}

}  // namespace Halvex::CrossPromo
