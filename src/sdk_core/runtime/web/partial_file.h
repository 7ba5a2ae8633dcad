#pragma once

#include <condition_variable>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>

namespace Halvex::Web {

/// A file that grows beside its destination and takes its place only once it is whole and on the
/// disk. Otherwise it is removed. Failures throw IOException. One thread at a time.
class PartialFile {
 public:
  /// What the names of such files start with. A kill may leave one behind.
  static constexpr std::string_view kNamePrefix = ".partial-";

  /// Makes the destination's folder when it is missing.
  explicit PartialFile(std::string destination);
  ~PartialFile();
  PartialFile(const PartialFile&) = delete;
  PartialFile& operator=(const PartialFile&) = delete;

  void Append(std::string_view bytes);
  void Commit();

 private:
  // Syncs what has arrived while more arrives, so that Commit has little left to wait for.
  void WriteBack(std::stop_token stop);
  void StopWritingBack();
  [[noreturn]] void ThrowError(int error) const;

  std::string destination_;
  std::string path_;
  int descriptor_ = -1;
  // Where the bytes begin that the disk has not been asked to write yet.
  size_t size_ = 0;
  size_t unwrittenFrom_ = 0;

  std::mutex mutex_;
  std::condition_variable_any arrived_;
  size_t unsyncedBytes_ = 0;
  // The first error of a sync in the background, or 0.
  int writeBackError_ = 0;
  std::jthread writer_;
};

}  // namespace Halvex::Web
