/*
 * Wraps a run of the game in one try block, so that a standard exception from parsing, preparing
 * the data folder or playing ends as a line on stderr and an exit status. What the handler needs
 * is declared outside the block.
 */
#include "app/program.h"

#include <fmt/format.h>

#include "engine/core/asset_error.h"
#include "engine/storage/data_folder.h"

namespace app {

int RunProgram(int argc, char** argv, std::string_view about,
               const std::function<void(Options)>& run) {
  constexpr int kFailure = 1;
  constexpr int kBadInput = 2;
  const std::string name = std::filesystem::path(argv[0]).filename();
  bool parsed = false;
  std::filesystem::path madeFolder;
  try {
    Options options = Options::Parse({argv + 1, argv + argc});
    parsed = true;
    if (options.help) {
      fmt::print("Usage: {} [OPTION]...\n\n{}\nOptions:\n{}", name, about, Options::Help());
    } else {
      if (engine::PrepareDataFolder(options.engine.dataDir)) madeFolder = options.engine.dataDir;
      run(std::move(options));
    }
    return 0;
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}: {}\n", name, error.what());
    // A launch that stops before anything is stored leaves no data folder behind.
    std::error_code notEmpty;
    // Set only if PrepareDataFolder returned true. Removal fails on a folder with something in it,
    // so stored progress stays, and the error code keeps that failure from throwing here.
    if (!madeFolder.empty()) std::filesystem::remove(madeFolder, notEmpty);
    const bool isBadInput = !parsed || dynamic_cast<const engine::AssetError*>(&error) ||
                            dynamic_cast<const engine::DataFolderError*>(&error);
    return isBadInput ? kBadInput : kFailure;
  }
}

}  // namespace app
