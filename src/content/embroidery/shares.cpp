/*
 * Splits the points of one colour into consecutive shares. ShareOut first lays that colour's rows
 * end to end on a single count of points, noting where rows and shapes end. It then walks the
 * shares in order, asks Nearest for a natural cut close to each even one, and turns the stretch
 * between two cuts back into ranges within rows.
 */
#include "content/embroidery/shares.h"

#include <algorithm>
#include <cmath>

namespace content {
namespace {

// How far a cut may move, as a fraction of a share. Under a half, so no share can vanish.
constexpr float kReachOfShapeEnd = 0.3f;
constexpr float kReachOfRowEnd = 0.12f;

// `ends` must not be empty, since the minimum of nothing is undefined.
std::optional<int> Nearest(const std::vector<int>& ends, float to, float reach) {
  const auto distance = [to](int end) { return std::abs(static_cast<float>(end) - to); };
  const int nearest = std::ranges::min(ends, {}, distance);
  return distance(nearest) <= reach ? std::optional(nearest) : std::nullopt;
}

}  // namespace

std::vector<std::vector<RowShare>> ShareOut(const std::vector<StitchRow>& rows,
                                            engine::Color colour, int count) {
  std::vector<int> own, rowEnds, shapeEnds;
  int total = 0;
  for (int row = 0; row < std::ssize(rows); ++row) {
    if (rows[row].colour != colour) continue;
    own.push_back(row);
    rowEnds.push_back(total += rows[row].PointCount());
    if (row + 1 == std::ssize(rows) || rows[row + 1].shape != rows[row].shape) {
      shapeEnds.push_back(total);
    }
  }

  const float length = static_cast<float>(total) / static_cast<float>(count);
  std::vector<std::vector<RowShare>> shares(count);
  int from = 0;
  for (int share = 0; share < count; ++share) {
    const float even = length * static_cast<float>(share + 1);
    // With 100 points in 4 shares, the first even cut is 25. A shape end at 31 is within 7.5 and
    // wins; a row end must be within 3, otherwise the cut stays at 25.
    const int to =
        Nearest(shapeEnds, even, length * kReachOfShapeEnd)
            .value_or(
                Nearest(rowEnds, even, length * kReachOfRowEnd).value_or(static_cast<int>(even)));
    for (std::size_t i = 0; i < own.size(); ++i) {
      const int start = rowEnds[i] - rows[own[i]].PointCount();
      const RowShare part{own[i], std::max(from, start) - start, std::min(to, rowEnds[i]) - start};
      if (part.from < part.to) shares[share].push_back(part);
    }
    from = to;
  }
  return shares;
}

}  // namespace content
