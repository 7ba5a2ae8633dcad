/*
 * Gathers small helpers for random draws, time texts and the log switch, which share no state
 * apart from the random source that rng keeps in the app state.
 */
#include "game_services/common/utility.h"

#include <stdexcept>

#include <fmt/format.h>

#include "engine/core/app_state.h"
#include "engine/core/debug.h"
#include "engine/render/renderers/mesh_renderer.h"
#include "engine/scene/game_object.h"

namespace game::Generic::Utility {

using namespace engine;

RandomSource& rng() {
  struct Shuffler {
    RandomSource source{Random::Next()};
  };
  return AppState<Shuffler>().source;
}

int GetRandomNumberExcludingPerticualrIndex(int min, int max, int excluded) {
  // With min 3, max 4 and excluded 3, the loop below would draw 3 forever.
  if (min == excluded && max <= min + 1) throw std::invalid_argument("No other number to draw");
  for (;;) {
    const int number = Random::Range(min, max);
    if (number != excluded) return number;
  }
}

// With 11 vertices to a row, index 10 ends the first row and 110 starts the last. Two independent
// fractions of those edges, added to corner 0, give the point; at() throws for a smaller mesh.
Vec3 GetRandomPointOnPlane(const MeshRenderer& plane) {
  constexpr int kEndOfFirstRow = 10;
  constexpr int kStartOfLastRow = 110;
  const auto corner = [&](int vertex) {
    return plane.Owner().TransformPoint(plane.GetMesh()->Vertices().at(vertex).position);
  };
  const Vec3 along = (corner(kEndOfFirstRow) - corner(0)) * Random::Value();
  const Vec3 across = (corner(kStartOfLastRow) - corner(0)) * Random::Value();
  return corner(0) + along + across;
}

// Drops the fraction, so 125.9 gives "02:05". Minutes do not roll over into hours: 3600 gives
// "60:00".
std::string FormatTime(float seconds, int returnType) {
  const int whole = static_cast<int>(seconds);
  return returnType != 0 ? fmt::format("{:02}", whole % 60)
                         : fmt::format("{:02}:{:02}", whole / 60, whole % 60);
}

void Enable_Disable_Debug(bool enabled) { Debug::SetEnabled(enabled); }

}  // namespace game::Generic::Utility
