/*
 * Keeps downloaded files on disk as pairs of a data file and a JSON record, and finds, stores,
 * moves and sweeps them. Resolve reads a record once and derives the data file's path from its
 * extension. Exists, Rename and EntriesBelow ask StaysInside first, so a path outside the cache
 * folders or behind a link counts as missing or is refused. A new file is written to a path from
 * NewDraftPath and then handed to StoreFile, which swaps it in. The disk holds the whole state of
 * the cache; only the counter for draft names is in memory.
 */
#include "sdk_core/assets/cache/cache.h"

#include <cerrno>
#include <filesystem>
#include <set>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/core/app_state.h"
#include "engine/core/time.h"
#include "sdk_core/assets/cache/cache_paths.h"
#include "sdk_core/runtime/logging/log.h"
#include "sdk_core/runtime/mapping/json.h"
#include "sdk_core/runtime/mapping/json_deserializer.h"
#include "sdk_core/runtime/web/partial_file.h"

namespace Halvex::Assets {
namespace {

namespace fs = std::filesystem;
using Utility::FileUtility;
using Utility::IOException;
using Utility::TargetDirectory;

constexpr const char* kRecordSuffix = ".meta";
constexpr const char* kSpace = " \t\r\n";
constexpr auto kRoot = Cache::kRoot;

// Has to match the name in AssetMetadata::ListFields, or ReadRecord would no longer find a
// mistyped version to remove.
constexpr std::string_view kVersionField = "fileVersion";

// Tries the conversion into a throwaway value, so that ReadRecord can learn of a mistyped version
// before the record is deserialized.
bool IsVersion(const JsonProperty& property) {
  uint32_t version = 0;
  return Serialization::Json::JsonDeserializer::TryParseValueType(
      ValueRef::To(version), property.Value(), property.ObjectType());
}

// One count for all callers of NewDraftPath, StoreFile's spare among them, so that a draft and a
// spare do not get the same name.
struct Drafts {
  unsigned made = 0;
};

fs::path Global(std::string_view path, TargetDirectory target = kRoot) {
  return FileUtility::GetGlobalPathToFile(path, target);
}

// Whether a link stands anywhere on the way from the root to the path, the path itself included.
// The cache never goes through one: a link may lead anywhere, the player's progress included.
bool LinkOnTheWay(const std::string& path, TargetDirectory target = kRoot) {
  // Grows by one name a round, so each folder is tested in turn: for "AssetBundles/shop/logo"
  // first "AssetBundles", then "AssetBundles/shop", then the whole path.
  fs::path way;
  for (const fs::path& name : fs::path(path)) {
    if (name.empty() || name == ".") continue;
    way /= name;
    struct stat status = {};
    // lstat looks at the link itself, where stat would follow it. A missing name ends the walk
    // without a link, since nothing can stand below it, and so a path that is yet to be created
    // passes.
    if (lstat(Global(way.string(), target).c_str(), &status) != 0) return false;
    if (S_ISLNK(status.st_mode)) return true;
  }
  return false;
}

// Whether the path is in the cache, and reached through no link.
bool StaysInside(const std::string& path, TargetDirectory target = kRoot) {
  return CachePaths::IsInCache(path) && !LinkOnTheWay(path, target);
}

// False for a path outside the cache as well as for a missing file, so callers need no path check
// of their own before they read or delete.
bool Exists(const std::string& path, TargetDirectory target = kRoot) {
  return StaysInside(path, target) && FileUtility::FileExists(path, target);
}

std::string FolderOf(const std::string& path) { return fs::path(path).parent_path().string(); }

// A mistyped version is told by the checks of the version. The rest of the readers want only the
// extension, and would tell of the same record again and again.
enum class Mistyped { Ignored, Told };

// A cache path with its record, read once. Either the cache path or its data file's path may be
// given.
struct Resolved {
  // The data file's path; the given path itself when there is no record.
  std::string DataPath(const std::string& given) const {
    return record ? cachePath + record->fileExtension : given;
  }

