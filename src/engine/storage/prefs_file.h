#pragma once

#include <condition_variable>
#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <string>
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
  /// is taken from the spare copy when that holds one.
  PrefValues Load();

  /// Returns at once. Values that are still waiting are superseded.
  void Write(PrefValues values);
  void WaitUntilWritten();

 private:
  bool SetAside() const;
  void WriteUntilStopped();
  void WriteNow(const PrefValues& values);

  const std::filesystem::path file_;
  const std::filesystem::path spare_;
  /// False while a damaged file could not be set aside: it must not be overwritten.
  bool writable_ = true;
  bool failureReported_ = false;

  std::mutex mutex_;
  std::condition_variable changed_;
  std::optional<PrefValues> waiting_;
  bool writing_ = false;
  bool stopping_ = false;
  std::thread writer_;
};

}  // namespace engine
