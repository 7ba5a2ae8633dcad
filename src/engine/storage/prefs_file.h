#pragma once

#include <condition_variable>
#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <variant>

namespace engine {

using PrefValue = std::variant<int, float, std::string>;
using PrefValues = std::map<std::string, PrefValue, std::less<>>;

/// prefs.json and its spare copy, written by a thread of their own.
class PrefsFile {
 public:
  explicit PrefsFile(const std::filesystem::path& folder);
  /// Finishes the last write.
  ~PrefsFile();

  /// What is stored. A damaged file is set aside, and the spare copy takes its place, as it does
  /// for a missing file. A member of a kind that is never stored is dropped alone, and its value
  /// is taken from the spare copy when that holds one. Call once.
  PrefValues Load();

  /// The spare copy's value of a member that the file holds otherwise, until it is settled. Any
  /// thread.
  std::optional<PrefValue> SpareValue(std::string_view key) const;
  /// The value of the key in hand has been read or written, so the spare copy takes it from now
  /// on. Until then, a write leaves the spare's own value: the file's may be one that can't be
  /// read.
  void Settle(std::string_view key);

  /// Returns at once. Values that are still waiting are superseded.
  void Write(PrefValues values);
  void WaitUntilWritten();

 private:
  bool SetAside() const;
  void WriteUntilStopped();
  void WriteNow(const PrefValues& values, const PrefValues& spare);

  const std::filesystem::path file_;
  const std::filesystem::path spare_;
  /// False while a damaged file could not be set aside: it must not be overwritten.
  bool writable_ = true;
  bool failureReported_ = false;

  mutable std::mutex mutex_;
  std::condition_variable changed_;
  std::optional<PrefValues> waiting_;
  /// What the spare copy holds otherwise than the file and still keeps, now and in the write that
  /// waits.
  PrefValues spareValues_;
  PrefValues spareWaiting_;
  bool writing_ = false;
  bool stopping_ = false;
  std::thread writer_;
};

}  // namespace engine
