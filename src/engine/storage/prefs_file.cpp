/*
 * Keeps preferences as JSON in a main file and a spare, and writes both on a background thread.
 * Load fills gaps from the spare and remembers where the two disagree; those spare values are
 * written back into the spare until Settle gives them up. Write only replaces the waiting
 * snapshot, so several calls before the writer gets to it cost one write. The mutex guards what
 * the threads hand over and is released during disk work.
 */
#include "engine/storage/prefs_file.h"

#include <algorithm>
#include <limits>
#include <utility>
#include <vector>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/core/debug.h"
#include "engine/storage/files.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// Clamps before the cast, because casting a double that is out of range is undefined: 5000000000
// becomes 2147483647. It takes lowest() since min() of a float is the smallest positive one.
template <class T>
T Narrowed(const json& number) {
  return static_cast<T>(std::clamp<double>(number.get<double>(), std::numeric_limits<T>::lowest(),
                                           std::numeric_limits<T>::max()));
}

/// What a file holds. A member of a kind that is never stored is dropped alone: the rest of the
/// progress still holds.
struct Contents {
  PrefValues values;
  std::vector<std::string> dropped;
};

std::optional<Contents> Read(const fs::path& file) {
  // An unreadable or empty file gives "", and with exceptions off a failed parse gives a discarded
  // value. Neither is an object, so both end as nullopt below.
  const json root = json::parse(ReadFile(file).value_or(""), nullptr, false);
  if (!root.is_object()) return std::nullopt;
  Contents contents;
  for (const auto& [key, value] : root.items()) {
    if (value.is_number_integer()) {
      contents.values[key] = Narrowed<int>(value);
    } else if (value.is_number_float()) {
      contents.values[key] = Narrowed<float>(value);
    } else if (value.is_string()) {
      contents.values[key] = value.get<std::string>();
    } else {
      contents.dropped.push_back(key);
      Debug::LogWarning(
          fmt::format("{}: \"{}\" holds {}, which is not a stored kind; it is dropped",
                      file.string(), key, value.type_name()));
    }
  }
  return contents;
}

// The spare was written with the file, so its value of a dropped member is the last good one. The
// next write would otherwise put the loss into the spare too.
void TakeFromSpare(Contents& contents, const Contents& spare, const fs::path& file,
                   const fs::path& spareFile) {
  for (const std::string& key : contents.dropped) {
    const auto kept = spare.values.find(key);
    if (kept == spare.values.end()) continue;
    contents.values.insert(*kept);
    Debug::LogWarning(fmt::format("{}: \"{}\" is taken from {}", file.string(), key,
                                  spareFile.filename().string()));
  }
}

// The members that the spare holds otherwise than the file.
PrefValues Disputed(const PrefValues& values, const PrefValues& spare) {
  PrefValues disputed;
  for (const auto& [key, value] : spare) {
    // With 5 in the file and 7 in the spare, 7 is recorded. A key that only one of them has is no
    // dispute.
    if (const auto found = values.find(key); found != values.end() && found->second != value) {
      disputed.emplace(key, value);
    }
  }
  return disputed;
}

std::string ToText(const PrefValues& values) {
  // Starts as an object so that an empty map is written as {} and not as null, which Read would
  // refuse as damage.
  json root = json::object();
  for (const auto& entry : values) {
    std::visit([&](const auto& value) { root[entry.first] = value; }, entry.second);
  }
  // Bytes that are not valid UTF-8 are replaced, where the library's default would throw on the
  // writer thread.
  return root.dump(2, ' ', false, json::error_handler_t::replace) + '\n';
}

}  // namespace

PrefsFile::PrefsFile(const fs::path& folder)
    : file_(folder / "prefs.json"), spare_(folder / "prefs.json.bak") {}

PrefsFile::~PrefsFile() {
  {
    // Set under the lock, so the writer can't miss it between testing its condition and going to
    // sleep. A snapshot still waiting is written before the join returns.
    const std::scoped_lock lock(mutex_);
    stopping_ = true;
  }
  changed_.notify_all();
  if (writer_.joinable()) writer_.join();
}

