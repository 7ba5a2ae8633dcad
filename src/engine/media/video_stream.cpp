/*
 * Decodes a video on a worker thread and hands its pictures to a caller that supplies the passing
 * time. The worker runs Fill, which keeps up to three frames waiting in a Buffer; Advance takes
 * out those that are due, and each side wakes the other through one condition variable. Both share
 * ownership of the Buffer, so the destructor just marks it abandoned and leaves without waiting
 * for the worker.
 */
#include "engine/media/video_stream.h"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <stdexcept>

#include "engine/core/time.h"
#include "engine/core/workers.h"
#include "engine/media/video_decoder.h"

namespace engine {

struct VideoStream::Buffer {
  static constexpr size_t kFramesAhead = 3;

  void Fill(const std::filesystem::path& file, Pixels size, std::stop_token shutdown) {
    std::optional<std::string> failure;
    try {
      VideoDecoder decoder(file, size);
      std::optional<VideoFrame> frame = decoder.Next();
      // A file without frames counts as a failure rather than as a video that ends at once.
      if (!frame) throw std::runtime_error("It holds no picture");
      while (frame && Push(std::move(*frame), shutdown)) frame = decoder.Next();
    } catch (const std::exception& exception) {
      failure = exception.what();
    }
    // Reached at the end of the video, after a std::exception and when Push gives up. The error
    // and the flag change under one lock, and an Advance that waits for the decoder relies on this
    // wake-up.
    const std::scoped_lock lock(mutex);
    error = std::move(failure);
    finished = true;
    changed.notify_all();
  }

  /// Waits for room. False when nobody wants any more.
  bool Push(VideoFrame frame, std::stop_token shutdown) {
    std::unique_lock lock(mutex);
    changed.wait(lock, shutdown, [this] { return abandoned || frames.size() < kFramesAhead; });
    if (abandoned || shutdown.stop_requested()) return false;
    frames.push_back(std::move(frame));
    changed.notify_all();
    return true;
  }

  std::mutex mutex;
  // Push waits with a stop token, which std::condition_variable does not support.
  std::condition_variable_any changed;
  std::deque<VideoFrame> frames;
  std::optional<std::string> error;
  bool finished = false;
  bool abandoned = false;
};

VideoStream::VideoStream(std::filesystem::path file, Pixels size)
    : buffer_(std::make_shared<Buffer>()) {
  Workers::Run([buffer = buffer_, file = std::move(file), size](std::stop_token shutdown) {
    buffer->Fill(file, size, shutdown);
  });
}

VideoStream::~VideoStream() {
  const std::scoped_lock lock(buffer_->mutex);
  buffer_->abandoned = true;
  buffer_->changed.notify_all();
}

VideoStream::Step VideoStream::Advance(double seconds, bool waitForDecoder) {
  Buffer& buffer = *buffer_;
  clock_ += seconds;
  Step step;
  std::unique_lock lock(buffer.mutex);
  while (true) {
    if (waitForDecoder) {
      buffer.changed.wait(lock, [&] { return buffer.finished || !buffer.frames.empty(); });
    }
    if (buffer.frames.empty()) break;
    VideoFrame& next = buffer.frames.front();
    // Due frames are taken until one lies ahead, and each replaces the picture before it: at 0.07
    // seconds, frames that start at 0, 0.033 and 0.067 leave only the third to show.
    if (next.start > clock_ + Time::kTolerance) return step;
    step.picture = std::move(next.picture);
    shownUntil_ = next.end;
    buffer.frames.pop_front();
    buffer.changed.notify_all();
  }
  // Only an empty buffer leads here. The last picture keeps its full time before the end, or the
  // error that caused it, is reported.
  step.ended = buffer.finished && clock_ + Time::kTolerance >= shownUntil_;
  if (step.ended) step.error = buffer.error;
  // Holds the clock while the decoder is behind, so that it does not skip frames to catch up: if
  // the last picture ended at 0.5 and the clock is at 0.8, it goes back to 0.5.
  clock_ = std::min(clock_, shownUntil_);
  return step;
}

}  // namespace engine
