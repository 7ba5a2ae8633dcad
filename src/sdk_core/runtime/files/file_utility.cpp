#include "sdk_core/runtime/files/file_utility.h"

#include <algorithm>
#include <cerrno>
#include <filesystem>

#include "engine/core/workers.h"
#include "engine/storage/files.h"
#include "engine/storage/resources.h"
#include "sdk_core/runtime/logging/log.h"
#include "sdk_core/runtime/threading/application.h"

namespace Halvex::Utility {
namespace {

namespace fs = std::filesystem;
using Engine::Application;

constexpr int kEverydayErrors[] = {EACCES,  EPERM, EROFS,  EISDIR, ENOENT,
                                   ETXTBSY, EBUSY, ENOSPC, EDQUOT, EFBIG};
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view kPackageExtension = ".apk";

// True when there was no error.
bool HandleIoException(std::error_code error, std::string_view action, std::string_view path) {
  if (!error) return true;
  const std::string what = Format("Could not {0} '{1}'", action, path);
  if (std::ranges::count(kEverydayErrors, error.value()) == 0) throw IOException(error, what);
  Log::ErrorFormat("{0}: {1}", what, error.message());
  return false;
}

// Whether the path stays inside its root, when its own ".." are followed. The global root is the
// whole file system, which no path leaves.
bool StaysInsideRoot(std::string_view relativePath, TargetDirectory target) {
  if (target == TargetDirectory::Global) return true;
  if (relativePath.find('\0') != relativePath.npos) return false;
  int depth = 0;
  for (std::string_view name : Split(relativePath, '/')) {
    if (name == "..") {
      if (--depth < 0) return false;
    } else if (!name.empty() && name != ".") {
      ++depth;
    }
  }
  return true;
}

std::string LeavesRootMessage(std::string_view relativePath) {
  return Format("The path '{0}' leads out of its folder.", relativePath);
}

bool IsModifiable(TargetDirectory target) {
  if (target != TargetDirectory::StreamingAssets) return true;
  Log::Error("You can't modify Streaming Assets in runtime!");
  return false;
}

// Every file helper finds its file here. None, with an error, for a path that would leave its root.
// The engine knows where the package keeps its files, on whichever platform.
std::optional<fs::path> Locate(std::string_view relativePath, TargetDirectory target) {
  if (!StaysInsideRoot(relativePath, target)) {
    Log::Error(LeavesRootMessage(relativePath));
    return std::nullopt;
  }
  if (target != TargetDirectory::StreamingAssets) {
    return FileUtility::GetGlobalPathToFile(relativePath, target);
  }
  return engine::Resources::PathOf(fs::path(relativePath).relative_path().string());
}

std::string WithLineFeeds(std::string_view text) {
  std::string lines;
  while (!text.empty()) {
    const size_t end = std::min(text.find_first_of("\r\n"), text.size());
    lines.append(text.substr(0, end)).push_back('\n');
    text.remove_prefix(std::min(end + (text.substr(end).starts_with("\r\n") ? 2 : 1), text.size()));
  }
  return lines;
}

}  // namespace

bool IOException::IsDiskFull() const {
  return code().value() == ENOSPC || code().value() == EDQUOT;
}

std::string FileUtility::GetGlobalPathToFile(std::string_view relativePath,
                                             TargetDirectory targetDirectory) {
  if (!StaysInsideRoot(relativePath, targetDirectory)) {
    throw ArgumentException(LeavesRootMessage(relativePath), "relativePath");
  }
  switch (targetDirectory) {
    case TargetDirectory::Global:
      return std::string(relativePath);
    case TargetDirectory::DataPath:
      return CombinePath({Application::DataPath(), relativePath});
    case TargetDirectory::PersistentDataPath:
      return CombinePath({Application::PersistentDataPath(), relativePath});
    case TargetDirectory::Cache:
      return CombinePath({Application::TemporaryCachePath(), relativePath});
    case TargetDirectory::StreamingAssets:
      return CombinePath({Format("jar:file://{0}!/assets", Application::DataPath()), relativePath});
  }
  throw ArgumentOutOfRangeException("targetDirectory");
}

std::string FileUtility::GetFilePathInBaseApk(std::string_view path) {
  const auto isNameCharacter = [](unsigned char c) {
    return std::isalnum(c) || c == '_' || c == '.';
  };
  auto segments = Split(path, '/');
  std::string result(segments.front());
  for (std::string_view segment : std::span(segments).subspan(1)) {
    const std::string_view name(segment.begin(),
                                std::ranges::find_if_not(segment, isNameCharacter));
    const size_t extension = name.rfind(kPackageExtension);
    result += extension == name.npos ? Format("/{0}", segment)
                                     : Format("/base{0}", segment.substr(extension));
  }
  return result;
}

bool FileUtility::FileExists(std::string_view relativePath, TargetDirectory target) {
  const auto path = Locate(relativePath, target);
  std::error_code missing;
  const auto size = path ? fs::file_size(*path, missing) : 0;
  return path && !missing && (size > 0 || target != TargetDirectory::StreamingAssets);
}

bool FileUtility::DirectoryExists(std::string_view relativePath, TargetDirectory target) {
  const auto path = Locate(relativePath, target);
  std::error_code missing;
  return path && fs::is_directory(*path, missing);
}

std::optional<std::string> FileUtility::ReadBinaryFile(std::string_view relativePath,
                                                       TargetDirectory target) {
  if (!FileExists(relativePath, target)) return std::nullopt;
  auto bytes = engine::ReadFile(*Locate(relativePath, target));
  if (!bytes) HandleIoException({errno, std::generic_category()}, "read", relativePath);
  return bytes;
}

std::optional<std::string> FileUtility::ReadTextFile(std::string_view relativePath,
                                                     TargetDirectory target) {
  auto text = ReadBinaryFile(relativePath, target);
  if (text && text->starts_with(kByteOrderMark)) text->erase(0, kByteOrderMark.size());
  return text && target == TargetDirectory::StreamingAssets ? WithLineFeeds(*text) : text;
}

bool FileUtility::WriteBinaryFile(std::string_view relativePath, std::string_view data,
                                  TargetDirectory target) {
  if (target == TargetDirectory::StreamingAssets) {
    Log::Error("You can't write to Streaming assets in runtime!");
    return false;
  }
  const auto path = Locate(relativePath, target);
  if (!path) return false;
  if (!path->has_relative_path()) {
    Log::Error("Can't get parent directory of target path " + path->string());
    return false;
  }
  // A folder is never replaced by a file.
  std::error_code missing;
  const std::error_code error = fs::is_directory(*path, missing)
                                    ? std::make_error_code(std::errc::is_a_directory)
                                    : engine::WriteFileAtomically(*path, data);
  return HandleIoException(error, "write", relativePath);
}

bool FileUtility::WriteTextFile(std::string_view relativePath, std::string_view text,
                                TargetDirectory target) {
  return WriteBinaryFile(relativePath, text, target);
}

void FileUtility::WriteBinaryFileAsync(std::string relativePath, std::string data,
                                       TargetDirectory target, WriteCallback callback) {
  engine::Workers::Run([=, data = std::move(data)](std::stop_token) {
    bool written = false;
    try {
      written = WriteBinaryFile(relativePath, data, target);
    } catch (const IOException& error) {
      Log::Error(error.what());
    }
    if (callback) callback(written);
  });
}

void FileUtility::WriteTextFileAsync(std::string relativePath, std::string text,
                                     TargetDirectory target, WriteCallback callback) {
  WriteBinaryFileAsync(std::move(relativePath), std::move(text), target, std::move(callback));
}

bool FileUtility::CreateDirectory(std::string_view relativePath, TargetDirectory target) {
  const auto path = IsModifiable(target) ? Locate(relativePath, target) : std::nullopt;
  if (!path) return false;
  std::error_code error;
  fs::create_directories(*path, error);
  return HandleIoException(error, "create", relativePath);
}

bool FileUtility::DeleteFile(std::string_view relativePath, TargetDirectory target) {
  const auto path = IsModifiable(target) ? Locate(relativePath, target) : std::nullopt;
  if (!path) return false;
  std::error_code error;
  if (FileExists(relativePath, target)) fs::remove(*path, error);
  return HandleIoException(error, "delete", relativePath);
}

bool FileUtility::DeleteDirectory(std::string_view relativePath, TargetDirectory target) {
  const auto path = IsModifiable(target) ? Locate(relativePath, target) : std::nullopt;
  if (!path) return false;
  std::error_code error;
  if (DirectoryExists(relativePath, target)) fs::remove_all(*path, error);
  return HandleIoException(error, "delete", relativePath);
}

bool FileUtility::MoveFile(std::string_view oldRelativePath, std::string_view newRelativePath,
                           TargetDirectory target) {
  if (!IsModifiable(target)) return false;
  if (FileExists(oldRelativePath, target) && FileExists(newRelativePath, target)) {
    Log::Error("Cannot move file to the occupied path.");
    return false;
  }
  return ReplaceFile(oldRelativePath, newRelativePath, target);
}

bool FileUtility::ReplaceFile(std::string_view oldRelativePath, std::string_view newRelativePath,
                              TargetDirectory target) {
  if (!IsModifiable(target) || !FileExists(oldRelativePath, target)) return false;
  const auto destination = Locate(newRelativePath, target);
  if (!destination) return false;
  std::error_code error;
  if (destination->has_parent_path()) fs::create_directories(destination->parent_path(), error);
  if (!error) fs::rename(*Locate(oldRelativePath, target), *destination, error);
  return HandleIoException(error, "move", oldRelativePath);
}

std::string FileUtility::CombinePath(std::initializer_list<std::string_view> paths) {
  std::string combined;
  for (std::string_view path : paths) {
    if (!combined.empty() && !combined.ends_with('/')) combined += DirectorySeparatorString;
    combined += path;
  }
  return combined;
}

std::string FileUtility::FixPathFileProtocol(std::string_view path) {
  return path.find("://") != path.npos ? std::string(path) : CombinePath({FileProtocol, path});
}

}  // namespace Halvex::Utility
