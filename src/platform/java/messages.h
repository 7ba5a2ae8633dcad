#pragma once

#include <string>
#include <string_view>

namespace platform {

/// A component that the platform side can call by its object's name.
class MessageReceiver {
 public:
  /// Main thread. False when the component has no such method.
  virtual bool OnPlatformMessage(std::string_view method, const std::string& argument) = 0;

 protected:
  ~MessageReceiver() = default;
};

/// Calls `method` on the receivers of the active object of that name, at the start of the next
/// frame. A message that nobody takes is dropped with a warning. Safe from any thread.
void SendMessage(std::string objectName, std::string method, std::string argument = "");

}  // namespace platform