  std::string cachePath;
  std::optional<AssetMetadata> record;
};

// Declared ahead because Resolve needs it. The definition is in the second unnamed namespace
// below, and the default argument may stand only here.
std::optional<AssetMetadata> ReadRecord(const std::string& path, Mistyped mistyped,
                                        TargetDirectory target = kRoot);

// For "logo.png" the stem is "logo". With no "logo.png.meta", but a "logo.meta" that names ".png",
// the result is the cache path "logo" and its record. Without a known extension the stem equals
// the path, and the branch is not taken.
Resolved Resolve(const std::string& path, Mistyped mistyped = Mistyped::Ignored) {
  const std::string stem = path.substr(0, path.size() - CachePaths::KnownExtensionOf(path).size());
  if (!Exists(path + kRecordSuffix) && Exists(stem + kRecordSuffix)) {
    // If the stem's record can't be read, the stem is still the answer, so that DeleteFile removes
    // that record along with the given file.
    auto record = ReadRecord(stem + kRecordSuffix, mistyped);
    // "logo.png" may be a cache path of its own, beside a "logo" that is stored as "logo.jpg".
    if (!record || stem + record->fileExtension == path) return {stem, std::move(record)};
  }
  return {path, ReadRecord(path + kRecordSuffix, mistyped)};
}

// A missing file is passed over in silence: the error then stays clear, and the warning tells only
// of a removal that failed.
void Delete(const std::string& path) {
  std::error_code error;
  if (Exists(path)) fs::remove(Global(path), error);
  if (error) Log::WarningFormat("Error while deleting file '{0}', because of I/O Exception.", path);
}

// Throws on a refused path as well as on a failed move, which lets StoreFile undo its steps in one
// place.
void Rename(const std::string& from, const std::string& to, TargetDirectory target = kRoot) {
  // A link in the place of the destination is replaced, not followed.
  if (!StaysInside(from, target) || !StaysInside(FolderOf(to) + '/', target) ||
      !CachePaths::IsInCache(to) || !FileUtility::ReplaceFile(from, to, target)) {
    throw IOException(std::make_error_code(std::errc::io_error), "Could not move " + from);
  }
}

// The paths of the entries below a cache folder, relative to the persistent data folder, that
// pass the test. Links are not followed.
std::vector<std::string> EntriesBelow(std::string_view folder,
                                      bool (*wanted)(const fs::directory_entry&)) {
  // The list is complete before a caller deletes anything, so deleting can't disturb the walk. A
  // missing folder gives an empty list, and an error on the way ends the walk with what was found
  // so far.
  std::vector<std::string> entries;
  // The slash is added because IsInCache wants one after the folder's name; a bare "AssetBundles"
  // would not pass.
  if (!StaysInside(std::string(folder) + '/')) return entries;
  std::error_code error;
  for (fs::recursive_directory_iterator entry(Global(folder), error), end; !error && entry != end;
       entry.increment(error)) {
    if (wanted(*entry))
      entries.push_back(folder / entry->path().lexically_relative(Global(folder)));
  }
  return entries;
}

std::vector<std::string> FilesBelow(std::string_view folder) {
  return EntriesBelow(folder, [](const fs::directory_entry& entry) {
    std::error_code vanished;
    // symlink_status does not follow links, so a link to a regular file is not taken for one. A
    // file that has vanished since has another type and is left out.
    return entry.symlink_status(vanished).type() == fs::file_type::regular;
  });
}

}  // namespace

void AssetMetadata::ListFields(FieldList& fields) {
  fields.Add("fileVersion", fileVersion);
  fields.Add("mimeType", mimeType);
  fields.Add("fileExtension", fileExtension);
}

bool Cache::ContainsFile(const std::string& relativePath) {
  const Resolved file = Resolve(relativePath);
  // Both halves have to be there, since a kill in the middle of StoreFile can leave a record
  // without its file.
  return Exists(file.cachePath + kRecordSuffix) && Exists(file.DataPath(relativePath));
}

bool Cache::IsCachedVersionUpToDate(const std::string& relativePath, uint32_t requiredVersion) {
  const Resolved file = Resolve(relativePath, Mistyped::Told);
  if (!Exists(file.cachePath + kRecordSuffix) || !Exists(file.DataPath(relativePath))) return false;
  // The record's file exists but could not be read, so its version is unknown and the answer below
  // is false.
  if (!file.record) {
    Log::WarningFormat("Checking version of file {0}, but it does not exist!", relativePath);
  } else if (file.record->fileVersion > requiredVersion) {
    Log::WarningFormat(
        "Cached resource '{0}' version is higher than required. It can cause unexpected error in "
        "future updates.",
        relativePath);
  }
  // With 3 required, a cached 3 is up to date, a 5 is too but has drawn the warning above, and a 2
  // is not.
  return file.record && file.record->fileVersion >= requiredVersion;
}

std::string Cache::GetDataFilePath(const std::string& relativePath) {
  return Resolve(relativePath).DataPath(relativePath);
}

std::optional<std::string> Cache::GetCachedFilePathForUrl(std::string_view url, uint32_t version,
                                                          bool& isUpToDate) {
  // Set first, so that the early return leaves it false and not as the caller had it.
  isUpToDate = false;
  const std::string cachePath = CachePaths::ForUrl(url);
  const auto record = LoadFileMeta(cachePath + kRecordSuffix);
  if (!record || !Exists(cachePath + record->fileExtension)) return std::nullopt;
  if (record->fileVersion > version) {
    Log::WarningFormat(
        "Cached resource for URL '{0}' version is higher than required. It can cause unexpected "
        "error in future updates.",
        url);
  }
  isUpToDate = record->fileVersion >= version;
  return cachePath + record->fileExtension;
}

void Cache::CreateFileMeta(const std::string& relativePath, uint32_t version,
                           const std::string& mimeType, std::string_view fileExtension) {
  const AssetMetadata record{version, mimeType, std::string(fileExtension)};
  // The data file may stand at the bare path or carry the extension. With an empty extension the
  // two are the same.
  if (!Exists(relativePath) && !Exists(relativePath + record.fileExtension)) {
    throw InvalidOperationException("Meta file cannot be created for non existing file: \"" +
                                    relativePath + "\".");
  }
  const std::string recordPath = relativePath + kRecordSuffix;
  // The order matters: the write runs only after both path tests have passed.
  if (!CachePaths::IsInCache(recordPath) || !StaysInside(FolderOf(recordPath) + '/') ||
      !FileUtility::WriteTextFile(recordPath, Json::SerializeToString(record), kRoot)) {
    throw IOException(std::make_error_code(std::errc::io_error), "Could not write " + recordPath);
  }
}

std::optional<AssetMetadata> Cache::LoadFileMeta(const std::string& fileMetaPath,
                                                 TargetDirectory targetDirectory) {
  return ReadRecord(fileMetaPath, Mistyped::Told, targetDirectory);
}

namespace {

// The try covers the whole function, so a runtime_error thrown while parsing or deserializing
// makes the record count as missing. Other kinds of exception pass through to the caller.
std::optional<AssetMetadata> ReadRecord(const std::string& fileMetaPath, Mistyped mistyped,
                                        TargetDirectory targetDirectory) try {
  if (!Exists(fileMetaPath, targetDirectory)) return std::nullopt;
  // A failed read becomes an empty text, which the test for the opening brace turns away.
  const std::string text = FileUtility::ReadTextFile(fileMetaPath, targetDirectory).value_or("");
  // One whole object, and nothing after it.
  const size_t start = text.find_first_not_of(kSpace);
  if (start == text.npos || text[start] != '{') return std::nullopt;
  size_t end = 0;
  const auto tree = Serialization::Json::JsonParser::ParseJsonToPropertyTree(text, 0, end);
  // Apart from whitespace nothing may follow the object: a newline after it passes, a second
  // object does not.
  if (end == text.size() || text.find_first_not_of(kSpace, end + 1) != text.npos) {
    return std::nullopt;
  }
  // Left out, it reads as 0, as a mistyped one does.
  if (const auto version = tree->GetProperty(kVersionField);
      version && mistyped == Mistyped::Ignored && !IsVersion(*version)) {
    // When the mistyped version is to be told, it stays in the tree for the deserializer to meet.
    tree->RemoveProperty(kVersionField);
  }
  const auto record = Json::DeserializeFromPropertyTree<AssetMetadata>(*tree);
  // The extension gets appended to a path, so only one from the table, or an empty one, is
  // accepted. "/../a.png" is refused: its known ending is ".png", which is not the whole of it.
  if (CachePaths::KnownExtensionOf(record->fileExtension) != record->fileExtension)
    return std::nullopt;
  return *record;
} catch (const std::runtime_error&) {
  return std::nullopt;
}

}  // namespace

std::string Cache::NewDraftPath() {
  // The count is raised before use, so the first name ends in 1. The prefix is what DeleteDrafts
  // goes by.
  return Format("{0}/{1}{2}", CachePaths::kTemporaryFolder, Web::PartialFile::kNamePrefix,
                ++engine::AppState<Drafts>().made);
}

// Storing an "image/png" draft as "logo", where "logo.jpg" was kept before, moves the older file
// to a spare, the draft to "logo.png", and then writes "logo.meta" anew.
std::string Cache::StoreFile(const std::string& draftPath, const std::string& relativePath,
                             uint32_t version, const std::string& mimeType) {
  // An unknown type gives an empty extension, and the data file then stands at the cache path
  // itself.
  const std::string_view extension = CachePaths::ExtensionFor(mimeType);
  const std::string dataPath = relativePath + std::string(extension);
  const auto olderRecord = ReadRecord(relativePath + kRecordSuffix, Mistyped::Ignored);
  // Without a readable older record, whatever stands at the new data path is what has to step
  // aside.
  const std::string olderPath = olderRecord ? relativePath + olderRecord->fileExtension : dataPath;

  // The older file steps aside first: a kill then leaves a record without a file, which counts as
  // not cached, or the new file under the old version, which is fetched again.
  const std::string spare = NewDraftPath();
  // Kept outside the try: if this move fails, nothing has changed yet and there is nothing to
  // undo.
  if (Exists(olderPath)) Rename(olderPath, spare);
  try {
    Rename(draftPath, dataPath);
    CreateFileMeta(relativePath, version, mimeType, extension);
  } catch (const std::exception&) {
    // Has to come before the spare returns. When the old and the new file share an extension they
    // share a path, and deleting afterwards would remove the restored copy.
    Delete(dataPath);
    if (Exists(spare)) Rename(spare, olderPath);
    throw;
  }
  // Waits until the new record is written, as the older copy is needed for undoing until then.
  // Without a spare it does nothing.
  Delete(spare);
  // Storing counts as a use, so the last access starts from now and not from what the file system
  // noted for the draft.
  MarkAccessed(dataPath);
  return dataPath;
}

bool Cache::IsReachable(const std::string& relativePath) { return StaysInside(relativePath); }

std::vector<std::string> Cache::DeleteLinks(std::string_view relativePathToSearch) {
  const std::string folder(relativePathToSearch);
  std::vector<std::string> links;
  if (!CachePaths::IsInCache(folder + '/')) return links;
  if (LinkOnTheWay(folder)) {
    // EntriesBelow lists nothing for a folder that is itself a link, so that one is named here
    // directly.
    links.push_back(folder);
  } else {
    links = EntriesBelow(folder, [](const fs::directory_entry& entry) {
      std::error_code vanished;
      return entry.is_symlink(vanished);
    });
  }
  for (const std::string& link : links) {
    // Unlinked, the link goes and whatever it leads to stays.
    if (unlink(Global(link).c_str()) != 0 && errno != ENOENT) {
      // A link that is gone already is no failure, hence no warning for ENOENT.
      Log::WarningFormat("Error while deleting file '{0}', because of I/O Exception.", link);
    }
  }
  return links;
}

// Goes by the name alone and can't tell a draft in use from one left behind, so it has to run
// while no draft is being written.
void Cache::DeleteDrafts() {
  for (const std::string& file : FilesBelow(CachePaths::kTemporaryFolder)) {
    if (fs::path(file).filename().string().starts_with(Web::PartialFile::kNamePrefix)) Delete(file);
  }
}

void Cache::DeleteFile(const std::string& relativePath, bool deleteEmptyParentDirectories) {
  // Resolved before anything is deleted, because the data file's path comes from the record, which
  // goes first.
  const Resolved file = Resolve(relativePath);
  // A stop after this step leaves a data file without a record, which counts as not cached and
  // which DeleteUnrecordedFiles sweeps up.
  Delete(file.cachePath + kRecordSuffix);
  Delete(file.DataPath(relativePath));
  if (deleteEmptyParentDirectories) RemoveEmptyParentDirectories(relativePath);
}

// Both paths have to be cache paths: unlike the lookups, this does not go through Resolve, so a
// data file's path finds no record and nothing moves.
void Cache::MoveFile(const std::string& oldPath, const std::string& newPath,
                     TargetDirectory targetDirectory) {
  const auto record = ReadRecord(oldPath + kRecordSuffix, Mistyped::Ignored, targetDirectory);
  if (!record || oldPath == newPath || !Exists(oldPath + record->fileExtension, targetDirectory))
    return;
  try {
    // The file at the new path may have another extension, and replacing only the record would
    // leave it behind unnamed. DeleteFile works in the root folder only, hence the first test.
    if (targetDirectory == kRoot && Exists(newPath + kRecordSuffix)) DeleteFile(newPath, false);
    // If the data file can't be moved, the exception skips the record's move, and the old pair
    // stays whole.
    Rename(oldPath + record->fileExtension, newPath + record->fileExtension, targetDirectory);
    Rename(oldPath + kRecordSuffix, newPath + kRecordSuffix, targetDirectory);
  } catch (const IOException& error) {
    Log::Warning(error.what());
  }
}

void Cache::RemoveEmptyParentDirectories(const std::string& relativePath,
                                         TargetDirectory targetDirectory) {
  std::error_code error;
  // Starts with the path itself, which is skipped when it is a file, and climbs up to and
  // including the cache folder. The error from the first folder that is not empty ends the loop.
  for (fs::path path = relativePath; !error && CachePaths::IsInCache(path.string() + '/');
       path = path.parent_path()) {
    if (FileUtility::DirectoryExists(path.string(), targetDirectory)) {
      fs::remove(Global(path.string(), targetDirectory), error);  // Fails unless it is empty.
    }
  }
}

std::chrono::sys_seconds Cache::GetLastAccessTimeToFile(const std::string& relativePath,
                                                        TargetDirectory targetDirectory) {
  // Zeroed, so a missing file gives the epoch and looks as if it had gone unused for longest.
  struct stat status = {};
  if (Exists(relativePath, targetDirectory))
    stat(Global(relativePath, targetDirectory).c_str(), &status);
  return std::chrono::sys_seconds(std::chrono::seconds(status.st_atime));
}

void Cache::MarkAccessed(const std::string& relativePath) {
  // UTIME_OMIT leaves the modification time alone. The access time comes from the engine's clock,
  // in whole seconds.
  const timespec accessedAndModified[] = {
      {std::chrono::system_clock::to_time_t(engine::Time::WallClock()), 0}, {0, UTIME_OMIT}};
  if (Exists(relativePath))
    utimensat(AT_FDCWD, Global(relativePath).c_str(), accessedAndModified, 0);
}

// A draft has no record either, so a sweep of the temporary folder would also delete one that is
// still being written.
std::vector<std::string> Cache::DeleteUnrecordedFiles(std::string_view relativePathToSearch,
                                                      bool deleteEmptyParentDirectories) {
  const std::vector<std::string> files = FilesBelow(relativePathToSearch);
  std::set<std::string> recorded;
  // The names are gathered in a pass of their own, because a data file may come before its record
  // in the list.
  for (const std::string& file : files) {
    if (const auto record =
            file.ends_with(kRecordSuffix) ? ReadRecord(file, Mistyped::Ignored) : std::nullopt) {
      recorded.insert(file);
      // Cuts off the last suffix only: the record "a.meta.meta" belongs to the cache path
      // "a.meta".
      recorded.insert(file.substr(0, file.rfind(kRecordSuffix)) + record->fileExtension);
    }
  }
  std::vector<std::string> deleted;
  for (const std::string& file : files) {
    if (recorded.contains(file)) continue;
    Delete(file);
    if (deleteEmptyParentDirectories) RemoveEmptyParentDirectories(file);
    deleted.push_back(file);
  }
  return deleted;
}

std::vector<std::string> Cache::GetFilesInDirectory(std::string_view relativePathToSearch) {
  std::vector<std::string> dataFiles;
  for (const std::string& file : FilesBelow(relativePathToSearch)) {
    if (const auto record =
            file.ends_with(kRecordSuffix) ? ReadRecord(file, Mistyped::Ignored) : std::nullopt) {
      // The path is derived from the record without looking for the file, so it may name a file
      // that is missing.
      dataFiles.push_back(file.substr(0, file.rfind(kRecordSuffix)) + record->fileExtension);
    }
  }
  return dataFiles;
}

}  // namespace Halvex::Assets
