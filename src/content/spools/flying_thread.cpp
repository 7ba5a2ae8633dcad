#include "content/spools/flying_thread.h"

#include <cmath>

#include "content/spools/yarn.h"
#include "gameplay/sorting/thread_loose.h"

namespace content {

using namespace engine;

namespace {

constexpr int kPieces = 28;
constexpr float kWidth = 0.125f;
/// As long as a turn of a winding, so that the plies are as close together.
constexpr float kTurnLength = 2 * kPi * kWindingRadius;
/// How high the way arches over the spools between, for each unit that it goes across.
constexpr float kRise = 0.3f;
/// The most that it rises, whip and all, above the line between its ends: the top row of spools
/// stands this close under the bar along the top of the screen. It passes in front of the spools
/// between, so it needs no more to clear them.
constexpr float kHighestRise = 0.6f;
/// The most that the way itself arches, which leaves the whip room to be seen.
constexpr float kHighestArch = 0.45f;
/// How far the way comes out towards the viewer: further than any spool reaches in front of its
/// place, so that it passes before the spools between instead of through them.
constexpr float kLeanOut = 2;
/// In lengths of the thread, at full blend weight.
constexpr float kWhip = 0.9f;

/// Its shape depends on where its ends are, so it is made afresh for each picture.
class StrandRenderer : public BlendShapeRenderer {
 public:
  Handle<GameObject> start;
  Handle<GameObject> end;

  void Submit(DrawList& list, const Material& material) const override {
    if (!start || !end || start->Position() == end->Position()) return;
    const Shape shape = ShapeNow(list.View().rotation * -kForward);
    Geometry& ribbon = list.Batch(material);
    const Color color = material.GetColor();
    const auto edge = [&](int piece, float side, float length) {
      const float t = 1.0f * piece / kPieces;
      const Vec3 along =
          PointAt(shape, std::min(t + 0.01f, 1.0f)) - PointAt(shape, std::max(t - 0.01f, 0.0f));
      const Vec3 across = glm::normalize(glm::cross(along, shape.toViewer) + Vec3(0, 1e-9f, 0));
      // The shader's strands climb one width to a turn; a loose strand must not.
      const float turns = length / kTurnLength;
      return Vertex{PointAt(shape, t) + across * ((side - 0.5f) * kWidth),
                    shape.toViewer,
                    {turns, glm::mix(0.04f, 0.96f, side) - turns},
                    color};
    };
    float length = 0;
    for (int piece = 0; piece < kPieces; ++piece) {
      const float next = length + glm::distance(PointAt(shape, 1.0f * piece / kPieces),
                                                PointAt(shape, (piece + 1.0f) / kPieces));
      ribbon.AddQuad(edge(piece, 0, length), edge(piece, 1, length), edge(piece + 1, 1, next),
                     edge(piece + 1, 0, next));
      length = next;
    }
  }

 private:
  using Way = game::ThreadLoose::Way;

  /// The part of the way that lies between the two ends now, and how far it bends beyond it.
  struct Shape {
    Way way;
    float first;
    float last;
    Vec3 toViewer;
    Vec3 bend;
  };

  Shape ShapeNow(Vec3 toViewer) const {
    // Without a flight, as when it is shown alone, the way runs from one end to the other.
    const game::ThreadLoose* flight = Owner().Get<game::ThreadLoose>();
    const Way way = flight && flight->way.from != flight->way.to
                        ? flight->way
                        : Way{start->Position(), end->Position()};
    Shape shape{way, Along(way, start->Position()), Along(way, end->Position()), toViewer, {}};
    // It whips up and out, never sideways into the stack beside.
    const float reach = glm::distance(OnTheWay(shape, shape.first), OnTheWay(shape, shape.last));
    const Vec3 lift = glm::normalize(kUp * Across(way, toViewer) + toViewer);
    shape.bend = lift * (kWhip * BlendShapeWeight(0) / kFullWeight * reach);
    const float headroom = kHighestRise - Rise(way, toViewer);
    shape.bend -= kUp * std::max(glm::dot(shape.bend, kUp) - headroom, 0.0f);
    return shape;
  }

  /// How far an end has come along the way, from 0 to 1.
  static float Along(const Way& way, Vec3 point) {
    const Vec3 span = way.to - way.from;
    return std::clamp(glm::dot(point - way.from, span) / glm::dot(span, span), 0.0f, 1.0f);
  }

  /// The share of the way's length that goes across the screen, and not up or down it.
  static float Across(const Way& way, Vec3 toViewer) {
    const Vec3 span = way.to - way.from;
    const Vec3 flat = span - toViewer * glm::dot(span, toViewer);
    return glm::length(flat - kUp * glm::dot(flat, kUp)) / std::max(glm::length(span), 1e-6f);
  }

  /// How high the middle of the way arches up: as far as it goes across, up to a ceiling.
  static float Rise(const Way& way, Vec3 toViewer) {
    return std::min(kRise * Across(way, toViewer) * glm::distance(way.from, way.to), kHighestArch);
  }

  /// The way arches up, and comes out towards the viewer steeply at either end, to have left the
  /// spool that it starts from before it reaches the next one.
  static Vec3 OnTheWay(const Shape& shape, float along) {
    const Vec3 span = shape.way.to - shape.way.from;
    const float arch = 4 * along * (1 - along);
    const float out = std::sqrt(std::max(std::sin(kPi * along), 0.0f));
    return shape.way.from + span * along + kUp * (Rise(shape.way, shape.toViewer) * arch) +
           shape.toViewer * (kLeanOut * out);
  }

  /// At t from 0 (the start) to 1 (the end).
  static Vec3 PointAt(const Shape& shape, float t) {
    return OnTheWay(shape, glm::mix(shape.first, shape.last, t)) + shape.bend * (4 * t * (1 - t));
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
