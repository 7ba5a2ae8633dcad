/*
 * Measures the curve once, in short straight steps, and uses that table to turn a share of the
 * length into a place on the curve.
 */
#include "engine/tween/bezier_path.h"

#include <stdexcept>

namespace engine {
namespace {

constexpr size_t kPointsPerSegment = 4;
constexpr size_t kSamplesPerSegment = 16;

}  // namespace

BezierPath::BezierPath(std::vector<Vec3> points) : points_(std::move(points)) {
  if (points_.empty() || points_.size() % kPointsPerSegment != 0) {
    throw std::invalid_argument("A Bezier path needs its points in groups of four");
  }
  // Two segments make 32 samples and 33 distances, the first being 0.
  const size_t samples = points_.size() / kPointsPerSegment * kSamplesPerSegment;
  distances_.reserve(samples + 1);
  distances_.push_back(0);
  Vec3 previous = points_.front();
  for (size_t i = 1; i <= samples; ++i) {
    const Vec3 point = Evaluate(static_cast<float>(i) / kSamplesPerSegment);
    distances_.push_back(distances_.back() + glm::distance(previous, point));
    previous = point;
  }
}

Vec3 BezierPath::PointAt(float t) const {
  const float distance = Clamp01(t) * Length();
  // The first sample strictly beyond the distance, so the divisor below is above zero. The 0 at
  // the front leaves a sample before it.
  const auto after = std::upper_bound(distances_.begin(), distances_.end(), distance);
  // Reached at the full length, and by a path of no length.
  if (after == distances_.end()) return points_.back();
  const auto before = after - 1;
  const float sample =
      static_cast<float>(before - distances_.begin()) + (distance - *before) / (*after - *before);
  return Evaluate(sample / kSamplesPerSegment);
}

Vec3 BezierPath::Evaluate(float place) const {
  // The end of the path, such as 2 for two segments, belongs to the last segment with t at 1.
  const size_t segment =
      std::min(static_cast<size_t>(place), points_.size() / kPointsPerSegment - 1);
  const Vec3* p = &points_[segment * kPointsPerSegment];
  const float t = place - static_cast<float>(segment);
  const float s = 1 - t;
  return s * s * s * p[0] + 3 * s * s * t * p[1] + 3 * s * t * t * p[2] + t * t * t * p[3];
}

}  // namespace engine
