#pragma once

#include "engine/core/handle.h"
#include "sdk_core/runtime/config/config_node.h"
#include "sdk_core/runtime/services/core_service.h"

namespace engine {
class EventSystem;
}

namespace Halvex::Input {

struct InputConfig : ConfigNode {
  static constexpr std::string_view kKey = "inputConfig";

  std::string_view Key() const override { return kKey; }
  void ListFields(FieldList& fields) override;

  bool createEventSystem = true;
};

class IInputService : public virtual ICoreService {
 public:
  /// The event system that this service made, or null.
  virtual engine::EventSystem* EventSystem() const = 0;
};

/// Keeps a persistent "Event System" object, through which touches and keys reach the UI.
class InputService : public CoreService, public IInputService {
 public:
  engine::EventSystem* EventSystem() const override { return eventSystem_.Get(); }

 protected:
  void OnInitialize() override;
  void OnDeinitialize() override;

 private:
  engine::Handle<engine::EventSystem> eventSystem_;
};

}  // namespace Halvex::Input
