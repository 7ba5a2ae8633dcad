#pragma once

#include <string>
#include <vector>

#include "engine/core/math.h"

namespace Tenvora::Brevio {

enum class ScreenCorner { TopLeft, BottomLeft, TopRight, BottomRight, None };

/// The corner that holds a point. A corner is `cornerSize` of the screen's width and height.
ScreenCorner CornerAt(engine::Vec2 point, engine::Vec2 screenSize, float cornerSize);

/// The corners of an access code such as "TL;BR;TR", in either letter case, with U for T and D for
/// B allowed. Throws std::invalid_argument for any other text.
std::vector<ScreenCorner> ParseCornerSequence(std::string text);

/// Recognises one drag that visits the screen's corners in a given order.
class CornerGesture {
 public:
  /// An empty sequence is never recognised.
  explicit CornerGesture(std::vector<ScreenCorner> sequence = {})
      : sequenceArray_(std::move(sequence)) {}

  /// A new drag begins.
  void Reset();
  /// Follows the drag; true when this step completes the sequence.
  bool Track(ScreenCorner corner);

 private:
  std::vector<ScreenCorner> sequenceArray_;
  std::vector<ScreenCorner> inputSequence_;
  ScreenCorner lastCorner_ = ScreenCorner::None;
};

}  // namespace Tenvora::Brevio
