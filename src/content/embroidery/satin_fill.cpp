/*
 * Fills an area with satin stitches: parallel threads at one angle, grouped into rows that bend
 * with the outline. Columns lays out the thread lines and finds where each runs inside a region,
 * always as spans in the same columns, so shape, clip and covers can be compared index by index.
 * Bands splits those spans into rows, RunsOf joins neighbouring pieces of a band, and RowOf turns
 * each run into two rails. The bands are set before the covers are cut away, so what hides a shape
 * doesn't shift its rows.
 */
#include "content/embroidery/satin_fill.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

using namespace engine;

namespace content {
namespace {

constexpr float kInfinity = std::numeric_limits<float>::infinity();
// The widest gap between threads; Columns narrows it to fit a whole number of gaps.
constexpr float kPitch = 2.5f;
constexpr float kRowHeight = 19;
// Up to this height a shape is crossed in one stitch.
constexpr float kLongestStitch = 30;
// A thread's end swells past the hole that the needle made.
constexpr float kEndInset = 0.9f;
constexpr float kSideInset = 1.2f;
// Pieces below this length are left unsewn.
constexpr float kShortestStitch = 1.2f;
// 0 keeps the rows straight; 1 would make them meet at the tips of the shape.
constexpr float kRowBend = 0.6f;
// Columns on either side that are averaged, so up to 15 in all.
constexpr int kBendSmoothing = 7;
// An edge that jumps by more than this between two threads starts a new row.
constexpr float kLargestStep = 11;
// Degrees added in turn by shape index, so consecutive shapes with the same best angle still
// differ in direction.
constexpr float kSlants[] = {-18, 18, 0};
constexpr float kDetailSize = 22;

struct Span {
  // Starts inside out, so the first value compared sets both ends.
  float from = kInfinity;
  float to = -kInfinity;
};
using Spans = std::vector<Span>;

/// Axes in which every thread is upright: x counts across the threads, y runs along them.
class Grain {
 public:
  explicit Grain(float angle)
      : cos_(std::cos(glm::radians(angle))), sin_(std::sin(glm::radians(angle))) {}

  float X(const Vec2& point) const { return point.x * cos_ + point.y * sin_; }
  float Y(const Vec2& point) const { return point.y * cos_ - point.x * sin_; }
  // Undoes X and Y. At 90 degrees the point 3, 5 has X = 5 and Y = -3, and Point(5, -3) gives 3, 5
  // back.
  Vec2 Point(float x, float y) const { return {x * cos_ - y * sin_, x * sin_ + y * cos_}; }

  // Looking at the corners is enough, since straight edges can't reach beyond them.
  Span Extent(const Region& region, float (Grain::*axis)(const Vec2&) const) const {
    Span extent;
    for (const Polyline& contour : region.contours) {
      for (const Vec2& point : contour) {
        const float value = (this->*axis)(point);
        if (value < extent.from) extent.from = value;
        if (value > extent.to) extent.to = value;
      }
    }
    return extent;
  }

 private:
  float cos_;
  float sin_;
};

/// The parallel lines that the threads of one shape lie on.
class Columns {
 public:
  Columns(const Region& region, Grain grain) : grain_(grain) {
    const Span extent = grain.Extent(region, &Grain::X);
    // The lower bound gives even a sliver two columns, so the pitch never divides by zero.
    const float width = std::max(extent.to - extent.from - 2 * kSideInset, 1.0f);
    // An extent of 100 leaves a width of 97.6, which takes 40 gaps and so 41 columns, 2.44 apart.
    count_ = static_cast<int>(std::ceil(width / kPitch)) + 1;
    pitch_ = width / static_cast<float>(count_ - 1);
    first_ = (extent.from + extent.to - width) / 2;
  }

  int Count() const { return count_; }
  Vec2 Point(int column, float y) const { return grain_.Point(X(column), y); }

  /// For each column, where it runs inside the region.
  std::vector<Spans> Inside(const Region& region) const {
    std::vector<std::vector<float>> crossings(count_);
    for (const Polyline& contour : region.contours) {
      const Vec2* previous = &contour.back();
      // Pairs each point with the one before it, starting from the last, so the contour is closed.
      for (const Vec2& point : contour) Cross(*std::exchange(previous, &point), point, crossings);
    }
    std::vector<Spans> spans(count_);
    for (int column = 0; column < count_; ++column) {
      std::vector<float>& ys = crossings[column];
      std::sort(ys.begin(), ys.end());
      for (std::size_t i = 1; i < ys.size(); i += 2) spans[column].push_back({ys[i - 1], ys[i]});
    }
    return spans;
  }

 private:
  float X(int column) const { return first_ + pitch_ * static_cast<float>(column); }
  int FirstColumnFrom(float x) const {
    // May return `count_`, which is no column but serves as the end of a range.
    return std::clamp(static_cast<int>(std::ceil((x - first_) / pitch_)), 0, count_);
  }

