/*
 * Turns pointer positions into screen corners and matches the corners that one drag visits against
 * an access code. ParseCornerSequence supplies the sequence that a CornerGesture is built with.
 * Reset then begins each drag, and Track takes the corner that CornerAt finds for each step.
 */
#include "monetisation/facade/tester/corner_gesture.h"

#include <stdexcept>
#include <utility>

#include "sdk_core/runtime/base/text.h"

namespace Tenvora::Brevio {
namespace {

using enum ScreenCorner;

constexpr std::pair<std::string_view, ScreenCorner> kCodes[] = {
    {"TL;", TopLeft},    {"UL;", TopLeft},    {"TR;", TopRight},    {"UR;", TopRight},
    {"BL;", BottomLeft}, {"DL;", BottomLeft}, {"BR;", BottomRight}, {"DR;", BottomRight},
};
constexpr size_t kCodeLength = 3;

}  // namespace

ScreenCorner CornerAt(engine::Vec2 point, engine::Vec2 screenSize, float cornerSize) {
  const engine::Vec2 low = screenSize * cornerSize;
  const engine::Vec2 high = screenSize * (1 - cornerSize);
  const bool left = point.x <= low.x;
  const bool right = point.x >= high.x;
  const bool bottom = point.y <= low.y;
  const bool top = point.y >= high.y;
  if (left && top) return TopLeft;
  if (left && bottom) return BottomLeft;
  if (right && top) return TopRight;
  return right && bottom ? BottomRight : None;
}

std::vector<ScreenCorner> ParseCornerSequence(std::string text) {
  if (!text.ends_with(';')) text += ';';
  std::vector<ScreenCorner> corners;
  for (size_t at = 0; at < text.size(); ++at) {
    // Every code ends in its only semicolon, so matches can't overlap and the length check below
    // finds stray text: "TL;;BR;" has 7 characters, but its 2 matches cover 6.
    for (const auto& [code, corner] : kCodes) {
      if (Halvex::EqualsIgnoringCase(text.substr(at, kCodeLength), code)) corners.push_back(corner);
    }
  }
  if (corners.empty()) throw std::invalid_argument("Sequence is empty! You must enter a sequence!");
  if (corners.size() * kCodeLength != text.size()) {
    throw std::invalid_argument(
        "Sequence is invalid. Not possible to unlock screen with this sequence.");
  }
  return corners;
}

void CornerGesture::Reset() {
  inputSequence_.clear();
  lastCorner_ = None;
}

bool CornerGesture::Track(ScreenCorner corner) {
  // Staying in a corner counts once; leaving it for the middle and coming back counts again.
  if (corner == std::exchange(lastCorner_, corner) || corner == None) return false;
  inputSequence_.push_back(corner);
  // Only as many corners as the code has are kept, so a wrong start doesn't spoil the drag: TR,
  // TL, BR still completes TL, BR.
  if (inputSequence_.size() > sequenceArray_.size()) inputSequence_.erase(inputSequence_.begin());
  if (sequenceArray_.empty() || inputSequence_ != sequenceArray_) return false;
  inputSequence_.clear();
  return true;
}

}  // namespace Tenvora::Brevio
