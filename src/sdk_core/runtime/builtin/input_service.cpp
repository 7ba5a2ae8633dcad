/*
 * Creates one object that survives scene changes and carries the event system, if the
 * configuration asks for it, and destroys that object when the service shuts down.
 */
#include "sdk_core/runtime/builtin/input_service.h"

#include "engine/scene/game_object.h"
#include "engine/ui/events/event_system.h"
#include "sdk_core/runtime/container/core.h"

namespace Halvex::Input {

void InputConfig::ListFields(FieldList& fields) {
  fields.Add("createEventSystem", createEventSystem);
  ConfigNode::ListFields(fields);
}

void InputService::OnInitialize() {
  const auto config = Core::Config().GetDeserializedPropertyTree<InputConfig>(InputConfig::kKey);
  if (!config->createEventSystem) return;
  engine::GameObject& object = engine::GameObject::Create("Event System");
  object.KeepAcrossScenes();
  eventSystem_ = object.Add<engine::EventSystem>();
}

void InputService::OnDeinitialize() {
  // The handle stays empty when createEventSystem was false, so there is nothing to destroy.
  if (eventSystem_) eventSystem_->Owner().Destroy();
}

}  // namespace Halvex::Input
