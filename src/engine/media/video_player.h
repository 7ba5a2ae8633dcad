#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/media/video_stream.h"
#include "engine/render/materials/render_texture.h"
#include "engine/scene/component.h"

namespace engine {

/// Plays a video file into a render texture, without sound, on the unscaled clock. Decoding happens
/// on a worker and never holds up a frame; only a headless app waits for it, so that a run repeats
/// exactly.
class VideoPlayer final : public Component {
 public:
  /// The picture is fitted into it, and the rest is transparent. Set it before the address.
  std::shared_ptr<RenderTexture> targetTexture;
  bool isLooping = false;

  /// The first picture of a new address is in the texture.
  Event<> started;
  /// The video has reached its end, whether or not it loops.
  Event<> loopPointReached;
  /// The file can't be played, or no further. The player has stopped, and has logged a warning.
  Event<> failed;

  const std::string& Url() const { return url_; }
  /// Plays a local path or "file://" address from its start, even if it is the current one.
  void SetUrl(std::string url);
  /// The texture keeps its picture.
  void Stop() { stream_.reset(); }
  bool IsPlaying() const { return stream_.has_value(); }

 protected:
  void OnUpdate() override;

 private:
  void Rewind();

  std::string url_;
  std::optional<VideoStream> stream_;
  bool hasStarted_ = false;
};

}  // namespace engine
