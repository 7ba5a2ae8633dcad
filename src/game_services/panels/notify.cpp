/*
 * Sets the message, then starts the rise and the delayed destruction together; the rise takes 0.8
 * s, which leaves the toast still for the last 0.2 s.
 */
#include "game_services/panels/notify.h"

#include "engine/tween/tween.h"
#include "engine/ui/graphics/text.h"

namespace game {
namespace {

constexpr float kFinalHeight = 300;
constexpr float kRiseSeconds = 0.8f;
constexpr float kLifeSeconds = 1;

}  // namespace

void Notify::EnableText(const std::string& value) {
  notifyMsg_normaltext->text = value;
  engine::Tween::MoveLocalY(Owner(), kFinalHeight, kRiseSeconds);
  Owner().Destroy(kLifeSeconds);
}

}  // namespace game
