#pragma once

#include <concepts>
#include <cstdint>
#include <stdexcept>
#include <typeinfo>

#include "engine/core/lifetime.h"

namespace engine {

/// A place in the table of objects, and which of its occupants is meant.
struct ObjectId {
  std::uint32_t index = 0;
  std::uint32_t generation = 0;

  bool IsValid() const;
  bool operator==(const ObjectId&) const = default;
};

/// Anything that a Handle can refer to. Main thread only.
class Object : public Lifetime {
 public:
  Object();
  virtual ~Object();

  ObjectId Id() const { return id_; }

 protected:
  /// Makes every handle to this object read as null, ahead of its memory being freed.
  void RevokeHandles();

 private:
  ObjectId id_;
};

class NullHandleError : public std::logic_error {
 public:
  explicit NullHandleError(const std::type_info& handleType);
};

/// A weak reference that reads as null once its target is destroyed. T may be incomplete where a
/// handle is only declared. Main thread only.
template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(std::nullptr_t) {}
  Handle(T* target) : target_(target), id_(target ? target->Id() : ObjectId{}) {}
  Handle(T& target) : Handle(&target) {}
  template <class Derived>
    requires(!std::same_as<Derived, T> && std::convertible_to<Derived*, T*>)
  Handle(const Handle<Derived>& other) : Handle(other.Get()) {}

  /// The target, or null. Don't keep the pointer beyond the frame.
  T* Get() const { return id_.IsValid() ? target_ : nullptr; }
  explicit operator bool() const { return id_.IsValid(); }

  /// Both throw NullHandleError when the handle is null.
  T* operator->() const { return &**this; }
  T& operator*() const {
    if (!id_.IsValid()) throw NullHandleError(typeid(Handle));
    return *target_;
  }

  bool operator==(const Handle& other) const { return Get() == other.Get(); }

 private:
  T* target_ = nullptr;
  ObjectId id_;
};

}  // namespace engine
