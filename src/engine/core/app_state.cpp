/*
 * Makes each state once and records it in a list that shutdown empties from the back. A state that
 * another's constructor asks for is recorded first, so it is destroyed later and the other's
 * destructor can still use it.
 */
#include "engine/core/app_state.h"

#include <mutex>
#include <vector>

namespace engine {
namespace {

struct Entry {
  detail::StateSlot* slot;
  void (*destroy)(void*);
};

struct Registry {
  // Recursive, because one state's constructor may ask for another.
  std::recursive_mutex mutex;
  std::vector<Entry> entries;
};

Registry& TheRegistry() {
  static Registry registry;
  return registry;
}

}  // namespace

void* detail::CreateState(StateSlot& slot, void* (*create)(), void (*destroy)(void*)) {
  Registry& registry = TheRegistry();
  const std::scoped_lock lock(registry.mutex);
  // Another thread may have made it while this one waited for the lock.
  if (!slot.load()) {
    slot.store(create());
    registry.entries.push_back({&slot, destroy});
  }
  return slot.load();
}

void DestroyAppState() {
  Registry& registry = TheRegistry();
  std::unique_lock lock(registry.mutex);
  while (!registry.entries.empty()) {
    const Entry entry = registry.entries.back();
    registry.entries.pop_back();
    lock.unlock();
    // The slot is cleared only afterwards, so that AppState still finds this state during its
    // destructor. A state first made in there joins the list and goes in a later round.
    entry.destroy(entry.slot->load());
    entry.slot->store(nullptr);
    lock.lock();
  }
}

}  // namespace engine
