#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

/// The bridge to Java classes. Everything here is safe from any thread.
///
///     JavaObject locale = JavaClass("java.util.Locale").CallStatic<JavaObject>("getDefault");
///     std::string country = locale.Call<std::string>("getCountry");
namespace platform {

/// An unknown class, method or field, a value of the wrong type, a call on null, or an exception
/// thrown on the Java side.
class JavaError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class JavaValue;
using JavaArguments = std::span<const JavaValue>;

/// The far side of a reference: what a host implements for each class and object.
class JavaPeer {
 public:
  /// The method name under which a class's peer is asked for a new object.
  static constexpr std::string_view kConstructor = "<init>";

  virtual ~JavaPeer() = default;

  virtual const std::string& ClassName() const = 0;
  virtual JavaValue Invoke(std::string_view method, JavaArguments arguments) = 0;
  virtual JavaValue Field(std::string_view name) const = 0;
};

/// The host's class loader, provided as a platform interface.
class JavaRuntime {
 public:
  virtual ~JavaRuntime() = default;

  /// The class of that full name, or null.
  virtual std::shared_ptr<JavaPeer> FindClass(std::string_view name) const = 0;
};

/// A reference to a Java object, or null. The last copy to go releases the object.
class JavaObject {
 public:
  JavaObject() = default;
  explicit JavaObject(std::shared_ptr<JavaPeer> peer) : peer_(std::move(peer)) {}

  /// Calls the overload of `method` that takes these types. `Result` is as for JavaValue::As.
  template <class Result = void, class... Args>
  Result Call(std::string_view method, const Args&... arguments) const;

  /// Reads a field.
  template <class T>
  T Get(std::string_view field) const;

  explicit operator bool() const { return peer_ != nullptr; }
  /// Throws JavaError for null.
  JavaPeer& Peer() const;

 private:
  std::shared_ptr<JavaPeer> peer_;
};

/// A Java class, found by its full name.
class JavaClass {
 public:
  /// Throws JavaError when the app has no such class.
  explicit JavaClass(std::string_view name);

  template <class Result = void, class... Args>
  Result CallStatic(std::string_view method, const Args&... arguments) const {
    return class_.Call<Result>(method, arguments...);
  }

  template <class T>
  T GetStatic(std::string_view field) const {
    return class_.Get<T>(field);
  }

  /// Calls a constructor.
  template <class... Args>
  JavaObject New(const Args&... arguments) const {
    return class_.Call<JavaObject>(JavaPeer::kConstructor, arguments...);
  }

  /// The class itself, to pass as an argument.
  const JavaObject& Object() const { return class_; }

 private:
  JavaObject class_;
};

/// An argument or a result: null, a primitive, a string or a reference.
class JavaValue {
 public:
  using Variant = std::variant<std::monostate, bool, std::int32_t, std::int64_t, float, double,
                               std::string, JavaObject>;

  JavaValue() = default;
  JavaValue(std::monostate) {}
  JavaValue(bool value) : value_(value) {}
  JavaValue(std::int32_t value) : value_(value) {}
  JavaValue(std::int64_t value) : value_(value) {}
  JavaValue(float value) : value_(value) {}
  JavaValue(double value) : value_(value) {}
  JavaValue(std::string value) : value_(std::move(value)) {}
  JavaValue(std::string_view value) : value_(std::string(value)) {}
  JavaValue(const char* value) : value_(std::string(value)) {}
  JavaValue(JavaObject value);

  bool IsNull() const { return std::holds_alternative<std::monostate>(value_); }

  /// Whether As<T> would succeed.
  template <class T>
  bool Is() const {
    if constexpr (std::is_same_v<T, JavaValue>) {
      return true;
    } else {
      return std::holds_alternative<T>(value_) || (IsNull() && !std::is_arithmetic_v<T>);
    }
  }

  /// The value as one of the variant's types, or as a JavaValue. Null reads as the empty string or
  /// the null object; there is no other conversion, and a wrong type throws JavaError.
  template <class T>
  T As() const {
    if constexpr (std::is_same_v<T, JavaValue>) {
      return *this;
    } else {
      if (!Is<T>()) ThrowWrongType();
      return IsNull() ? T{} : std::get<T>(value_);
    }
  }

  /// What Java's `toString` gives; the empty string for null.
  std::string ToString() const;

  const Variant& Raw() const { return value_; }

 private:
  [[noreturn]] void ThrowWrongType() const;

  Variant value_;
};

template <class Result, class... Args>
Result JavaObject::Call(std::string_view method, const Args&... arguments) const {
  const std::vector<JavaValue> values{JavaValue(arguments)...};
  const JavaValue result = Peer().Invoke(method, values);
  if constexpr (!std::is_void_v<Result>) return result.As<Result>();
}

template <class T>
T JavaObject::Get(std::string_view field) const {
  return Peer().Field(field).As<T>();
}

}  // namespace platform
