#pragma once

#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <utility>

#include "engine/core/main_thread.h"
#include "platform/java/java.h"

namespace platform {

/// A Java class or object whose members are C++ functions and values. Safe from any thread; a
/// method runs on the thread that calls it.
class JavaMembers : public JavaPeer, public std::enable_shared_from_this<JavaMembers> {
 public:
  explicit JavaMembers(std::string className) : className_(std::move(className)) {}

  /// Adds a method, or an overload of one, that takes the types of `body`'s parameters.
  template <class Body>
  JavaMembers& Method(std::string_view name, Body body) {
    return AddTyped(name, std::function(std::move(body)));
  }

  /// Adds methods that take any arguments and do nothing.
  JavaMembers& Accept(std::initializer_list<std::string_view> names);

  JavaMembers& SetField(std::string_view name, JavaValue value);

  /// A reference to this, which must be owned by a std::shared_ptr.
  JavaObject Reference() { return JavaObject(shared_from_this()); }

  const std::string& ClassName() const override { return className_; }
  JavaValue Invoke(std::string_view method, JavaArguments arguments) override;
  JavaValue Field(std::string_view name) const override;

 protected:
  /// Called when a method has been found, before it runs.
  virtual void OnInvoke(std::string_view /*method*/, JavaArguments /*arguments*/) {}

 private:
  struct Overload {
    bool (*accepts)(JavaArguments);
    std::function<JavaValue(JavaArguments)> run;
  };

  template <class Result, class... Params>
  JavaMembers& AddTyped(std::string_view name, std::function<Result(Params...)> body) {
    return [&]<std::size_t... I>(std::index_sequence<I...>) -> JavaMembers& {
      const auto accepts = [](JavaArguments given) {
        return given.size() == sizeof...(I) && (given[I].Is<std::decay_t<Params>>() && ...);
      };
      auto run = [body = std::move(body)]([[maybe_unused]] JavaArguments given) -> JavaValue {
        if constexpr (std::is_void_v<Result>) {
          body(given[I].As<std::decay_t<Params>>()...);
          return {};
        } else {
          return body(given[I].As<std::decay_t<Params>>()...);
        }
      };
      return Add(name, {accepts, std::move(run)});
    }(std::index_sequence_for<Params...>{});
  }

  JavaMembers& Add(std::string_view name, Overload overload);
  const Overload& Resolve(std::string_view method, JavaArguments arguments) const;

  const std::string className_;
  mutable std::mutex mutex_;
  std::multimap<std::string, Overload, std::less<>> methods_;
  std::map<std::string, JavaValue, std::less<>> fields_;
};

/// A listener that implements a Java interface. The platform calls it on a thread of its own, and
/// may keep it for longer than its maker lives.
///
///     JavaProxy("com.example.Listener").On("Done", [](std::string id, bool ok) { ... })
class JavaProxy : public JavaObject {
 public:
  explicit JavaProxy(std::string interfaceName)
      : JavaObject(std::make_shared<JavaMembers>(std::move(interfaceName))) {}

  template <class Body>
  JavaProxy& On(std::string_view method, Body body) {
    static_cast<JavaMembers&>(Peer()).Method(method, std::move(body));
    return *this;
  }

  /// A method whose body runs on the main thread, at the start of the next frame, unless the owner
  /// has ended by then.
  template <class Body>
  JavaProxy& OnMainThread(std::string_view method, const engine::Lifetime& owner, Body body) {
    return On(method, HandedOver(owner.Watch(), std::function(std::move(body))));
  }

 private:
  template <class... Params>
  static auto HandedOver(engine::Lifetime::Token owner, std::function<void(Params...)> body) {
    return [owner, body](std::decay_t<Params>... arguments) {
      engine::MainThread::Post([=] {
        if (owner.IsAlive()) body(arguments...);
      });
    };
  }
};

}  // namespace platform
