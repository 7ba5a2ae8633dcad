#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <string>

#include "desktop/handset/call_journal.h"
#include "platform/java/java_members.h"

namespace desktop {

/// The Java classes of the desktop phone. Safe from any thread.
///
///     java.Define("com.example.Toaster")
///         .Accept({"warmUp"})
///         .Method("toast", [&](std::string bread, platform::JavaObject listener) {
///           thread.Post([=] { listener.Call("Done", bread); });
///         });
class JavaClasses final : public platform::JavaRuntime {
 public:
  explicit JavaClasses(CallJournal& journal) : journal_(journal) {}

  /// Adds a class whose calls are recorded in the journal. It replaces any class of that name.
  platform::JavaMembers& Define(const std::string& name);
  /// Adds a class whose calls are too plain to record, such as a container's.
  platform::JavaMembers& DefineUnrecorded(const std::string& name);
  /// Adds a recorded class that is its own one object, which its "getInstance" gives.
  platform::JavaMembers& DefineSingleton(const std::string& name);

  std::shared_ptr<platform::JavaPeer> FindClass(std::string_view name) const override;

 private:
  platform::JavaMembers& Add(std::shared_ptr<platform::JavaMembers> javaClass);

  CallJournal& journal_;
  mutable std::mutex mutex_;
  std::map<std::string, std::shared_ptr<platform::JavaMembers>, std::less<>> classes_;
};

/// A new object, without members yet, whose calls are not recorded.
std::shared_ptr<platform::JavaMembers> NewJavaObject(std::string className);

/// The listener that the app last gave to a stand-in. Safe from any thread.
class JavaListener {
 public:
  void Set(platform::JavaObject listener);

  /// Calls the listener on this thread. Nothing happens without one.
  template <class... Args>
  void Notify(std::string_view method, const Args&... arguments) const {
    if (const platform::JavaObject listener = Current()) listener.Call(method, arguments...);
  }

 private:
  platform::JavaObject Current() const;

  mutable std::mutex mutex_;
  platform::JavaObject listener_;
};

}  // namespace desktop
