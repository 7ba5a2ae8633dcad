#pragma once

#include <memory>

#include "sdk_core/runtime/builtin/logger_config_node.h"
#include "sdk_core/runtime/services/core_service.h"

namespace Halvex::FilteredLoggerConfigurator {

/// Gives the logger its node from the configuration, and again whenever a patch changes the node.
class LoggerConfiguratorOutputLoader final : public FilteredLogger::ILoggerOutputConfigLoader {
 public:
  using ConfigPtr = FilteredLogger::OutputConfigPtr;

  /// The node that was loaded last, by any instance; null before that.
  static std::shared_ptr<LoggerConfiguratorConfigNode> Node();

  engine::Event<ConfigPtr, ConfigPtr>& LoggerOutputConfigChangedFrom() override { return changed_; }
  bool AutogenerateCategories() const override;
  ConfigPtr Load() override;

 private:
  engine::Event<ConfigPtr, ConfigPtr> changed_;
  engine::Lifetime following_;
};

class ILoggerConfiguratorService : public virtual ICoreService {
 public:
  virtual std::shared_ptr<LoggerConfiguratorConfigNode> LoggerOutputConfig() const = 0;
};

/// The logger configures itself before any service starts; this only shows its node.
class LoggerConfiguratorService : public AsyncCoreService, public ILoggerConfiguratorService {
 public:
  std::shared_ptr<LoggerConfiguratorConfigNode> LoggerOutputConfig() const override {
    return LoggerConfiguratorOutputLoader::Node();
  }

 protected:
  void OnInitialize(std::function<void(bool)> callback) override { callback(true); }
  void OnDeinitialize(engine::Action callback) override { callback(); }
};

}  // namespace Halvex::FilteredLoggerConfigurator
