#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "sdk_core/runtime/files/file_utility.h"

namespace Halvex {
class FieldList;
}

namespace Halvex::Assets {

/// The ".meta" record beside a cached file.
struct AssetMetadata {
  void ListFields(FieldList& fields);

  uint32_t fileVersion = 0;
  std::string mimeType;
  std::string fileExtension;
};

/// Downloaded files that survive a relaunch. For a cache path P, the record is P + ".meta" and the
/// data file is P + the record's extension; a file without a record is not cached. Unless said
/// otherwise either path may be passed. Paths are relative to the persistent data folder, and one
/// outside the two cache folders names nothing. Main thread only.
class Cache {
 public:
  using TargetDirectory = Utility::TargetDirectory;
  static constexpr auto kRoot = TargetDirectory::PersistentDataPath;

  static bool ContainsFile(const std::string& relativePath);
  /// Whether the cached version is the required one or, with a warning, a higher one.
  static bool IsCachedVersionUpToDate(const std::string& relativePath, uint32_t requiredVersion);
  /// The data file's path; the path itself when there is no record.
  static std::string GetDataFilePath(const std::string& relativePath);
  /// The data file's path whatever its version; none when the URL is not cached.
  static std::optional<std::string> GetCachedFilePathForUrl(std::string_view url, uint32_t version,
                                                            bool& isUpToDate);

  /// Writes the record for a cache path. Throws when there is no data file, or it can't be written.
  static void CreateFileMeta(const std::string& relativePath, uint32_t version,
                             const std::string& mimeType, std::string_view fileExtension);
  /// None for a record that is missing or damaged, or names an extension that we never give.
  static std::optional<AssetMetadata> LoadFileMeta(const std::string& fileMetaPath,
                                                   TargetDirectory targetDirectory = kRoot);

  /// A new name in the cache for a file that is on its way to its place.
  static std::string NewDraftPath();
  /// Makes the draft the cached file of a cache path and gives the data file's path. The record is
  /// written last. Throws when that fails, leaving the older copy as it was.
  static std::string StoreFile(const std::string& draftPath, const std::string& relativePath,
                               uint32_t version, const std::string& mimeType);
  /// Whether the path is in a cache folder and leads through no link, so that what is written there
  /// stays in the cache.
  static bool IsReachable(const std::string& relativePath);
  /// Removes the links in a cache folder, at any depth, or the folder itself when it is one, and
  /// nothing that they lead to. Gives their paths. The cache never follows a link, so none has a
  /// use there, and one to a folder outside would be written through.
  static std::vector<std::string> DeleteLinks(std::string_view relativePathToSearch);
  /// Removes the drafts that a kill has left behind.
  static void DeleteDrafts();

  /// Deletes the data file and its record. A failure only warns.
  static void DeleteFile(const std::string& relativePath, bool deleteEmptyParentDirectories);
  /// Moves a cached file and its record from one cache path over whatever another holds.
  static void MoveFile(const std::string& oldPath, const std::string& newPath,
                       TargetDirectory targetDirectory = kRoot);
  static void RemoveEmptyParentDirectories(const std::string& relativePath,
                                           TargetDirectory targetDirectory = kRoot);

  /// These two take the data file's path.
  static std::chrono::sys_seconds GetLastAccessTimeToFile(const std::string& relativePath,
                                                          TargetDirectory targetDirectory = kRoot);
  /// Notes a use of the file: many file systems don't do so by themselves.
  static void MarkAccessed(const std::string& relativePath);

  /// The data files of all records in a cache folder, at any depth.
  static std::vector<std::string> GetFilesInDirectory(std::string_view relativePathToSearch);
  /// Deletes the files in a cache folder, at any depth, that no readable record names: damaged
  /// records, and data files whose record is missing or damaged. Gives their paths.
  static std::vector<std::string> DeleteUnrecordedFiles(std::string_view relativePathToSearch,
                                                        bool deleteEmptyParentDirectories);
};

}  // namespace Halvex::Assets
