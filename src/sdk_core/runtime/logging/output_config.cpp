#include "sdk_core/runtime/logging/output_config.h"

#include "sdk_core/runtime/logging/outputs.h"
#include "sdk_core/runtime/types/reflection_utility.h"

namespace Halvex::FilteredLogger {

using enum Severity;

EnumDescription Describe(Severity) {
  return {{{None, "None"}, {Info, "Info"}, {Warning, "Warning"}, {Error, "Error"}, {All, "All"}},
          true};
}

namespace Config {

Severity CategoryConfig::EvaluateSeverityFilter(bool logInfo, bool logWarning, bool logError) {
  return (logInfo ? Info : None) | (logWarning ? Warning : None) | (logError ? Error : None);
}

Severity CategoryConfig::EvaluateSeverityFilter(const std::array<bool, 3>& severityStates) {
  return EvaluateSeverityFilter(severityStates[0], severityStates[1], severityStates[2]);
}

void CategoryConfig::ListFields(FieldList& fields) {
  fields.Add("category", category);
  fields.Add("logTypeFilter", logTypeFilter);
  fields.Add("minimumPriority", minimumPriority);
  fields.Add("readOnlyCategory", readOnlyCategory);
}

}  // namespace Config

DefaultOutputConfig::DefaultOutputConfig()
    : outputProviderType_(ReflectionUtility::GetType(typeid(Output::EngineOutput))) {}

}  // namespace Halvex::FilteredLogger
