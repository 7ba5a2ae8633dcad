/*
 * Keeps the members of a Java class or object in two maps keyed by name, under one mutex. Invoke
 * picks the first overload that accepts the arguments, reports it to OnInvoke and then runs it.
 * The lock covers only the lookup, so a running body can call back into the same object.
 */
#include "platform/java/java_members.h"

#include <fmt/format.h>

namespace platform {

JavaMembers& JavaMembers::Accept(std::initializer_list<std::string_view> names) {
  for (const std::string_view name : names) {
    // Nothing added later under the same name is reached, because this overload accepts every
    // argument list.
    Add(name, {[](JavaArguments) { return true; }, [](JavaArguments) { return JavaValue(); }});
  }
  return *this;
}

JavaMembers& JavaMembers::SetField(std::string_view name, JavaValue value) {
  const std::lock_guard lock(mutex_);
  fields_[std::string(name)] = std::move(value);
  return *this;
}

JavaValue JavaMembers::Invoke(std::string_view method, JavaArguments arguments) {
  // A method may drop the last other reference to its own object.
  const auto self = weak_from_this().lock();
  const Overload& overload = Resolve(method, arguments);
  OnInvoke(method, arguments);
  return overload.run(arguments);
}

JavaValue JavaMembers::Field(std::string_view name) const {
  const std::lock_guard lock(mutex_);
  const auto found = fields_.find(name);
  if (found == fields_.end()) {
    throw JavaError(fmt::format("java.lang.NoSuchFieldError: {}.{}", className_, name));
  }
  // The copy is made before the lock is released, so a concurrent SetField cannot disturb it.
  return found->second;
}

JavaMembers& JavaMembers::Add(std::string_view name, Overload overload) {
  const std::lock_guard lock(mutex_);
  // Equal names keep their order of insertion, so the earlier of two matching overloads wins. A
  // null argument, for example, fits both a string and an object parameter.
  methods_.emplace(name, std::move(overload));
  return *this;
}

// Methods are never removed, so the result stays good after the lock is gone.
const JavaMembers::Overload& JavaMembers::Resolve(std::string_view method,
                                                  JavaArguments arguments) const {
  const std::lock_guard lock(mutex_);
  for (auto [at, end] = methods_.equal_range(method); at != end; ++at) {
    if (at->second.accepts(arguments)) return at->second;
  }
  throw JavaError(fmt::format("java.lang.NoSuchMethodError: {}.{} with {} such arguments",
                              className_, method, arguments.size()));
}

}  // namespace platform
