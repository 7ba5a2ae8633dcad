/*
 * Moves a VideoStream on once per update, puts the picture it returns into the target texture, and
 * raises the events for start, failure and end. Rewinding replaces the stream with a new one, so
 * each loop opens the file again.
 */
#include "engine/media/video_player.h"

#include <stdexcept>

#include <fmt/format.h>

#include "engine/core/app.h"
#include "engine/core/debug.h"
#include "engine/core/time.h"

namespace engine {

void VideoPlayer::SetUrl(std::string url) {
  if (!targetTexture) throw std::logic_error("A video player needs a target texture.");
  url_ = std::move(url);
  // Only a new address resets this. Rewind leaves it alone, so a loop does not raise `started`
  // again.
  hasStarted_ = false;
  Rewind();
}

void VideoPlayer::Rewind() {
  constexpr std::string_view kFileScheme = "file://";
  stream_.emplace(url_.substr(url_.starts_with(kFileScheme) ? kFileScheme.size() : 0),
                  targetTexture->Size());
}

void VideoPlayer::OnUpdate() {
  if (!stream_) return;
  // Time stands still until the first picture is shown, so a file that is slow to open loses none
  // of its beginning.
  VideoStream::Step step =
      stream_->Advance(hasStarted_ ? Time::UnscaledDelta() : 0, App::IsHeadless());
  if (step.picture) targetTexture->SetPixels(std::move(*step.picture));

  // A handler may set another address, so each event is the last thing that happens here.
  if (step.picture && !hasStarted_) {
    hasStarted_ = true;
    started.Raise();
  } else if (step.error) {
    Stop();
    Debug::LogWarning(fmt::format("Can't play the video {}: {}", url_, *step.error), this);
    failed.Raise();
  } else if (step.ended) {
    isLooping ? Rewind() : Stop();
    loopPointReached.Raise();
  }
}

}  // namespace engine
