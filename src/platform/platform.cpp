/*
 * Keeps the app's interface implementations in one mutex-guarded list. Provide appends and Find
 * searches from the back, so the latest entry for a type wins.
 */
#include "platform/platform.h"

#include <mutex>
#include <ranges>
#include <stdexcept>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/core/app_state.h"
#include "engine/core/type_name.h"

namespace platform::detail {
namespace {

struct Registry {
  struct Entry {
    std::type_index interface;
    std::shared_ptr<void> implementation;
  };

  // Newest first: an implementation may lean on those that were provided before it.
  ~Registry() {
    while (!entries.empty()) {
      // The entry is off the list before its reference is released at the end of the loop body, so
      // the vector is not being changed while a destructor runs.
      const Entry newest = std::move(entries.back());
      entries.pop_back();
    }
  }

  std::mutex mutex;
  std::vector<Entry> entries;
};

}  // namespace

void Provide(const std::type_info& interface, std::shared_ptr<void> implementation) {
  auto& registry = engine::AppState<Registry>();
  const std::lock_guard lock(registry.mutex);
  // A replaced entry stays in the list, since pointers that Find gave out earlier own nothing.
  registry.entries.push_back({interface, std::move(implementation)});
}

void* Find(const std::type_info& interface) {
  auto& registry = engine::AppState<Registry>();
  const std::lock_guard lock(registry.mutex);
  for (const auto& entry : registry.entries | std::views::reverse) {
    // This pointer was a shared_ptr<Interface> before it became void, which makes the cast back in
    // the Find template valid.
    if (entry.interface == interface) return entry.implementation.get();
  }
  return nullptr;
}

void ThrowNotProvided(const std::type_info& interface) {
  throw std::logic_error("The host provides no " + engine::FullTypeName(interface));
}

}  // namespace platform::detail
