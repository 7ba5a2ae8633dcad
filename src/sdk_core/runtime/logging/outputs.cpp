#include "sdk_core/runtime/logging/outputs.h"

#include <fmt/format.h>

#include "engine/core/debug.h"

namespace Halvex::FilteredLogger::Output {

void EngineOutput::Log(const std::string& message, uint32_t, Severity severity,
                       const engine::Object* context) {
  if (severity == Severity::Info) engine::Debug::Log(message, context);
  if (severity == Severity::Warning) engine::Debug::LogWarning(message, context);
  if (severity == Severity::Error) engine::Debug::LogError(message, context);
}

void ConsoleOutput::Log(const std::string& message, uint32_t, Severity severity,
                        const engine::Object*) {
  if (Admits(Severity::All, severity)) fmt::print("{}\n", message);
}

}  // namespace Halvex::FilteredLogger::Output
