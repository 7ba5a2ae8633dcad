#pragma once

#include <filesystem>
#include <stdexcept>

namespace engine {

/// A data folder that can't take a save. Its message names the folder and the reason.
class DataFolderError : public std::runtime_error {
 public:
  using runtime_error::runtime_error;
};

/// Makes sure before play begins that progress can be saved in the folder: makes it, writes, syncs
/// and renames a probe there, and finds no folder in the place of a stored file's draft. Throws
/// DataFolderError where it can't; else a level won would be lost with only a line in the log.
/// Answers whether the folder was made here.
bool PrepareDataFolder(const std::filesystem::path& folder);

}  // namespace engine
