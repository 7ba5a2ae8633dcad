#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended };

struct Touch {
  int fingerId = 0;
  TouchPhase phase = TouchPhase::Began;
  /// In pixels from the bottom left of the screen.
  Vec2 position{0};
  /// The movement since the last frame.
  Vec2 delta{0};
};

/// The fingers and the keyboard, as they are during this frame. Main thread only.
class Input {
 public:
  /// Oldest first. A lifted finger is listed one last time, as Ended.
  static const std::vector<Touch>& Touches();
  static int TouchCount() { return static_cast<int>(Touches().size()); }

  /// The pointer is the oldest finger; it stays where that was lifted.
  static Vec2 PointerPosition();
  static bool PointerPressed();
  static bool PointerHeld();

  /// UTF-8 typed since the last frame, with '\b' for backspace and '\n' for return.
  static const std::string& TypedText();

  /// For the host: a finger comes down or moves, or is lifted. A touch shorter than a frame is
  /// spread over two, so that none is lost.
  static void PlaceFinger(int fingerId, Vec2 position);
  static void LiftFinger(int fingerId);
  static void Type(std::string_view text);

  /// For the engine.
  static void BeginFrame();
};

}  // namespace engine
