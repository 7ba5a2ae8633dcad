#pragma once

#include <filesystem>
#include <memory>
#include <optional>

#include "engine/render/materials/bitmap.h"

namespace engine {

struct VideoFrame {
  Bitmap picture;
  /// Seconds from the start of the video.
  double start = 0;
  double end = 0;
};

/// Reads the pictures of an MP4, WebM or GIF file. It blocks, so it is for worker threads. Whatever
/// goes wrong throws std::runtime_error.
class VideoDecoder {
 public:
  /// Every picture is fitted into `size` in its own proportions; the rest is transparent.
  VideoDecoder(const std::filesystem::path& file, Pixels size);
  ~VideoDecoder();

  /// Nothing after the last frame.
  std::optional<VideoFrame> Next();

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace engine
