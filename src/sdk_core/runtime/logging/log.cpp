#include "sdk_core/runtime/logging/log.h"

#include <atomic>

#include "engine/core/app_state.h"
#include "sdk_core/runtime/logging/logger.h"

namespace Halvex {

using namespace FilteredLogger;

namespace {

struct LogState {
  Logger logger;
  LoggerOutputInitializer initializer;
  std::atomic<bool> wasUsed = false;
  std::atomic<bool> isConstructing = false;
};

// The loaders run outside the constructor because they log too.
LogState& State() {
  LogState& state = engine::AppState<LogState>();
  if (!state.wasUsed && !state.wasUsed.exchange(true)) {
    state.isConstructing = true;
    try {
      state.initializer.LoadInto(state.logger);
    } catch (...) {
      state.isConstructing = false;
      throw;
    }
    state.isConstructing = false;
  }
  return state;
}

}  // namespace

bool Log::IsCreated() { return !State().isConstructing; }

bool Log::AutogenerateCategories() { return State().logger.AutogenerateCategories(); }

void Log::SetAutogenerateCategories(bool value) { State().logger.SetAutogenerateCategories(value); }

void Log::AddConfig(const OutputConfigPtr& config) { State().logger.AddConfig(config); }

void Log::RemoveConfig(const OutputConfigPtr& config) { State().logger.RemoveConfig(config); }

bool Log::CanDisplayLog(Severity severity, Caller caller) {
  return CanDisplayLog(Logger::DefaultPriority, severity, caller);
}

bool Log::CanDisplayLog(uint32_t priority, Severity severity, Caller caller) {
  CallerCategories categories(caller);
  return State().logger.CanDisplayLog(priority, severity, categories);
}

bool Log::CanDisplayLog(const ILoggerOutputConfig& outputConfig, Severity severity, Caller caller) {
  return CanDisplayLog(outputConfig, Logger::DefaultPriority, severity, caller);
}

bool Log::CanDisplayLog(const ILoggerOutputConfig& outputConfig, uint32_t priority,
                        Severity severity, Caller caller) {
  CallerCategories categories(caller);
  return State().logger.CanDisplayLog(outputConfig, priority, severity, categories);
}

void Log::Send(FormatArgument message, uint32_t priority, Severity severity,
               const engine::Object* context, Caller caller) {
  State().logger.Log(message, priority, severity, context, caller);
}

}  // namespace Halvex
