#include "sdk_core/runtime/logging/logger.h"

#include <algorithm>
#include <map>

#include "sdk_core/runtime/types/configured_type.h"

namespace Halvex::FilteredLogger {

using Config::CategoryConfig;

Logger::Logger() {
  Publish({});
  builtInOutputConfiguration_ = Process(std::make_shared<DefaultOutputConfig>());
  Publish({builtInOutputConfiguration_});
}

void Logger::ReplaceConfig(const OutputConfigPtr& oldConfig, const OutputConfigPtr& newConfig) {
  OutputList outputs = Outputs();
  const auto remove = [&outputs](const OutputConfigPtr& config) {
    std::erase_if(outputs,
                  [&](const OutputConfiguration& entry) { return entry.config == config; });
  };
  if (const OutputConfiguration* removed = Find(oldConfig.get())) {
    remove(oldConfig);
    if (removed->disableBuiltInOutput &&
        std::ranges::none_of(outputs, &OutputConfiguration::disableBuiltInOutput)) {
      outputs.push_back(builtInOutputConfiguration_);
    }
  }
  if (std::ranges::count(outputs, newConfig, &OutputConfiguration::config) > 0) {
    Log("You are trying to load already loaded config.", DefaultPriority, Severity::Warning);
  } else if (newConfig) {
    outputs.push_back(Process(newConfig));
    if (outputs.back().disableBuiltInOutput) remove(builtInOutputConfiguration_.config);
  }
  Publish(std::move(outputs));
}

bool Logger::CanDisplayLog(uint32_t priority, Severity severity,
                           CallerCategories& categories) const {
  return Accepts(&DefaultOutputConfiguration(), priority, severity, categories);
}

bool Logger::CanDisplayLog(const ILoggerOutputConfig& outputConfig, uint32_t priority,
                           Severity severity, CallerCategories& categories) const {
  return Accepts(Find(&outputConfig), priority, severity, categories);
}

void Logger::Log(FormatArgument message, uint32_t priority, Severity severity,
                 const engine::Object* context, std::source_location caller) const {
  CallerCategories categories(caller);
  for (const OutputConfiguration& entry : Outputs()) {
    if (Accepts(&entry, priority, severity, categories)) {
      entry.output->Log(message.ToString(), priority, severity, context);
    }
  }
}

const Logger::OutputConfiguration& Logger::DefaultOutputConfiguration() const {
  const OutputList& outputs = Outputs();
  const auto replacement =
      std::ranges::find_if(outputs, &OutputConfiguration::disableBuiltInOutput);
  return replacement == outputs.end() ? builtInOutputConfiguration_ : *replacement;
}

const Logger::OutputConfiguration* Logger::Find(const ILoggerOutputConfig* config) const {
  for (const OutputConfiguration& entry : Outputs()) {
    if (entry.config.get() == config) return &entry;
  }
  return nullptr;
}

void Logger::Publish(OutputList outputs) {
  outputConfigurations_ = &publishedLists_.emplace_back(std::move(outputs));
}

Logger::OutputConfiguration Logger::Process(const OutputConfigPtr& config) const {
  const Type* type = config->OutputProviderType();
  return {config,
          type,
          OutputOfType(type),
          config->TypeFilter(),
          config->DisableBuiltInOutput(),
          SortedCategories(*config)};
}

std::shared_ptr<Output::ILoggerOutput> Logger::OutputOfType(const Type* type) const {
  for (const OutputConfiguration& entry : Outputs()) {
    if (entry.outputProviderType == type) return entry.output;
  }
  auto output = CreateConfigured<Output::ILoggerOutput>(type);
  return output ? output : std::make_shared<Output::EngineOutput>();
}

std::vector<CategoryConfig> Logger::SortedCategories(const ILoggerOutputConfig& config) const {
  std::vector<CategoryConfig> filters = config.Categories();
  std::ranges::stable_sort(filters, std::greater(), [](const CategoryConfig& filter) {
    return std::ranges::count(filter.category, '.');
  });

  std::vector<CategoryConfig> unique;
  std::map<std::string, int> occurrences;
  std::string duplicates;
  for (const CategoryConfig& filter : filters) {
    const int occurrence = ++occurrences[filter.category];
    if (occurrence == 1) unique.push_back(filter);
    if (occurrence == 2) duplicates += filter.category + "\n";
  }
  if (!duplicates.empty()) {
    Log(Format("Output config '{0}' contains duplicate categories:\n{1}First found category will "
               "be used and duplicates will be removed. Remove duplicates from config to get rid "
               "of this warning.",
               ReflectionUtility::FullNameOf(typeid(config)), duplicates),
        DefaultPriority, Severity::Warning);
  }
  return unique;
}

bool Logger::Accepts(const OutputConfiguration* entry, uint32_t priority, Severity severity,
                     CallerCategories& categories) const {
  if (!entry) return true;
  if (!Admits(entry->typeFilter, severity)) return false;
  if (!autogenerateCategories_) return true;
  for (const CategoryConfig& filter : entry->sortedCategories) {
    if (categories.Contains(filter.category)) {
      return Admits(filter.logTypeFilter, severity) && priority >= filter.minimumPriority;
    }
  }
  return true;
}

void LoggerOutputInitializer::LoadInto(Logger& logger) {
  const auto onChanged = [this, &logger](OutputConfigPtr newConfig, OutputConfigPtr oldConfig) {
    logger.ReplaceConfig(oldConfig, newConfig);
    logger.SetAutogenerateCategories(
        std::ranges::any_of(loaders_, &ILoggerOutputConfigLoader::AutogenerateCategories));
  };

  bool autogenerate = false;
  for (const Type* type :
       ReflectionUtility::GetInheritingTypes(typeid(ILoggerOutputConfigLoader))) {
    const auto loader = ReflectionUtility::CreateInstance(type).As<ILoggerOutputConfigLoader>();
    if (!loader) continue;
    loaders_.push_back(loader);
    loader->LoggerOutputConfigChangedFrom().Add(lifetime_, onChanged);
    if (const OutputConfigPtr config = loader->Load()) {
      logger.AddConfig(config);
      autogenerate |= loader->AutogenerateCategories();
    }
  }
  logger.SetAutogenerateCategories(autogenerate || loaders_.empty());
}

}  // namespace Halvex::FilteredLogger
