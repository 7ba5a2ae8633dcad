/*
 * Keeps the subscriptions in a list that is not altered once stored: each change builds a new one
 * in Rewrite and swaps it in. A raise walks the list it got from Snapshot without holding the
 * lock. Old and new lists share their slots, so the removed flag also reaches a raise already
 * under way.
 */
#include "engine/core/event.h"

#include <algorithm>
#include <utility>

namespace engine {
namespace {

// One counter serves all events, so ids are unique across them. The first is 1, as 0 is None.
constinit std::atomic<std::uint64_t> lastSubscription{0};

}  // namespace

void EventBase::Remove(SubscriptionId id) {
  Rewrite([id](const Slot& slot) { return slot.id == id; });
}

void EventBase::Remove(const Lifetime& owner) {
  Rewrite([&](const Slot& slot) { return slot.owner == owner.Watch(); });
}

void EventBase::Clear() {
  Rewrite([](const Slot&) { return true; });
}

bool EventBase::HasSubscribers() const {
  const auto slots = Snapshot();
  // A dead owner's slot stays listed until the next Rewrite, so being listed is not enough.
  return slots && std::ranges::any_of(*slots, [](auto& slot) { return slot->owner.IsAlive(); });
}

SubscriptionId EventBase::AddSlot(const Lifetime& owner, MethodKey method,
                                  std::shared_ptr<const void> handler) {
  const SubscriptionId id{++lastSubscription};
  Rewrite([](const Slot&) { return false; },
          std::shared_ptr<Slot>(new Slot{id, owner.Watch(), method, std::move(handler)}));
  return id;
}

void EventBase::RemoveMethod(const Lifetime& owner, MethodKey method) {
  Rewrite([&](const Slot& slot) { return slot.owner == owner.Watch() && slot.method == method; });
}

std::shared_ptr<const EventBase::Slots> EventBase::Snapshot() const {
  const std::scoped_lock lock(mutex_);
  return slots_;
}

// `drop` runs under the lock, so it must not use this event. Slots of dead owners go at every
// call, whatever `drop` says.
void EventBase::Rewrite(const std::function<bool(const Slot&)>& drop, std::shared_ptr<Slot> added) {
  // Released after the lock: a handler's captures may use this event as they are destroyed.
  std::shared_ptr<const Slots> old;
  const std::scoped_lock lock(mutex_);
  auto next = std::make_shared<Slots>();
  if (slots_) {
    for (const auto& slot : *slots_) {
      if (drop(*slot) || !slot->owner.IsAlive()) {
        slot->removed = true;
      } else {
        next->push_back(slot);
      }
    }
  }
  if (added) next->push_back(std::move(added));
  old = std::exchange(slots_, std::move(next));
}

}  // namespace engine
