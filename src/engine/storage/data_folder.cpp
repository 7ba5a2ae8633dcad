/*
 * Tries the folder out with a real write through WriteFileAtomically, then looks for directories
 * that would block a draft, and throws at the first fault.
 */
#include "engine/storage/data_folder.h"

#include <string_view>

#include <fmt/format.h>

#include "engine/storage/files.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr char kProbe[] = ".probe";

[[noreturn]] void Refuse(const fs::path& folder, std::string_view reason) {
  throw DataFolderError(fmt::format("progress can't be saved in {}: {}", folder.string(), reason));
}

}  // namespace

bool PrepareDataFolder(const fs::path& folder) {
  std::error_code error, ignored;
  const bool made = fs::create_directories(folder, error);
  const fs::file_status status = fs::status(folder, ignored);
  // Tested before the error of create_directories, so that a file in the folder's place gets the
  // plainer message.
  if (fs::exists(status) && !fs::is_directory(status)) Refuse(folder, "it is not a folder");
  if (error) Refuse(folder, error.message());

  if (const std::error_code failed = WriteFileAtomically(folder / kProbe, "")) {
    // Removes only the last folder of the path, and only if this call made it; parents made on the
    // way stay.
    if (made) fs::remove(folder, ignored);
    Refuse(folder, failed.message());
  }
  fs::remove(folder / kProbe, error);

  // A stale draft file is cleared by the next write; anything else there would fail every save.
  for (fs::directory_iterator entry(folder, error), end; !error && entry != end;
       entry.increment(error)) {
    const fs::path name = entry->path().filename();
    std::error_code vanished;
    const fs::file_type type = entry->symlink_status(vanished).type();
    // A directory "prefs.json.tmp" has the extension ".tmp" and the stem "prefs.json", which is
    // the file named in the message.
    if (name.extension() == kDraftSuffix && type == fs::file_type::directory) {
      Refuse(folder, fmt::format("the folder {} is in the way of saving {}", name.string(),
                                 name.stem().string()));
    }
  }
  return made;
}

}  // namespace engine
