/*
 * Collects log entries through a callback registered with the engine, and keeps exceptions in a
 * second list that tests empty by taking them. A mutex guards both lists, as entries may arrive on
 * other threads.
 */
#include "support/log_recorder.h"

#include <cstdlib>

#include <gtest/gtest.h>

namespace support {

using engine::LogEntry;
using engine::LogLevel;

LogRecorder::~LogRecorder() {
  for (const std::string& message : exceptions_) ADD_FAILURE() << "Escaped exception: " << message;
}

void LogRecorder::Listen() {
  engine::Debug::SetPrintLevel(std::getenv("SKEINORA_TEST_LOG") ? LogLevel::Info : LogLevel::Error);
  // The lifetime is the last member and so is destroyed first, before the lists and the mutex that
  // the callback uses.
  engine::Debug::Logged().Add(lifetime_, [this](const LogEntry& entry) {
    const std::scoped_lock lock(mutex_);
    entries_.push_back({entry.level, entry.message});
    if (entry.level == LogLevel::Exception) exceptions_.push_back(entry.message);
  });
}

std::vector<std::string> LogRecorder::Lines(LogLevel level) const {
  const std::scoped_lock lock(mutex_);
  std::vector<std::string> lines;
  for (const LogEntry& entry : entries_) {
    if (entry.level == level) lines.push_back(entry.message);
  }
  return lines;
}

bool LogRecorder::Contains(std::string_view text) const {
  const std::scoped_lock lock(mutex_);
  return std::ranges::any_of(entries_, [&](const LogEntry& entry) {
    return entry.message.find(text) != std::string::npos;
  });
}

std::vector<std::string> LogRecorder::TakeExceptions() {
  const std::scoped_lock lock(mutex_);
  return std::exchange(exceptions_, {});
}

// Exceptions stay, so clearing the log can't hide one from the destructor.
void LogRecorder::Clear() {
  const std::scoped_lock lock(mutex_);
  entries_.clear();
}

}  // namespace support
