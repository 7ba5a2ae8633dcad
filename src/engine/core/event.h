#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "engine/core/lifetime.h"

namespace engine {

using Action = std::function<void()>;

enum class SubscriptionId : std::uint64_t { None };

/// The part of Event that doesn't depend on the arguments.
class EventBase {
 public:
  EventBase() = default;
  EventBase(const EventBase&) = delete;
  EventBase& operator=(const EventBase&) = delete;

  void Remove(SubscriptionId id);
  /// Removes every subscription of this owner.
  void Remove(const Lifetime& owner);
  void Clear();
  bool HasSubscribers() const;

 protected:
  /// The bytes of a pointer to a member function; all zero for any other handler.
  using MethodKey = std::array<std::byte, 2 * sizeof(void*)>;

  struct Slot {
    SubscriptionId id;
    Lifetime::Token owner;
    MethodKey method;
    std::shared_ptr<const void> handler;
    std::atomic<bool> removed{false};
  };
  using Slots = std::vector<std::shared_ptr<Slot>>;

  template <class Method>
  static MethodKey KeyOf(Method method) {
    static_assert(sizeof(Method) == sizeof(MethodKey));
    MethodKey key;
    std::memcpy(key.data(), &method, sizeof key);
    return key;
  }

  SubscriptionId AddSlot(const Lifetime& owner, MethodKey method,
                         std::shared_ptr<const void> handler);
  void RemoveMethod(const Lifetime& owner, MethodKey method);
  std::shared_ptr<const Slots> Snapshot() const;

 private:
  void Rewrite(const std::function<bool(const Slot&)>& drop, std::shared_ptr<Slot> added = nullptr);

  mutable std::mutex mutex_;
  std::shared_ptr<const Slots> slots_;
};

/// A list of handlers, called in the order they were added, on the thread that raises it. The list
/// is copied on write: it may be changed, or destroyed, while it is raised and from any thread. A
/// handler added during a raise waits for the next; one removed during it is not called any more.
/// An exception from a handler reaches whoever raised the event.
template <class... Args>
class Event : public EventBase {
 public:
  using Handler = std::function<void(Args...)>;
  using EventBase::Remove;

  /// The subscription ends with its owner.
  SubscriptionId Add(const Lifetime& owner, Handler handler) {
    return AddSlot(owner, {}, std::make_shared<const Handler>(std::move(handler)));
  }

  /// Subscribes a method of the owner, once however often it is added.
  template <class Owner, class Class, class Result, class... Params>
  SubscriptionId Add(Owner& owner, Result (Class::*method)(Params...)) {
    Remove(owner, method);
    return AddSlot(owner, KeyOf(method),
                   std::make_shared<const Handler>(
                       [&owner, method](Args... args) { (owner.*method)(args...); }));
  }

  template <class Class, class Result, class... Params>
  void Remove(const Lifetime& owner, Result (Class::*method)(Params...)) {
    RemoveMethod(owner, KeyOf(method));
  }

  void Raise(Args... args) const {
    const auto slots = Snapshot();
    if (!slots) return;
    for (const auto& slot : *slots) {
      const Lifetime::Pin pin(slot->owner);
      if (pin && !slot->removed) (*static_cast<const Handler*>(slot->handler.get()))(args...);
    }
  }
};

}  // namespace engine
