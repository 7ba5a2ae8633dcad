#include "content/spools/flying_thread.h"

#include <cmath>

#include "content/spools/yarn.h"

namespace content {

using namespace engine;

namespace {

constexpr int kPieces = 28;
constexpr float kWidth = 0.125f;
/// As long as a turn of a winding, so that the plies are as close together.
constexpr float kTurnLength = 2 * kPi * kWindingRadius;
/// Each in lengths of the thread; the last at full blend weight.
constexpr float kArc = 0.16f;
constexpr float kLeanOut = 0.45f;
constexpr float kWhip = 0.9f;

/// Its shape depends on where its ends are, so it is made afresh for each picture.
class StrandRenderer : public BlendShapeRenderer {
 public:
  Handle<GameObject> start;
  Handle<GameObject> end;

  void Submit(DrawList& list, const Material& material) const override {
    if (!start || !end || start->Position() == end->Position()) return;
    const Vec3 toViewer = list.View().rotation * -kForward;
    Geometry& ribbon = list.Batch(material);
    const Color color = material.GetColor();
    const auto edge = [&](int piece, float side, float length) {
      const float t = 1.0f * piece / kPieces;
      const Vec3 along = PointAt(std::min(t + 0.01f, 1.0f), toViewer) -
                         PointAt(std::max(t - 0.01f, 0.0f), toViewer);
      const Vec3 across = glm::normalize(glm::cross(along, toViewer) + Vec3(0, 1e-9f, 0));
      // The shader's strands climb one width to a turn; a loose strand must not.
      const float turns = length / kTurnLength;
      return Vertex{PointAt(t, toViewer) + across * ((side - 0.5f) * kWidth),
                    toViewer,
                    {turns, glm::mix(0.04f, 0.96f, side) - turns},
                    color};
    };
    float length = 0;
    for (int piece = 0; piece < kPieces; ++piece) {
      const float next = length + glm::distance(PointAt(1.0f * piece / kPieces, toViewer),
                                                PointAt((piece + 1.0f) / kPieces, toViewer));
      ribbon.AddQuad(edge(piece, 0, length), edge(piece, 1, length), edge(piece + 1, 1, next),
                     edge(piece + 1, 0, next));
      length = next;
    }
  }

 private:
  /// It leans out towards the viewer, to pass in front of the spools in between.
  Vec3 PointAt(float t, Vec3 toViewer) const {
    const Vec3 from = start->Position();
    const Vec3 span = end->Position() - from;
    Vec3 side = glm::cross(span, toViewer);
    if (side.y < 0) side = -side;
    const float bow = 4 * t * (1 - t);
    const float whip =
        kWhip * BlendShapeWeight(0) / kFullWeight * (bow + 0.6f * std::sin(2 * kPi * t));
    return from + span * t + side * (kArc * bow + whip) +
           toViewer * (kLeanOut * glm::length(span) * bow);
  }
};

}  // namespace

FlyingThreadParts AddFlyingThreadParts(GameObject& root) {
  auto& strand = root.Add<StrandRenderer>();
  strand.start = root.AddChild("Start");
  strand.end = root.AddChild("End");
  strand.SetMaterial(YarnMaterial());
  return {strand.start.Get(), strand.end.Get(), &strand};
}

}  // namespace content
