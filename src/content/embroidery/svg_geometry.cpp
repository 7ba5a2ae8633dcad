/*
 * Turns SVG attribute text into numbers, matrices and polylines. A Scanner walks the text with one
 * cursor, and a Pen draws what the path commands say. The Pen remembers its points in the path's
 * own coordinates, because relative commands and mirrored controls need those, and transforms them
 * only on the way into a polyline. Failures leave as a PictureError, so no half-read result is
 * returned.
 */
#include "content/embroidery/svg_geometry.h"

#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <utility>

#include <fmt/format.h>

using namespace engine;

namespace content::svg {
namespace {

constexpr float kFlatteningStep = 7;
constexpr float kFewestCurveSteps = 3;
// A shape may overhang the picture, to be clipped, but one this far out is a slip of the pen.
constexpr float kFarthestCoordinate = 4 * kPictureSize;

// Points into the caller's text without copying it, so that text must outlive the scanner and the
// views from Until.
class Scanner {
 public:
  explicit Scanner(std::string_view text) : at_(text.data()), end_(at_ + text.size()) {}

  // Moves the cursor past spaces and commas before it looks, so the test itself changes the state.
  bool AtEnd() {
    while (at_ != end_ && (*at_ == ',' || std::isspace(static_cast<unsigned char>(*at_)))) ++at_;
    return at_ == end_;
  }
  bool AtLetter() { return !AtEnd() && std::isalpha(static_cast<unsigned char>(*at_)); }
  // Call only after AtLetter has returned true: it neither skips separators nor checks for the
  // end.
  char Letter() { return *at_++; }

  // from_chars takes no leading '+', so that is skipped by hand. It stops where the number does,
  // so "10-5" reads as 10 and then -5. It also accepts "inf" and "nan", which the finite check
  // turns away.
  float Number() {
    if (!AtEnd() && *at_ == '+') ++at_;
    float value = 0;
    const auto [next, error] = std::from_chars(at_, end_, value);
    if (error != std::errc{} || !std::isfinite(value)) Fail("a number");
    at_ = next;
    return value;
  }
  // Braces evaluate from left to right, so x is read before y. Parentheses would leave the order
  // open; the lists of points in Pen::Follow depend on the same rule.
  Vec2 Point() { return {Number(), Number()}; }

  /// The text before `stop`, which is passed over.
  std::string_view Until(char stop) {
    const char* found = std::find(at_, end_, stop);
    if (found == end_) Fail(fmt::format("'{}'", stop));
    return {std::exchange(at_, found + 1), found};
  }

  [[noreturn]] void Fail(std::string_view expected) const {
    constexpr std::size_t kQuoted = 20;
    throw PictureError(fmt::format("expected {} at \"{}\"", expected,
                                   std::string_view(at_, end_).substr(0, kQuoted)));
  }

 private:
  const char* at_;
  const char* end_;
};

// glm fills matrices by columns, so a point goes to (a * x + c * y + this x, b * x + d * y + this
// y), in SVG's argument order.
glm::mat3 Affine(float a, float b, float c, float d, float x, float y) {
  return {a, b, 0, c, d, 0, x, y, 1};
}

glm::mat3 TransformNamed(std::string_view name, std::vector<float> v) {
  const std::size_t count = v.size();
  // Missing arguments become 0, so "translate(5)" keeps y and "rotate(30)" turns about the origin.
  // The count is taken first, to tell an absent second scale from a given 0.
  v.resize(6);
  if (name == "matrix" && count == 6) return Affine(v[0], v[1], v[2], v[3], v[4], v[5]);
  if (name == "translate" && count > 0) return Affine(1, 0, 0, 1, v[0], v[1]);
  if (name == "scale" && count > 0) return Affine(v[0], 0, 0, v[count > 1], 0, 0);
  if (name == "rotate" && count > 0) {
    const float cos = std::cos(glm::radians(v[0]));
    const float sin = std::sin(glm::radians(v[0]));
    // Read from right to left: the centre moves to the origin, the turn happens, and the centre
    // moves back. "rotate(90 10 0)" takes (12, 0) to (2, 0), (0, 2) and then (10, 2).
    return Affine(cos, sin, -sin, cos, v[1], v[2]) * Affine(1, 0, 0, 1, -v[1], -v[2]);
  }
  throw PictureError(fmt::format("can't follow the transform \"{}\"", name));
}

class Pen {
 public:
  explicit Pen(const glm::mat3& transform) : transform_(transform) {}