PrefValues PrefsFile::Load() {
  std::error_code ignored;
  if (!fs::exists(file_, ignored)) {
    // Only something outside the game removes it; its spare copy still holds the progress.
    if (!fs::exists(spare_, ignored)) return {};
    std::optional<Contents> spare = Read(spare_);
    Debug::LogWarning(fmt::format("{} is missing; {}", file_.string(),
                                  spare ? "the last good copy is used" : "there is no good copy"));
    if (!spare) return {};
    // Restores the missing main file at once instead of waiting for the next change.
    Write(spare->values);
    return std::move(spare->values);
  }
  if (auto contents = Read(file_)) {
    if (const std::optional<Contents> spare = Read(spare_)) {
      TakeFromSpare(*contents, *spare, file_, spare_);
      spareValues_ = Disputed(contents->values, spare->values);
    }
    return std::move(contents->values);
  }

  // Must be decided before the Write below, which does nothing when this is false. A damaged file
  // that couldn't be set aside is thus not overwritten.
  writable_ = SetAside();
  std::optional<Contents> spare = Read(spare_);
  Debug::LogWarning(fmt::format("{} is damaged and {}; {}", file_.string(),
                                writable_ ? "was set aside" : "stays as it is, so nothing is saved",
                                spare ? "the last good copy is used" : "there is no good copy"));
  PrefValues values = spare ? std::move(spare->values) : PrefValues();
  Write(values);
  return values;
}

bool PrefsFile::SetAside() const {
  std::error_code error;
  fs::path aside;
  // Takes the first free number: if damaged-1 exists, damaged-2 is used, so earlier copies are
  // kept. The empty path lets the first round run.
  for (int number = 1; aside.empty() || fs::exists(aside, error); ++number) {
    aside = fmt::format("{}.damaged-{}", file_.string(), number);
  }
  // Copied if it can be: a missing file would read as a fresh install if we were killed now.
  if (const auto bytes = ReadFile(file_)) return !WriteFileAtomically(aside, *bytes);
  // Renaming needs rights to the folder and not to the file, so it can work where reading failed.
  fs::rename(file_, aside, error);
  return !error;
}

std::optional<PrefValue> PrefsFile::SpareValue(std::string_view key) const {
  const std::scoped_lock lock(mutex_);
  const auto found = spareValues_.find(key);
  return found == spareValues_.end() ? std::nullopt : std::optional(found->second);
}

// Affects only later calls of Write; a snapshot already queued keeps the spare values it was
// given.
void PrefsFile::Settle(std::string_view key) {
  const std::scoped_lock lock(mutex_);
  if (const auto found = spareValues_.find(key); found != spareValues_.end()) {
    spareValues_.erase(found);
  }
}

void PrefsFile::Write(PrefValues values) {
  if (!writable_) return;
  const std::scoped_lock lock(mutex_);
  waiting_ = std::move(values);
  // Copied together with the values, so that both files are written from the same moment.
  spareWaiting_ = spareValues_;
  // Started by the first write. The new thread needs the mutex, so it can't look at the snapshot
  // until this call returns.
  if (!writer_.joinable()) writer_ = std::thread(&PrefsFile::WriteUntilStopped, this);
  changed_.notify_all();
}

void PrefsFile::WaitUntilWritten() {
  std::unique_lock lock(mutex_);
  // Both are tested, because the writer empties the waiting slot before it begins on the disk. A
  // failed write ends the wait too.
  changed_.wait(lock, [this] { return !waiting_ && !writing_; });
}

void PrefsFile::WriteUntilStopped() {
  std::unique_lock lock(mutex_);
  while (true) {
    changed_.wait(lock, [this] { return waiting_ || stopping_; });
    // Nothing waiting here means that a stop was asked for, so a last snapshot is written before
    // the thread ends.
    if (!waiting_) return;
    const PrefValues values = *std::exchange(waiting_, std::nullopt);
    PrefValues spare = values;
    // An unsettled key keeps its old value in the spare: with 5 in the file and 7 disputed, the
    // spare is written with 7 again.
    for (const auto& [key, value] : spareWaiting_) spare.insert_or_assign(key, value);
    writing_ = true;
    // Lets the main thread go on reading and queueing during the disk work. A snapshot queued
    // meanwhile is picked up by the next round.
    lock.unlock();
    WriteNow(values, spare);
    lock.lock();
    writing_ = false;
    // Wakes those in WaitUntilWritten, who share this condition variable with the writer.
    changed_.notify_all();
  }
}

void PrefsFile::WriteNow(const PrefValues& values, const PrefValues& spare) {
  std::error_code error = WriteFileAtomically(file_, ToText(values));
  // The spare is touched only after the main file was written, so a failure there leaves the last
  // good spare alone.
  if (!error) error = WriteFileAtomically(spare_, ToText(spare));
  if (error && !failureReported_) {
    Debug::LogError(
        fmt::format("Progress can't be saved to {}: {}", file_.string(), error.message()));
  }
  // Logs a run of failures once; a write that succeeds lets the next failure be reported again.
  failureReported_ = static_cast<bool>(error);
}

}  // namespace engine
