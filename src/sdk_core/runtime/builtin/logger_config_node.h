#pragma once

#include <string>
#include <vector>

#include "sdk_core/runtime/config/config_node.h"
#include "sdk_core/runtime/logging/outputs.h"

namespace Halvex::FilteredLoggerConfigurator {

using FilteredLogger::Severity;
using FilteredLogger::Config::CategoryConfig;

/// What one kind of build logs, and where to.
struct BuildFilterSettings {
  BuildFilterSettings() = default;
  explicit BuildFilterSettings(Severity mask) : typeFilter(mask) {}

  /// Null when `outputType` names no type.
  const Type* OutputProviderType() const;
  void SetOutputProviderType(const Type& type);
  void ListFields(FieldList& fields);

  std::string outputType = FilteredLogger::Output::EngineOutput::kTypeName;
  Severity typeFilter = FilteredLogger::kEverySeverity;
  bool autogenerateCategories = true;
};

struct CategoryGroup {
  CategoryGroup() = default;
  /// A group whose name is locked.
  CategoryGroup(std::string groupName, bool lockCategories)
      : disableNameChanges(true),
        disableCategoriesChanges(lockCategories),
        name(std::move(groupName)) {}

  void ListFields(FieldList& fields);

  bool disableNameChanges = false;
  bool disableCategoriesChanges = false;
  std::string name = "New Group";
  std::vector<CategoryConfig> categories;
};

/// The logger's section of the configuration. It takes the place of the built-in output.
struct LoggerConfiguratorConfigNode : JsonConfigNode, FilteredLogger::ILoggerOutputConfig {
  static constexpr std::string_view kDefaultFileName = "Logger Config Node";

  const BuildFilterSettings& CurrentBuildFilterSettings() const;
  void ListFields(FieldList& fields);

  /// The predefined categories, then the custom ones, then those of each group.
  std::vector<CategoryConfig> Categories() const override;
  Severity TypeFilter() const override { return CurrentBuildFilterSettings().typeFilter; }
  const Type* OutputProviderType() const override {
    return CurrentBuildFilterSettings().OutputProviderType();
  }
  bool DisableBuiltInOutput() const override { return true; }

  BuildFilterSettings releaseBuildFilterSettings{Severity::Warning | Severity::Error};
  BuildFilterSettings devBuildFilterSettings;
  BuildFilterSettings editorFilterSettings;
  CategoryGroup predefinedCategories{"Predefined Categories", true};
  std::vector<CategoryConfig> customCategories;
  std::vector<CategoryGroup> groupedCategories;
};

using LoggerOutputConfig = LoggerConfiguratorConfigNode;

}  // namespace Halvex::FilteredLoggerConfigurator
