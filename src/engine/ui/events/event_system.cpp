/*
 * Tracks the woken event systems, oldest first, in state shared across the app. Both queries read
 * a filtered copy of that list, so a disabled system stays in it and still counts.
 */
#include "engine/ui/events/event_system.h"

#include <algorithm>

#include "engine/core/app_state.h"
#include "engine/scene/game_object.h"

namespace engine {
namespace {

struct Systems {
  std::vector<EventSystem*> woken;
};

std::vector<EventSystem*> Present() {
  std::vector<EventSystem*> systems = AppState<Systems>().woken;
  std::erase_if(systems, [](const EventSystem* system) {
    return !system->IsAlive() || !system->Owner().ActiveInHierarchy();
  });
  return systems;
}

}  // namespace

EventSystem* EventSystem::Current() {
  const std::vector<EventSystem*> systems = Present();
  return systems.empty() ? nullptr : systems.front();
}

bool EventSystem::AcceptsInput() {
  const std::vector<EventSystem*> systems = Present();
  // all_of holds for an empty list, so the first test is what refuses input when no system is
  // present.
  return !systems.empty() && std::ranges::all_of(systems, &EventSystem::Enabled);
}

void EventSystem::OnWake() { AppState<Systems>().woken.push_back(this); }

void EventSystem::OnDestroy() { std::erase(AppState<Systems>().woken, this); }

}  // namespace engine
