/*
 * Reads the logger's node from the configuration, keeps it in application state shared by the
 * loader's instances, and turns later patches of that node into change events.
 */
#include "sdk_core/runtime/builtin/logger_configurator.h"

#include "engine/core/app_state.h"
#include "sdk_core/runtime/config/config_tools.h"

namespace Halvex::FilteredLoggerConfigurator {
namespace {

struct LoaderState {
  std::shared_ptr<LoggerConfiguratorConfigNode> node;
};

}  // namespace

std::shared_ptr<LoggerConfiguratorConfigNode> LoggerConfiguratorOutputLoader::Node() {
  return engine::AppState<LoaderState>().node;
}

bool LoggerConfiguratorOutputLoader::AutogenerateCategories() const {
  return Node() && Node()->CurrentBuildFilterSettings().autogenerateCategories;
}

FilteredLogger::OutputConfigPtr LoggerConfiguratorOutputLoader::Load() {
  // Drops the subscription of an earlier Load, so a repeated call doesn't raise the change twice
  // per patch.
  following_.RenewLifetime();
  const auto node =
      Config::ConfigTools::LoadConfig()->GetConfigNode<LoggerConfiguratorConfigNode>();
  engine::AppState<LoaderState>().node = node;
  // A patch changes the node in place, so the old and new arguments are the same object.
  node->UpdatedExternally.Add(following_, [this] { changed_.Raise(Node(), Node()); });
  return node;
}

}  // namespace Halvex::FilteredLoggerConfigurator
