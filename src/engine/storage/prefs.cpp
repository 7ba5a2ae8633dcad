#include "engine/storage/prefs.h"

#include <cmath>
#include <utility>

#include "engine/core/app_state.h"
#include "engine/storage/paths.h"
#include "engine/storage/prefs_file.h"

namespace engine {
namespace {

struct Store {
  PrefsFile file{Paths::PersistentData()};
  PrefValues values = file.Load();
  bool changed = false;
};

template <class T>
T Get(std::string_view key, T fallback) {
  const PrefValues& values = AppState<Store>().values;
  const auto found = values.find(key);
  const T* value = found == values.end() ? nullptr : std::get_if<T>(&found->second);
  return value ? *value : fallback;
}

void Set(std::string_view key, PrefValue value) {
  Store& store = AppState<Store>();
  const auto [entry, added] = store.values.try_emplace(std::string(key));
  store.changed |= added || entry->second != value;
  entry->second = std::move(value);
}

}  // namespace

bool Prefs::HasKey(std::string_view key) { return AppState<Store>().values.contains(key); }
int Prefs::GetInt(std::string_view key, int fallback) { return Get(key, fallback); }
float Prefs::GetFloat(std::string_view key, float fallback) { return Get(key, fallback); }
std::string Prefs::GetString(std::string_view key, std::string_view fallback) {
  return Get(key, std::string(fallback));
}

void Prefs::SetInt(std::string_view key, int value) { Set(key, value); }
void Prefs::SetFloat(std::string_view key, float value) {
  Set(key, std::isfinite(value) ? value : 0.0f);
}
void Prefs::SetString(std::string_view key, std::string_view value) {
  Set(key, std::string(value));
}

void Prefs::DeleteKey(std::string_view key) {
  Store& store = AppState<Store>();
  store.changed |= store.values.erase(std::string(key)) > 0;
}

void Prefs::Save() {
  Store& store = AppState<Store>();
  if (std::exchange(store.changed, false)) store.file.Write(store.values);
}

void Prefs::SaveAndWait() {
  Save();
  AppState<Store>().file.WaitUntilWritten();
}

}  // namespace engine