  void Cross(const Vec2& a, const Vec2& b, std::vector<std::vector<float>>& crossings) const {
    const float ax = grain_.X(a), bx = grain_.X(b);
    const int end = FirstColumnFrom(std::max(ax, bx));
    // The range leaves out its far end, so edges that meet on a column don't both cross it. An
    // edge parallel to the threads gets an empty range, which keeps the division below from
    // meeting a zero.
    for (int column = FirstColumnFrom(std::min(ax, bx)); column < end; ++column) {
      const float t = Clamp01((X(column) - ax) / (bx - ax));
      crossings[column].push_back(grain_.Y(a) + (grain_.Y(b) - grain_.Y(a)) * t);
    }
  }

  Grain grain_;
  int count_;
  float first_;
  float pitch_;
};

Spans Intersect(const Spans& a, const Spans& b) {
  Spans both;
  for (const Span& x : a) {
    for (const Span& y : b) {
      const Span common{std::max(x.from, y.from), std::min(x.to, y.to)};
      // Spans that merely touch are dropped. 0 to 10 and 20 to 30, cut by 5 to 25, leave 5 to 10
      // and 20 to 25.
      if (common.from < common.to) both.push_back(common);
    }
  }
  return both;
}

Spans Outside(const Spans& spans) {
  // Needs spans in order and apart, as Columns::Inside gives them. 10 to 20 and 30 to 40 leave
  // three gaps: up to 10, from 20 to 30, and from 40 on.
  Spans gaps{{-kInfinity, kInfinity}};
  for (const Span& span : spans) {
    gaps.back().to = span.from;
    gaps.push_back({span.to, kInfinity});
  }
  return gaps;
}

std::vector<Spans> Painted(const Shape& shape, const Columns& columns) {
  std::vector<Spans> spans = columns.Inside(shape.region);
  if (!shape.clip) return spans;
  const std::vector<Spans> clip = columns.Inside(*shape.clip);
  for (int i = 0; i < columns.Count(); ++i) spans[i] = Intersect(spans[i], clip[i]);
  return spans;
}

/// Divides the columns into rows that bend as the top and bottom of the shape do.
class Bands {
 public:
  explicit Bands(const std::vector<Spans>& painted) {
    Span whole;
    float tallest = 0;
    for (const Spans& spans : painted) {
      if (spans.empty()) continue;
      // Measures from a column's first entry to its last exit, holes included.
      whole = {std::min(whole.from, spans.front().from), std::max(whole.to, spans.back().to)};
      tallest = std::max(tallest, spans.back().to - spans.front().from);
    }
    // Leaves a single band and no edges. Seam then answers with infinities alone and never looks
    // for an edge.
    if (tallest <= kLongestStitch) return;

    // An overall height of 100 with a tallest column of 60 blends to 76, which makes 4 rows. Past
    // the check above, the result is at least 2.
    count_ = static_cast<int>(
        std::round(std::lerp(whole.to - whole.from, tallest, kRowBend) / kRowHeight));
    for (int column = 0; column < std::ssize(painted); ++column) {
      // A column with nothing painted within reach falls back on the height of the whole shape.
      const Span near = AverageAround(painted, column).value_or(whole);
      edges_.push_back(
          {std::lerp(whole.from, near.from, kRowBend), std::lerp(whole.to, near.to, kRowBend)});
    }
  }

  int Count() const { return count_; }
  Span At(int band, int column) const { return {Seam(band, column), Seam(band + 1, column)}; }

 private:
  static std::optional<Span> AverageAround(const std::vector<Spans>& painted, int column) {
    Span sum{0, 0};
    float count = 0;
    const int end = std::min<int>(column + kBendSmoothing + 1, std::ssize(painted));
    for (int i = std::max(column - kBendSmoothing, 0); i < end; ++i) {
      // Empty columns are left out of the average rather than counted as zero.
      if (painted[i].empty()) continue;
      sum = {sum.from + painted[i].front().from, sum.to + painted[i].back().to};
      ++count;
    }
    if (count == 0) return std::nullopt;
    return Span{sum.from / count, sum.to / count};
  }

  float Seam(int seam, int column) const {
    // The outermost seams are open, so threads that reach past the smoothed edge aren't cut off.
    if (seam == 0) return -kInfinity;
    if (seam == count_) return kInfinity;
    const Span& edge = edges_[column];
    // With an edge from 10 to 70 and 4 bands, seam 1 lies at 25.
    return edge.from +
           (edge.to - edge.from) * static_cast<float>(seam) / static_cast<float>(count_);
  }

