#include "app/program.h"

#include <fmt/format.h>

#include "engine/core/asset_error.h"

namespace app {

int RunProgram(int argc, char** argv, std::string_view about,
               const std::function<void(Options)>& run) {
  constexpr int kFailure = 1;
  constexpr int kBadInput = 2;
  const std::string name = std::filesystem::path(argv[0]).filename();
  bool parsed = false;
  try {
    Options options = Options::Parse({argv + 1, argv + argc});
    parsed = true;
    if (options.help) {
      fmt::print("Usage: {} [OPTION]...\n\n{}\nOptions:\n{}", name, about, Options::Help());
    } else {
      run(std::move(options));
    }
    return 0;
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}: {}\n", name, error.what());
    return !parsed || dynamic_cast<const engine::AssetError*>(&error) ? kBadInput : kFailure;
  }
}

}  // namespace app
