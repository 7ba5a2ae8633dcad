/*
 * Brings every log call to Write, which prints the line if its level is high enough and then
 * raises Logged. The settings are atomic because one thread may change them while another logs.
 */
#include "engine/core/debug.h"

#include <cstdio>

#include <fmt/format.h>

#include "engine/core/app_state.h"

namespace engine {
namespace {

struct LogState {
  Event<const LogEntry&> logged;
  std::atomic<bool> enabled{true};
  std::atomic<LogLevel> printLevel{LogLevel::Info};
};

void Write(LogLevel level, std::string_view message, const Object* context) {
  // Indexed by LogLevel, so the two must keep the same order and length.
  constexpr std::array kPrefixes{"", "warning: ", "error: ", "exception: "};
  LogState& state = AppState<LogState>();
  if (!state.enabled && level != LogLevel::Exception) return;
  if (level >= state.printLevel) {
    const std::string line = fmt::format("{}{}\n", kPrefixes[static_cast<size_t>(level)], message);
    // One call writes the whole line, so that lines from several threads don't mix.
    std::fwrite(line.data(), 1, line.size(), stderr);
  }
  // Handlers run inside the logging call: what they throw reaches its caller, and one that logs
  // enters Write again.
  state.logged.Raise({level, std::string(message), context});
}

}  // namespace

void Debug::Log(std::string_view message, const Object* context) {
  Write(LogLevel::Info, message, context);
}

void Debug::LogWarning(std::string_view message, const Object* context) {
  Write(LogLevel::Warning, message, context);
}

void Debug::LogError(std::string_view message, const Object* context) {
  Write(LogLevel::Error, message, context);
}

void Debug::LogCurrentException() {
  try {
    // Only valid while an exception is being handled; otherwise it ends the program.
    throw;
  } catch (const std::exception& error) {
    Write(LogLevel::Exception, error.what(), nullptr);
  } catch (...) {
    Write(LogLevel::Exception, "unknown exception", nullptr);
  }
}

Event<const LogEntry&>& Debug::Logged() { return AppState<LogState>().logged; }
void Debug::SetEnabled(bool enabled) { AppState<LogState>().enabled = enabled; }
void Debug::SetPrintLevel(LogLevel level) { AppState<LogState>().printLevel = level; }

}  // namespace engine
