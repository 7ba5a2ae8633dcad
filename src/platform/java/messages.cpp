/*
 * Carries calls addressed by object name from any thread to components in the scene. SendMessage
 * posts the work, and Dispatch then offers the message to each living receiver on the object.
 */
#include "platform/java/messages.h"

#include <fmt/format.h>

#include "engine/core/debug.h"
#include "engine/core/main_thread.h"
#include "engine/scene/game_object.h"

namespace platform {
namespace {

bool Dispatch(engine::GameObject& object, std::string_view method, const std::string& argument) {
  bool taken = false;
  // By index, because a receiver may add components.
  for (std::size_t i = 0; i < object.Components().size(); ++i) {
    engine::Component& component = *object.Components()[i];
    auto* receiver = dynamic_cast<MessageReceiver*>(&component);
    // The |= does not short-circuit, so receivers after the first taker still get the message.
    if (receiver && component.IsAlive()) taken |= receiver->OnPlatformMessage(method, argument);
  }
  return taken;
}

}  // namespace

void SendMessage(std::string objectName, std::string method, std::string argument) {
  // The strings are captured by value because the call has returned by the time this runs.
  engine::MainThread::Post([=] {
    engine::GameObject* object = engine::GameObject::Find(objectName);
    if (!object || !Dispatch(*object, method, argument)) {
      engine::Debug::LogWarning(
          fmt::format("Message {} to {} has no receiver.", method, objectName));
    }
  });
}

}  // namespace platform
