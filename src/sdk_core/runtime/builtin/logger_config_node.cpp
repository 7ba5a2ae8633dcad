/*
 * Holds what the logger needs to know: which severities pass, which type receives the output and
 * which categories exist. Release and development builds have separate filter settings, and the
 * severity and output type reported to the logger come from the one picked for the running build.
 * The ListFields methods tie the fields to their names in the configuration.
 */
#include "sdk_core/runtime/builtin/logger_config_node.h"

#include <algorithm>

#include "sdk_core/runtime/threading/application.h"
#include "sdk_core/runtime/types/configured_type.h"

namespace Halvex::FilteredLoggerConfigurator {

const Type* BuildFilterSettings::OutputProviderType() const {
  return FindConfiguredType(outputType);
}

// Keeps the name rather than the type, so the setting can be listed as text; OutputProviderType
// looks the type up again on each call.
void BuildFilterSettings::SetOutputProviderType(const Type& type) { outputType = type.FullName(); }

void BuildFilterSettings::ListFields(FieldList& fields) {
  fields.Add("outputType", outputType);
  fields.Add("typeFilter", typeFilter);
  fields.Add("autogenerateCategories", autogenerateCategories);
}

void CategoryGroup::ListFields(FieldList& fields) {
  fields.Add("disableNameChanges", disableNameChanges);
  fields.Add("disableCategoriesChanges", disableCategoriesChanges);
  fields.Add("name", name);
  fields.Add("categories", categories);
}

const BuildFilterSettings& LoggerConfiguratorConfigNode::CurrentBuildFilterSettings() const {
  return Engine::Application::IsDevelopmentBuild ? devBuildFilterSettings
                                                 : releaseBuildFilterSettings;
}

void LoggerConfiguratorConfigNode::ListFields(FieldList& fields) {
  fields.Add("releaseBuildFilterSettings", releaseBuildFilterSettings);
  fields.Add("devBuildFilterSettings", devBuildFilterSettings);
  fields.Add("editorFilterSettings", editorFilterSettings);
  fields.Add("predefinedCategories", predefinedCategories);
  fields.Add("customCategories", customCategories);
  fields.Add("groupedCategories", groupedCategories);
}

std::vector<CategoryConfig> LoggerConfiguratorConfigNode::Categories() const {
  // A copy, so the appends below don't grow the node's own predefined list.
  std::vector<CategoryConfig> allCategories = predefinedCategories.categories;
  const auto out = std::back_inserter(allCategories);
  std::ranges::copy(customCategories, out);
  // Nothing removes duplicates: a category listed both as custom and in a group comes out twice.
  for (const CategoryGroup& group : groupedCategories) std::ranges::copy(group.categories, out);
  return allCategories;
}

}  // namespace Halvex::FilteredLoggerConfigurator
