/*
 * Shows or hides the developers' objects by the number of fingers down, checked afresh in each
 * frame.
 */
#include "gameplay/input/dnd.h"

#include "engine/core/debug.h"
#include "engine/core/input.h"
#include "gameplay/input/debug_script.h"

namespace game {
namespace {

using namespace engine;

constexpr int kFingersToShow = 3;
constexpr int kFingersToHide = 4;

}  // namespace

void DND::OnStart() { Owner().KeepAcrossScenes(); }

void DND::OnUpdate() {
  const int fingers = Input::TouchCount();
  // Other counts leave the objects as they are, so three fingers needn't stay down for them to
  // remain shown.
  if (fingers != kFingersToShow && fingers != kFingersToHide) return;
  const DebugScript* script = GameObject::FindComponent<DebugScript>();
  if (!script) return;

  const bool show = fingers == kFingersToShow;
  Debug::Log(show ? "Enable UI" : "Disable UI");
  for (const Handle<GameObject>& object : script->objects) {
    if (object) object->SetActive(show);
  }
}

}  // namespace game
