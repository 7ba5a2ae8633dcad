/*
 * Holds the two folders in the app's state and derives the others from them or from where the
 * running program lies.
 */
#include "engine/storage/paths.h"

#include "engine/core/app_state.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

struct Folders {
  fs::path assets = Paths::DefaultAssets();
  fs::path persistentData;
};

}  // namespace

const fs::path& Paths::Assets() { return AppState<Folders>().assets; }
const fs::path& Paths::PersistentData() { return AppState<Folders>().persistentData; }
fs::path Paths::TemporaryCache() { return PersistentData() / "cache"; }
// A program in /opt/game/bin finds its assets in /opt/game/assets.
fs::path Paths::DefaultAssets() { return ProgramFolder().parent_path() / "assets"; }
fs::path Paths::ProgramFolder() { return fs::read_symlink("/proc/self/exe").parent_path(); }

void Paths::Set(const fs::path& assets, const fs::path& persistentData) {
  // Made absolute now, so a later change of the working directory doesn't move them.
  AppState<Folders>() = {fs::absolute(assets), fs::absolute(persistentData)};
}

}  // namespace engine
