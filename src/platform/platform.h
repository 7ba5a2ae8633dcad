#pragma once

#include <memory>
#include <typeinfo>

/// The running app's platform interfaces. The host provides each one before the first scene loads;
/// they live until the app shuts down. Looking one up is safe from any thread.
namespace platform {

namespace detail {
void Provide(const std::type_info& interface, std::shared_ptr<void> implementation);
void* Find(const std::type_info& interface);
[[noreturn]] void ThrowNotProvided(const std::type_info& interface);
}  // namespace detail

/// Makes `implementation` the app's `Interface`. One that it replaces stays alive until shutdown.
template <class Interface>
void Provide(std::shared_ptr<Interface> implementation) {
  detail::Provide(typeid(Interface), std::move(implementation));
}

/// The app's `Interface`, or null when the host provides none.
template <class Interface>
Interface* Find() {
  return static_cast<Interface*>(detail::Find(typeid(Interface)));
}

/// The app's `Interface`. Throws std::logic_error when the host provides none.
template <class Interface>
Interface& Get() {
  Interface* found = Find<Interface>();
  if (!found) detail::ThrowNotProvided(typeid(Interface));
  return *found;
}

}  // namespace platform
