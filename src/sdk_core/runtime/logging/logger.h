#pragma once

#include <atomic>
#include <cstdint>
#include <deque>
#include <memory>
#include <source_location>
#include <vector>

#include "engine/core/lifetime.h"
#include "sdk_core/runtime/base/text.h"
#include "sdk_core/runtime/logging/categories.h"
#include "sdk_core/runtime/logging/log.h"
#include "sdk_core/runtime/logging/outputs.h"

namespace Halvex::FilteredLogger {

/// Hands each message to the outputs whose filters accept it. Any thread may log, and takes no
/// lock; configurations are added and removed on the main thread.
class Logger {
 public:
  static constexpr uint32_t DefaultPriority = 0;

  /// Starts with the built-in output alone.
  Logger();

  void AddConfig(const OutputConfigPtr& config) { ReplaceConfig(nullptr, config); }
  void RemoveConfig(const OutputConfigPtr& config) { ReplaceConfig(config, nullptr); }
  /// Both in one step, so that no other thread sees the built-in output in between.
  void ReplaceConfig(const OutputConfigPtr& oldConfig, const OutputConfigPtr& newConfig);

  /// Whether category filters apply at all.
  bool AutogenerateCategories() const { return autogenerateCategories_; }
  void SetAutogenerateCategories(bool value) { autogenerateCategories_ = value; }

  /// Asks the default output: the first that replaces the built-in one, else the built-in one.
  bool CanDisplayLog(uint32_t priority, Severity severity, CallerCategories& categories) const;
  bool CanDisplayLog(const ILoggerOutputConfig& outputConfig, uint32_t priority, Severity severity,
                     CallerCategories& categories) const;

  /// The message is turned into text once for each output that accepts it.
  void Log(FormatArgument message, uint32_t priority, Severity severity,
           const engine::Object* context = nullptr,
           std::source_location caller = std::source_location::current()) const;
  /// The format is filled in once for each output that accepts it.
  void LogFormat(const MessageArgs& messageArgs, uint32_t priority, Severity severity,
                 const engine::Object* context = nullptr,
                 std::source_location caller = std::source_location::current()) const {
    Log(messageArgs, priority, severity, context, caller);
  }

 private:
  struct OutputConfiguration {
    OutputConfigPtr config;
    const Type* outputProviderType;
    std::shared_ptr<Output::ILoggerOutput> output;
    Severity typeFilter;
    bool disableBuiltInOutput;
    std::vector<Config::CategoryConfig> sortedCategories;
  };
  using OutputList = std::vector<OutputConfiguration>;

  const OutputList& Outputs() const { return *outputConfigurations_; }
  const OutputConfiguration& DefaultOutputConfiguration() const;
  const OutputConfiguration* Find(const ILoggerOutputConfig* config) const;
  void Publish(OutputList outputs);
  OutputConfiguration Process(const OutputConfigPtr& config) const;
  std::shared_ptr<Output::ILoggerOutput> OutputOfType(const Type* type) const;
  std::vector<Config::CategoryConfig> SortedCategories(const ILoggerOutputConfig& config) const;
  bool Accepts(const OutputConfiguration* entry, uint32_t priority, Severity severity,
               CallerCategories& categories) const;

  // Lists never change once published, and are kept: another thread may still be walking one.
  std::deque<OutputList> publishedLists_;
  std::atomic<const OutputList*> outputConfigurations_;
  OutputConfiguration builtInOutputConfiguration_;
  std::atomic<bool> autogenerateCategories_ = true;
};

/// Gives a logger the configurations of all registered loaders, and follows their changes.
class LoggerOutputInitializer {
 public:
  void LoadInto(Logger& logger);

 private:
  std::vector<std::shared_ptr<ILoggerOutputConfigLoader>> loaders_;
  engine::Lifetime lifetime_;
};

}  // namespace Halvex::FilteredLogger
