/*
 * Holds the bridge's non-template parts, which turn null references and failed lookups into
 * JavaError.
 */
#include "platform/java/java.h"

#include <fmt/format.h>

#include "platform/platform.h"

namespace platform {

JavaPeer& JavaObject::Peer() const {
  if (!peer_) throw JavaError("java.lang.NullPointerException");
  return *peer_;
}

JavaClass::JavaClass(std::string_view name) {
  // Without a runtime, class_ stays null and ends in the same throw as an unknown name.
  if (const auto* runtime = Find<JavaRuntime>()) class_ = JavaObject(runtime->FindClass(name));
  if (!class_) throw JavaError(fmt::format("java.lang.ClassNotFoundException: {}", name));
}

JavaValue::JavaValue(JavaObject value) {
  // A null reference leaves the monostate in place, so null has a single form and IsNull needs to
  // test only that.
  if (value) value_ = std::move(value);
}

std::string JavaValue::ToString() const {
  return std::visit(
      []<class T>(const T& value) {
        if constexpr (std::is_same_v<T, std::monostate>) {
          return std::string();
        } else if constexpr (std::is_same_v<T, JavaObject>) {
          return value.template Call<std::string>("toString");
        } else {
          return fmt::format("{}", value);
        }
      },
      value_);
}

void JavaValue::ThrowWrongType() const {
  // Null gets here only for arithmetic types, because Is accepts it for the others.
  throw JavaError(IsNull() ? "java.lang.NullPointerException" : "java.lang.ClassCastException");
}

}  // namespace platform
