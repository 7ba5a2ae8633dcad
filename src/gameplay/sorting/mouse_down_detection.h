#pragma once

#include "gameplay/sorting/thread_roll.h"

namespace game {

/// Lets a press anywhere on the locked extra spool, whose collider it sits beside, take the offer.
class MouseDownDetection : public engine::Component {
 public:
  engine::Handle<ThreadRoll> roll;

 private:
  void OnWake() override {
    Owner().Get<engine::Collider>()->onPointerDown.Add(*this, [this] { roll->OnClickDetection(); });
  }
};

}  // namespace game
