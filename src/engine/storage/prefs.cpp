/*
 * Serves typed reads and writes from a map in memory and hands a copy of it to PrefsFile for
 * saving. Setting and deleting touch only memory and mark the store as changed; Save queues a
 * write if that mark is set. A key that is read successfully, set or deleted is also settled,
 * which tells PrefsFile to stop preserving the spare copy's differing value for it.
 */
#include "engine/storage/prefs.h"

#include <cmath>
#include <set>
#include <utility>

#include <fmt/format.h>

#include "engine/core/app_state.h"
#include "engine/core/debug.h"
#include "engine/storage/paths.h"
#include "engine/storage/prefs_file.h"

namespace engine {
namespace {

// The file must be declared before the values, which are loaded from it. Paths must be set before
// the first use, since the folder is taken once here.
struct Store {
  PrefsFile file{Paths::PersistentData()};
  PrefValues values = file.Load();
  bool changed = false;
  /// The keys whose value could not be read, told once each.
  std::set<std::string, std::less<>> told;
};

// The pointer serves only to choose the overload by type and is not read.
constexpr std::string_view KindName(const int*) { return "an integer"; }
constexpr std::string_view KindName(const float*) { return "a float"; }
constexpr std::string_view KindName(const std::string*) { return "a string"; }

// Every key is written with one kind, so a value of another, or one that the caller can't use,
// is damage: the spare copy's value takes its place where that can be read, and the next write
// mends both copies. Otherwise the caller's fallback is played with, and the spare's value stays.
template <class T>
T Get(std::string_view key, T fallback, const std::function<bool(const T&)>& isReadable) {
  Store& store = AppState<Store>();
  const auto found = store.values.find(key);
  if (found == store.values.end()) return fallback;
  // Gives null for another kind, such as a float under a key asked for as an integer, or for a
  // value that fails the test. Without a test, any value of the right kind will do.
  const auto readable = [&](const PrefValue& value) -> const T* {
    const T* held = std::get_if<T>(&value);
    return held && (!isReadable || isReadable(*held)) ? held : nullptr;
  };
  if (const T* value = readable(found->second)) {
    store.file.Settle(key);
    return *value;
  }
  // A copy, so it outlives the Settle below. It is empty unless the two files disagreed on this
  // key when they were loaded.
  const std::optional<PrefValue> spare = store.file.SpareValue(key);
  const bool isNew = store.told.emplace(key).second;
  if (const T* value = spare ? readable(*spare) : nullptr) {
    if (isNew) {
      Debug::LogWarning(
          fmt::format("prefs.json: \"{}\" can't be read as {}; it is taken from prefs.json.bak",
                      key, KindName(value)));
    }
    // Repairs the value in memory and marks the change, so that the next save carries it to both
    // files.
    found->second = *value;
    store.changed = true;
    store.file.Settle(key);
    return *value;
  }
  if (isNew) {
    Debug::LogWarning(
        fmt::format("prefs.json: \"{}\" can't be read as {}, nor taken from prefs.json.bak; the "
                    "default is used",
                    key, KindName(&fallback)));
  }
  return fallback;
}

void Set(std::string_view key, PrefValue value) {
  Store& store = AppState<Store>();
  store.file.Settle(key);
  const auto [entry, added] = store.values.try_emplace(std::string(key));
  // A new key counts as a change even if its value equals the default that try_emplace put there.
  // Setting the value a key already has does not cause a write.
  store.changed |= added || entry->second != value;
  entry->second = std::move(value);
}

}  // namespace

bool Prefs::HasKey(std::string_view key) { return AppState<Store>().values.contains(key); }
int Prefs::GetInt(std::string_view key, int fallback, const std::function<bool(int)>& isReadable) {
  return Get<int>(key, fallback, isReadable);
}
float Prefs::GetFloat(std::string_view key, float fallback) {
  return Get<float>(key, fallback, {});
}
std::string Prefs::GetString(std::string_view key, std::string_view fallback,
                             const std::function<bool(std::string_view)>& isReadable) {
  return Get<std::string>(key, std::string(fallback), isReadable);
}

void Prefs::SetInt(std::string_view key, int value) { Set(key, value); }
void Prefs::SetFloat(std::string_view key, float value) {
  // JSON has no way to write infinity or NaN: the library would put null, which is dropped on the
  // next load.
  Set(key, std::isfinite(value) ? value : 0.0f);
}
void Prefs::SetString(std::string_view key, std::string_view value) {
  Set(key, std::string(value));
}

void Prefs::DeleteKey(std::string_view key) {
  Store& store = AppState<Store>();
  store.file.Settle(key);
  store.changed |= store.values.erase(std::string(key)) > 0;
}

void Prefs::Save() {
  Store& store = AppState<Store>();
  // Tests and clears the mark in one step, so a second call without new changes queues nothing.
  if (std::exchange(store.changed, false)) store.file.Write(store.values);
}

void Prefs::SaveAndWait() {
  Save();
  // Waits also for a write that an earlier Save queued, even if nothing has changed since.
  AppState<Store>().file.WaitUntilWritten();
}

}  // namespace engine
