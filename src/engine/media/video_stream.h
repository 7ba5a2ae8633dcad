#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/render/materials/bitmap.h"

namespace engine {

/// One run through a video, which a worker decodes a few frames ahead of the clock. Ending it never
/// waits for that worker.
class VideoStream {
 public:
  struct Step {
    /// The latest picture that has come due, if any has.
    std::optional<Bitmap> picture;
    bool ended = false;
    /// Why it ended early.
    std::optional<std::string> error;
  };

  VideoStream(std::filesystem::path file, Pixels size);
  ~VideoStream();

  /// Moves the clock on. When the decoder has fallen behind, the clock stands still; with
  /// `waitForDecoder`, the caller does.
  Step Advance(double seconds, bool waitForDecoder);

 private:
  struct Buffer;

  std::shared_ptr<Buffer> buffer_;
  double clock_ = 0;
  /// When the picture last taken stops being due.
  double shownUntil_ = 0;
};

}  // namespace engine
