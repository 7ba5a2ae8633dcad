#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/handle.h"
#include "engine/core/task.h"
#include "monetisation/crosspromo/api/ad.h"
#include "monetisation/crosspromo/queues/ad_host.h"

namespace engine {
class GameObject;
class RenderTexture;
class VideoPlayer;
}  // namespace engine

namespace Halvex::CrossPromo {

/// A tile inside the game's own interface that plays one promoted app's video after another. It
/// stays alive while it plays. Main thread only, but for Show.
class EmbeddedSquare final : public IAd, public std::enable_shared_from_this<EmbeddedSquare> {
 public:
  using HideHandler = std::function<void(EmbeddedSquare&)>;

  EmbeddedSquare(HostLink service, std::string assetUrl, bool isVideo, DisplayedAdInfo info);

  /// Plays into the texture, with a video player that it adds to `host`. The handler removes the
  /// caller's element when the square hides. Any thread.
  void Show(std::shared_ptr<engine::RenderTexture> targetTexture, engine::GameObject* host,
            HideHandler hideElementDisplayingAdHandler);
  /// Refuses: a square needs somewhere to draw.
  void Show() override;
  /// Plays the placement's next ready app, or hides when there is none.
  void Next();
  void OnNoAdAvailable() { Hide(); }
  /// Raises Clicked without waiting for the click chain, and is ignored while one runs.
  void Click() override;
  /// Ends the square for good.
  void Hide() override;
  void Destroy() override { Hide(); }
  /// Reports an impression on every call, unless they are reported automatically.
  void Impress() override;

  const DisplayedAdInfo& CurrentlyDisplayedAdInfo() const { return currentlyDisplayedAdInfo_; }

  /// Whether an impression is reported whenever a video starts.
  bool AutoExecuteImpression() const { return autoExecuteImpression_; }
  void SetAutoExecuteImpression(bool value) { autoExecuteImpression_ = value; }
  /// Whether the end of a video moves on to the next app.
  bool AutoDisplayNextCreation() const { return autoDisplayNextCreation_; }
  void SetAutoDisplayNextCreation(bool value) { autoDisplayNextCreation_ = value; }
  /// Whether a square that doesn't move on loops its video, or hides at its end.
  bool LoopCreationInManualMode() const { return loopCreationInManualMode_; }
  void SetLoopCreationInManualMode(bool value) { loopCreationInManualMode_ = value; }

 private:
  /// Refuses once the square is destroyed.
  bool IsUsable() const;
  void ShowCreation();
  void OnLoopPointReached();
  void ActOnClick();

  const HostLink service_;
  std::string assetUrl_;
  bool isVideo_;
  DisplayedAdInfo currentlyDisplayedAdInfo_;
  std::atomic<bool> isDestroyed_ = false;
  bool autoExecuteImpression_ = true;
  bool autoDisplayNextCreation_ = true;
  bool loopCreationInManualMode_ = true;

  engine::Handle<engine::VideoPlayer> videoPlayer_;
  engine::SubscriptionId loopPoint_ = engine::SubscriptionId::None;
  engine::Handle<engine::GameObject> hostObject_;
  std::shared_ptr<engine::RenderTexture> renderTexture_;
  HideHandler hideElementDisplayingAd_;
  engine::Task<> currentClickTask_;
};

}  // namespace Halvex::CrossPromo