  int count_ = 1;
  std::vector<Span> edges_;
};

/// The pieces of one band in consecutive columns.
struct Run {
  // Piece i lies in column `firstColumn` + i, without gaps.
  int firstColumn;
  Spans pieces;

  bool Takes(int column, const Span& piece) const {
    const Span& last = pieces.back();
    // The piece must be in the very next column and both its ends must move by less than 11. The
    // checks on position also stop short pieces from sliding apart: after 0 to 2, a piece from 8
    // to 10 moves by only 8 but starts past 7.5, so it begins a new run.
    return firstColumn + std::ssize(pieces) == column && piece.from < last.to + kLargestStep / 2 &&
           last.from < piece.to + kLargestStep / 2 &&
           std::max(std::abs(piece.from - last.from), std::abs(piece.to - last.to)) < kLargestStep;
  }
};

std::vector<Run> RunsOf(const std::vector<Spans>& seen, const Bands& bands, int band) {
  std::vector<Run> runs;
  for (int column = 0; column < std::ssize(seen); ++column) {
    const Span limits = bands.At(band, column);
    for (const Span& span : seen[column]) {
      const Span piece{std::max(span.from, limits.from), std::min(span.to, limits.to)};
      if (piece.to - piece.from < kShortestStitch) continue;
      auto run = std::ranges::find_if(runs, [&](const Run& r) { return r.Takes(column, piece); });
      // The new run gets its first piece on the next line, before Takes can look at its last one.
      // The iterator is taken anew because the insertion may move the runs.
      if (run == runs.end()) run = runs.insert(run, {column});
      run->pieces.push_back(piece);
    }
  }
  return runs;
}

StitchRow RowOf(const Run& run, const Columns& columns) {
  StitchRow row;
  const auto add = [&](int column, const Span& piece) {
    // A quarter at each end is the most a short piece gives up, so at least half of it remains: a
    // piece of 1.2 loses 0.3 twice and keeps 0.6.
    const float inset = std::min(kEndInset, (piece.to - piece.from) / 4);
    row.rail1.push_back(columns.Point(column, piece.from + inset));
    row.rail2.push_back(columns.Point(column, piece.to - inset));
  };
  // A straight stitch at each end squares the row off.
  add(run.firstColumn, run.pieces.front());
  int column = run.firstColumn;
  for (const Span& piece : run.pieces) add(column++, piece);
  // `column` has stepped past the run, hence the -1. A lone piece already has two points from the
  // calls above, enough for StitchShape to keep its row.
  if (run.pieces.size() > 1) add(column - 1, run.pieces.back());
  return row;
}

}  // namespace

float ThreadAngle(const Shape& shape, int index) {
  if (shape.angle) return *shape.angle;
  const Vec2 size = shape.region.bounds.Size();
  if (std::max(size.x, size.y) < kDetailSize) return 0;

  constexpr float kTurn = 22.5f;
  float best = 0;
  float narrowest = kInfinity;
  for (float angle = 0; angle < 180; angle += kTurn) {
    const Span extent = Grain(angle).Extent(shape.region, &Grain::Y);
    // Looks for the direction in which the shape is shortest along the threads. On a tie the
    // earlier angle stays: a level bar of 100 by 30 keeps 0, and shape 4 then gets 18 added.
    if (extent.to - extent.from >= narrowest) continue;
    narrowest = extent.to - extent.from;
    best = angle;
  }
  return best + kSlants[index % std::ssize(kSlants)];
}

std::vector<StitchRow> SatinFill(const Shape& shape, float angle,
                                 const std::vector<const Shape*>& covers) {
  const Columns columns(shape.region, Grain(angle));
  std::vector<Spans> seen = Painted(shape, columns);
  // Built from the shape before its covers are taken away, which the loop below does to the same
  // spans.
  const Bands bands(seen);
  for (const Shape* cover : covers) {
    const std::vector<Spans> hidden = Painted(*cover, columns);
    for (int i = 0; i < columns.Count(); ++i) {
      if (!hidden[i].empty()) seen[i] = Intersect(seen[i], Outside(hidden[i]));
    }
  }

  std::vector<StitchRow> rows;
  for (int band = 0; band < bands.Count(); ++band) {
    // An index rather than an iterator, since adding rows may move them.
    const std::ptrdiff_t first = std::ssize(rows);
    for (const Run& run : RunsOf(seen, bands, band)) rows.push_back(RowOf(run, columns));
    if (band % 2 == 0) continue;
    // Every other band is sewn on the way back, so the needle never jumps across the shape.
    std::reverse(rows.begin() + first, rows.end());
    // Both rails are reversed together, so each stitch keeps its two ends and only the direction
    // of travel changes.
    for (auto row = rows.begin() + first; row != rows.end(); ++row) {
      std::ranges::reverse(row->rail1);
      std::ranges::reverse(row->rail2);
    }
  }
  return rows;
}

}  // namespace content
