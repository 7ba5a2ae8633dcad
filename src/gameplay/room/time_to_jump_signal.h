#pragma once

#include "engine/timeline/signals.h"

namespace game {

/// A marker that asks for a jump within its timeline.
struct TimeToJumpSignal : engine::SignalEmitter {
  float timeValue = 0;
};

class TimeToJumpSignalEventReceiver : public engine::Component,
                                      public engine::INotificationReceiver {
 public:
  engine::Event<const TimeToJumpSignal&> onTriggered;

  void OnNotify(engine::Director&, const engine::SignalEmitter& notification,
                engine::GameObject&) override {
    if (auto* jump = dynamic_cast<const TimeToJumpSignal*>(&notification)) onTriggered.Raise(*jump);
  }
};

}  // namespace game