  void Follow(char command, Scanner& in) {
    // Fixed before any point is read, so all the points of one relative curve count from where
    // that curve starts.
    const Vec2 origin = std::islower(command) ? at_ : Vec2(0);
    const auto point = [&] { return origin + in.Point(); };
    // The last control point reflected through the current one: at (10, 0) with control (8, 3) it
    // is (12, -3).
    const Vec2 mirrored = 2.0f * at_ - control_;
    switch (std::toupper(command)) {
      case 'M':
        start_ = point();
        lines_.emplace_back();
        return LineTo(start_);
      case 'L':
        return LineTo(point());
      case 'H':
        return LineTo({origin.x + in.Number(), at_.y});
      case 'V':
        return LineTo({at_.x, origin.y + in.Number()});
      case 'C':
        return Cubic({point(), point(), point()});
      case 'S':
        return Cubic({mirrored, point(), point()});
      case 'Q':
        return Quadratic({point(), point()});
      case 'T':
        return Quadratic({mirrored, point()});
      case 'Z':
        return LineTo(start_);
      default:
        throw PictureError(fmt::format("can't follow the path command '{}'", command));
    }
  }

  std::vector<Polyline> Take() { return std::move(lines_); }

 private:
  Vec2 Placed(Vec2 point) const {
    const Vec2 placed = transform_ * Vec3(point, 1);
    // Negated so that a NaN, which fails every comparison, is refused too.
    if (!(std::abs(placed.x) + std::abs(placed.y) < kFarthestCoordinate)) {
      throw PictureError("a shape lies far outside the picture");
    }
    return placed;
  }

  void LineTo(Vec2 point) {
    if (lines_.empty()) throw PictureError("a path must begin with 'M'");
    lines_.back().push_back(Placed(point));
    // With the control on the point itself, a smooth curve after a line gets a mirrored control
    // equal to its start.
    at_ = control_ = point;
  }

  void Cubic(const std::array<Vec2, 3>& points) {
    const Vec2 a = Placed(at_), b = Placed(points[0]), c = Placed(points[1]), d = Placed(points[2]);
    // The control polygon is never shorter than its curve, so steps don't come out too few. It is
    // measured after the transform: 70 units give 10 steps, while 10 units give the least, 3.
    const float length = glm::distance(a, b) + glm::distance(b, c) + glm::distance(c, d);
    const float steps = std::max(kFewestCurveSteps, std::ceil(length / kFlatteningStep));
    // Stops before the last step, as LineTo adds the exact end. With no polyline yet it draws
    // nothing and leaves the error to LineTo.
    for (float step = 1; step < steps && !lines_.empty(); ++step) {
      const float t = step / steps, u = 1 - t;
      const float wa = u * u * u, wb = 3 * u * u * t, wc = 3 * u * t * t, wd = t * t * t;
      lines_.back().emplace_back(wa * a.x + wb * b.x + wc * c.x + wd * d.x,
                                 wa * a.y + wb * b.y + wc * c.y + wd * d.y);
    }
    LineTo(points[2]);
    control_ = points[1];
  }

  // The same curve as a cubic: from (0, 0) by (3, 3) to (6, 0), its controls are (2, 2) and (4,
  // 2). Cubic leaves its own control behind, so the quadratic one is put back for 'T' to mirror.
  void Quadratic(const std::array<Vec2, 2>& points) {
    const auto [control, end] = points;
    Cubic({glm::mix(at_, control, 2.0f / 3), glm::mix(end, control, 2.0f / 3), end});
    control_ = control;
  }

  glm::mat3 transform_;
  std::vector<Polyline> lines_;
  Vec2 at_{0};
  Vec2 start_{0};
  Vec2 control_{0};
};

}  // namespace

std::vector<float> ReadNumbers(std::string_view text) {
  std::vector<float> numbers;
  for (Scanner in(text); !in.AtEnd();) numbers.push_back(in.Number());
  return numbers;
}

glm::mat3 ReadTransform(std::string_view text) {
  glm::mat3 transform(1);
  for (Scanner in(text); !in.AtEnd();) {
    const std::string_view name = in.Until('(');
    // Multiplied on the right, so the last transform listed acts first: "translate(10) scale(2)"
    // takes x = 1 to 12.
    transform *= TransformNamed(name, ReadNumbers(in.Until(')')));
  }
  return transform;
}

std::vector<Polyline> ReadPath(std::string_view text, const glm::mat3& transform) {
  // A command repeats while numbers follow it: a move as a line, and 'Z' not at all.
  static constexpr std::string_view kCommands = "MmZz";
  static constexpr char kRepeatsAs[] = {'L', 'l', 0, 0};

  Pen pen(transform);
  char command = 0;
  for (Scanner in(text); !in.AtEnd();) {
    if (in.AtLetter()) command = in.Letter();
    // Reached by text that starts with a number, and by numbers after 'Z'.
    if (command == 0) in.Fail("a path command");
    pen.Follow(command, in);
    if (const auto found = kCommands.find(command); found != kCommands.npos) {
      command = kRepeatsAs[found];
    }
  }
  return pen.Take();
}

}  // namespace content::svg
