#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace Halvex::Utility {

/// The roots that a relative path may start from.
enum class TargetDirectory {
  Global = 0,
  DataPath = 1,
  PersistentDataPath = 2,
  Cache = 3,
  /// The files packaged with the app, which can only be read.
  StreamingAssets = 4,
};

class IOException : public std::system_error {
 public:
  using system_error::system_error;

  bool IsDiskFull() const;
};

/// The SDK's only way to the file system. Everyday failures (no permission, no such file, a busy
/// file, a full disk) are logged and answered with none or false; any other throws IOException.
/// A relative path never leads out of its root: one whose ".." would climb above it names nothing,
/// and is refused with an error. Any thread.
class FileUtility {
 public:
  static constexpr std::string_view FileProtocol = "file://";
  static constexpr std::string_view DirectorySeparatorString = "/";

  /// Told on a worker thread whether the file was written.
  using WriteCallback = std::function<void(bool written)>;

  /// Throws ArgumentOutOfRangeException for an unknown root, and ArgumentException for a path that
  /// leads out of its root.
  static std::string GetGlobalPathToFile(std::string_view relativePath,
                                         TargetDirectory targetDirectory);
  /// The same path inside "base.apk" instead of whichever package it names.
  static std::string GetFilePathInBaseApk(std::string_view path);

  /// A packaged file that is empty counts as missing.
  static bool FileExists(std::string_view relativePath, TargetDirectory target);
  static bool DirectoryExists(std::string_view relativePath, TargetDirectory target);

  static std::optional<std::string> ReadBinaryFile(std::string_view relativePath,
                                                   TargetDirectory target);
  /// Every line of a packaged file, the last included, ends with a line feed.
  static std::optional<std::string> ReadTextFile(std::string_view relativePath,
                                                 TargetDirectory target);

  /// Makes the folder when missing. A write that fails leaves the old file whole; a folder in the
  /// way is a failure.
  static bool WriteBinaryFile(std::string_view relativePath, std::string_view data,
                              TargetDirectory target);
  static bool WriteTextFile(std::string_view relativePath, std::string_view text,
                            TargetDirectory target);
  static void WriteBinaryFileAsync(std::string relativePath, std::string data,
                                   TargetDirectory target, WriteCallback callback);
  static void WriteTextFileAsync(std::string relativePath, std::string text, TargetDirectory target,
                                 WriteCallback callback);

  /// Each answers whether things now are as it was asked to make them.
  static bool CreateDirectory(std::string_view relativePath, TargetDirectory target);
  static bool DeleteFile(std::string_view relativePath, TargetDirectory target);
  /// With all that it holds.
  static bool DeleteDirectory(std::string_view relativePath, TargetDirectory target);
  /// Refuses a destination that is occupied.
  static bool MoveFile(std::string_view oldRelativePath, std::string_view newRelativePath,
                       TargetDirectory target);
  /// Moves the file over whatever file is at the destination, in one step.
  static bool ReplaceFile(std::string_view oldRelativePath, std::string_view newRelativePath,
                          TargetDirectory target);

  /// Joins with "/", adding none after a part that ends with one.
  static std::string CombinePath(std::initializer_list<std::string_view> paths);
  /// Puts "file://" before a path that has no scheme.
  static std::string FixPathFileProtocol(std::string_view path);
  static constexpr uint32_t GetHResultFromErrorCode(uint32_t code) { return code | 0x80070000; }
};

}  // namespace Halvex::Utility
