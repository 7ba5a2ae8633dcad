#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "sdk_core/runtime/base/enum_description.h"

namespace Halvex {

class FieldList;
class Type;

namespace FilteredLogger {

/// Flags. A message has exactly one; a filter holds a mask of them.
enum class Severity { None = 0, Info = 1, Warning = 2, Error = 4, All = 7 };

/// The default mask: it also admits severities that do not exist yet.
inline constexpr auto kEverySeverity = static_cast<Severity>(0x7FFFFFFF);

constexpr Severity operator|(Severity a, Severity b) { return Severity(int(a) | int(b)); }
constexpr bool Admits(Severity mask, Severity severity) { return (int(mask) & int(severity)) != 0; }
EnumDescription Describe(Severity);

namespace Config {

/// A filter for the messages of one namespace, type or method.
struct CategoryConfig {
  static Severity EvaluateSeverityFilter(bool logInfo, bool logWarning, bool logError);
  /// The states are in the order Info, Warning, Error.
  static Severity EvaluateSeverityFilter(const std::array<bool, 3>& severityStates);

  void ListFields(FieldList& fields);

  std::string category;
  Severity logTypeFilter = kEverySeverity;
  uint32_t minimumPriority = 0;
  /// For authoring tools only.
  bool readOnlyCategory = false;
};

}  // namespace Config

/// What one output of the logger shows. It is read when it is added: add it again after a change.
class ILoggerOutputConfig {
 public:
  virtual ~ILoggerOutputConfig() = default;

  virtual std::vector<Config::CategoryConfig> Categories() const = 0;
  virtual Severity TypeFilter() const = 0;
  /// An ILoggerOutput. The engine's log stands in for one that cannot be made.
  virtual const Type* OutputProviderType() const = 0;
  virtual bool DisableBuiltInOutput() const = 0;
};

using OutputConfigPtr = std::shared_ptr<const ILoggerOutputConfig>;

/// Every registered loader is made and asked for a configuration when the logger is created.
class ILoggerOutputConfigLoader {
 public:
  virtual ~ILoggerOutputConfigLoader() = default;

  /// Passes the new configuration, then the old one; either may be null.
  virtual engine::Event<OutputConfigPtr, OutputConfigPtr>& LoggerOutputConfigChangedFrom() = 0;
  virtual bool AutogenerateCategories() const = 0;
  virtual OutputConfigPtr Load() = 0;
};

/// The built-in output: everything, to the engine's log.
class DefaultOutputConfig : public ILoggerOutputConfig {
 public:
  DefaultOutputConfig();

  std::vector<Config::CategoryConfig> Categories() const override { return {}; }
  Severity TypeFilter() const override { return kEverySeverity; }
  const Type* OutputProviderType() const override { return outputProviderType_; }
  bool DisableBuiltInOutput() const override { return false; }

  void SetOutputProviderType(const Type* type) { outputProviderType_ = type; }

 private:
  const Type* outputProviderType_;
};

}  // namespace FilteredLogger
}  // namespace Halvex
