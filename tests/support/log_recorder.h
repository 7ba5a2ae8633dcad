#pragma once

#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/debug.h"

namespace support {

/// Keeps the engine's log. An escaped exception that the test never took fails the test.
class LogRecorder {
 public:
  ~LogRecorder();

  /// Call it after every launch.
  void Listen();

  std::vector<std::string> Lines(engine::LogLevel level) const;
  /// Whether any line, of any level, holds this text.
  bool Contains(std::string_view text) const;
  std::vector<std::string> TakeExceptions();
  void Clear();

 private:
  mutable std::mutex mutex_;
  std::vector<engine::LogEntry> entries_;
  std::vector<std::string> exceptions_;
  engine::Lifetime lifetime_;
};

}  // namespace support
