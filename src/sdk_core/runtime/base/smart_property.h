#pragma once

#include <any>
#include <memory>
#include <string>
#include <utility>

#include "engine/core/event.h"
#include "sdk_core/runtime/base/text.h"

namespace Halvex {

/// The untyped view of a SmartProperty.
class ISmartProperty {
 public:
  virtual ~ISmartProperty() = default;

  virtual std::any ValueAsObject() const = 0;
  virtual engine::Event<ISmartProperty&>& SmartPropertyValueChanged() = 0;
};

/// A value that tells its observers when it changes. Main thread only.
template <class T>
class SmartProperty : public ISmartProperty {
 public:
  explicit SmartProperty(T value = {}) : storedValue_(std::move(value)) {}

  const T& Value() const { return storedValue_; }
  /// Raises the three events when the value differs from the present one.
  void SetValue(T value) {
    if (value != storedValue_) RaiseChanged(ExchangeSilently(std::move(value)));
  }

  /// Sets the value without raising anything, and returns the previous one.
  T ExchangeSilently(T value) { return std::exchange(storedValue_, std::move(value)); }
  void RaiseChanged(const T& previous) {
    if (!events_) return;
    events_->valueChanged.Raise(storedValue_);
    events_->valueChangedFrom.Raise(storedValue_, previous);
    events_->propertyChanged.Raise(*this);
  }

  engine::Event<const T&>& ValueChanged() { return Observed().valueChanged; }
  /// Passes the new value, then the previous one.
  engine::Event<const T&, const T&>& ValueChangedFrom() { return Observed().valueChangedFrom; }
  engine::Event<ISmartProperty&>& SmartPropertyValueChanged() override {
    return Observed().propertyChanged;
  }

  std::any ValueAsObject() const override { return storedValue_; }
  operator const T&() const { return storedValue_; }
  std::string ToString() const { return ToText(storedValue_); }

 private:
  struct Events {
    engine::Event<const T&> valueChanged;
    engine::Event<const T&, const T&> valueChangedFrom;
    engine::Event<ISmartProperty&> propertyChanged;
  };

  // A parsed document holds a property for every scalar, and hardly any of them is observed.
  Events& Observed() {
    if (!events_) events_ = std::make_unique<Events>();
    return *events_;
  }

  T storedValue_;
  std::unique_ptr<Events> events_;
};

/// Anything that holds text properties by path.
class IPropertyContainer {
 public:
  virtual ~IPropertyContainer() = default;

  /// The property at the path, or null.
  virtual std::shared_ptr<SmartProperty<std::string>> FindProperty(std::string_view path) const = 0;
};

}  // namespace Halvex
