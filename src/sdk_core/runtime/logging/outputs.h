#pragma once

#include <cstdint>
#include <string>

#include "sdk_core/runtime/logging/output_config.h"

namespace engine {
class Object;
}

namespace Halvex::FilteredLogger::Output {

/// Where accepted messages go. Called on whichever thread logged.
class ILoggerOutput {
 public:
  virtual ~ILoggerOutput() = default;

  /// `context` is the object that the message is about, or null.
  virtual void Log(const std::string& message, uint32_t priority, Severity severity,
                   const engine::Object* context) = 0;
};

/// Writes to the engine's log of the same severity.
class EngineOutput final : public ILoggerOutput {
 public:
  static constexpr const char* kTypeName = "Halvex.FilteredLogger.Output.EngineOutput";

  void Log(const std::string& message, uint32_t priority, Severity severity,
           const engine::Object* context) override;
};

/// Writes each message as a line of the standard output.
class ConsoleOutput final : public ILoggerOutput {
 public:
  void Log(const std::string& message, uint32_t priority, Severity severity,
           const engine::Object* context) override;
};

}  // namespace Halvex::FilteredLogger::Output
