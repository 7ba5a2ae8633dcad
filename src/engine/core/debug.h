#pragma once

#include <string>
#include <string_view>

#include "engine/core/event.h"
#include "engine/core/handle.h"

namespace engine {

enum class LogLevel {
  Info,
  Warning,
  Error,
  /// An exception that escaped a callback.
  Exception,
};

struct LogEntry {
  LogLevel level;
  std::string message;
  /// What the line is about, if anything. Only good during the call.
  const Object* context = nullptr;
};

/// The engine's log, written to standard error. Any thread.
class Debug {
 public:
  static void Log(std::string_view message, const Object* context = nullptr);
  static void LogWarning(std::string_view message, const Object* context = nullptr);
  static void LogError(std::string_view message, const Object* context = nullptr);
  /// Logs the exception that is being handled as one that escaped a callback.
  static void LogCurrentException();

  /// Raised for every line, on the thread that wrote it.
  static Event<const LogEntry&>& Logged();

  /// While off, only escaped exceptions are logged.
  static void SetEnabled(bool enabled);
  /// Lines below this level raise Logged but are not printed.
  static void SetPrintLevel(LogLevel level);
};

/// Runs a callback; what it throws is logged and the caller goes on.
template <class Callback>
void Guarded(Callback&& callback) {
  try {
    callback();
  } catch (...) {
    Debug::LogCurrentException();
  }
}

}  // namespace engine
