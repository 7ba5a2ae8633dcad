/*
 * Gives each test an assets folder of its own with a configuration that the test can change, and
 * starts and stops Core on it. The constructor prepares the folder and launches the engine but not
 * Core, so a test can still write another configuration before it calls StartCore.
 */
#include "sdk_support/core_test.h"

#include "engine/storage/files.h"
#include "engine/storage/paths.h"
#include "sdk_core/runtime/config/config_tools.h"
#include "sdk_core/runtime/mapping/json.h"
#include "sdk_core/runtime/register_types.h"

namespace support {
namespace {

namespace fs = std::filesystem;
using Halvex::Core;
using Halvex::Json;

const fs::path kConfigFile = Halvex::Config::ConfigTools::RelativeConfigPath;
constexpr std::string_view kLogEverything = R"({
  "Halvex.FilteredLoggerConfigurator.LoggerConfiguratorConfigNode, Halvex":
    {"releaseBuildFilterSettings": {"typeFilter": 7}}})";

// Later layers are patched over earlier ones, so the last has the final word.
void WriteMerged(const fs::path& assets, std::initializer_list<std::string_view> layers) {
  Halvex::PropertyTree config;
  for (std::string_view layer : layers) config.Update(*Json::GetPropertyTreeFromJson(layer));
  ASSERT_FALSE(
      engine::WriteFileAtomically(assets / kConfigFile, Json::GetJsonFromPropertyTree(config)));
}

}  // namespace

CoreTest::CoreTest() {
  for (const fs::path& shipped : fs::directory_iterator(engine::Paths::DefaultAssets())) {
    // The folder of the configuration is left out: through a link to it, writing the test's
    // configuration would change the shipped one.
    if (shipped.filename() != kConfigFile.parent_path()) {
      fs::create_symlink(shipped, assetsDir.Path() / shipped.filename());
    }
  }
  UseShippedConfig();
  // Must be set before the relaunch, so that the engine starts on this folder.
  options.assets = assetsDir.Path();
  Relaunch();
}

void CoreTest::UseShippedConfig(std::string_view changes) {
  const std::string shipped =
      engine::ReadFile(engine::Paths::DefaultAssets() / kConfigFile).value();
  WriteMerged(assetsDir.Path(), {shipped, kLogEverything, changes});
}

void CoreTest::UseConfig(std::string_view json) {
  WriteMerged(assetsDir.Path(), {kLogEverything, json});
}

void CoreTest::StartCore() {
  Halvex::RegisterTypes();
  // The virtual member, not the function called above. When called from a constructor it reaches
  // no override of a class derived further.
  RegisterTypes();
  Core::OnEngineLoaded();
}

void CoreTest::ShutDownCore() {
  // May be called repeatedly: the destructor calls it again after a test has shut Core down
  // itself.
  if (engine && Core::IsInitialized()) Core::ShutDown(true);
}

void CoreTest::RelaunchCore() {
  ShutDownCore();
  Relaunch();
  StartCore();
}

}  // namespace support
