#pragma once

#include <condition_variable>
#include <deque>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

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
  // Gives the full buffer to the writer, waiting while too many are waiting already.
  void HandOver();
  // Writes what is handed over, in order, until stopped and nothing is waiting.
  void WriteBack(std::stop_token stop);
  void StopWritingBack();
  // Returns the error, or 0.
  int Write(std::string_view bytes);
  [[noreturn]] void ThrowError(int error) const;

  std::string destination_;
  std::string path_;
  int descriptor_ = -1;
  // What has arrived since the last hand-over.
  std::string filling_;
  // How much the writer has written, and how much of that it has asked the disk to write back.
  // Only it touches them while it runs.
  size_t written_ = 0;
  size_t writtenBack_ = 0;

  std::mutex mutex_;
  std::condition_variable_any changed_;
  // Full buffers, oldest first, and emptied ones to fill again.
  std::deque<std::string> waiting_;
  std::vector<std::string> spare_;
  // The first error of a write in the background, or 0.
  int writeBackError_ = 0;
  std::jthread writer_;
};

}  // namespace Halvex::Web
