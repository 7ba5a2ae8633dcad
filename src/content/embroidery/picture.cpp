/*
 * Reads SVG text into a flat list of coloured shapes in picture units, and holds the geometry that
 * sewing and printing share. PictureReader indexes the elements by id, then walks the tree,
 * passing each child a copy of the style gathered so far. Each drawable element becomes a path,
 * then a Region with its transform already applied, then up to two Shapes. Region answers inside
 * and outside questions by counting crossings, and Resample spaces points evenly along a line.
 */
#include "content/embroidery/picture.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <sstream>

#include <fmt/format.h>

#include "content/embroidery/svg_geometry.h"
#include "content/embroidery/xml.h"

using namespace engine;

namespace content {
namespace {

using svg::Element;

// Far more than a hoop can hold; what goes past it is a `use` that refers to itself.
constexpr int kMostElements = 1500;
// In picture units, compared after the transform has scaled the stroke.
constexpr float kWidestStroke = 40;
// How far along its tangents a cubic's control points lie when it draws a quarter circle.
constexpr float kQuarterCircle = 0.5523f;

/// What an element inherits from the groups around it.
struct Style {
  glm::mat3 transform{1};
  std::optional<Color> fill = kBlack;
  std::optional<Color> stroke;
  float strokeWidth = 1;
  std::optional<float> angle;
  // Already in picture units, because ReadClip applies the transform in force where the clip is
  // named.
  std::optional<Region> clip;
};

float ReadNumber(std::string_view text) {
  // Both an empty text and a pair such as "1 2" are refused.
  const std::vector<float> numbers = svg::ReadNumbers(text);
  if (numbers.size() != 1) throw PictureError(fmt::format("\"{}\" is not one number", text));
  return numbers[0];
}

std::optional<Color> ReadPaint(std::string_view text) {
  if (text == "none") return std::nullopt;
  if (const auto colour = Color::Parse(text)) return colour;
  throw PictureError(fmt::format("\"{}\" is not a colour of the form #rrggbb", text));
}

std::string RoundedBox(Vec2 min, Vec2 size, Vec2 radius) {
  // Radii are held to half the size. At exactly half, the straight sides vanish and the box
  // becomes an ellipse.
  const Vec2 r = glm::min(radius, size / 2.0f);
  const Vec2 side = size - 2.0f * r;
  // Starts on the top edge after the left corner and goes clockwise with relative commands. For a
  // circle of radius 10 the first corner is "c5.523 0 10 4.477 10 10".
  return fmt::format(
      "M{0} {1}h{2}c{6} 0 {4} {9} {4} {5}v{3}c0 {7} -{8} {5} -{4} {5}"
      "h-{2}c-{6} 0 -{4} -{9} -{4} -{5}v-{3}c0 -{7} {8} -{5} {4} -{5}z",
      min.x + r.x, min.y, side.x, side.y, r.x, r.y, r.x * kQuarterCircle, r.y * kQuarterCircle,
      r.x * (1 - kQuarterCircle), r.y * (1 - kQuarterCircle));
}

/// Every basic shape is read as the path that draws it.
std::string PathOf(const Element& element) {
  const auto text = [&](std::string_view name) {
    const std::string* value = element.Find(name);
    // A missing attribute counts as 0, so a rectangle without "rx" gets square corners.
    return value ? *value : "0";
  };
  const auto pair = [&](std::string_view x, std::string_view y) {
    return Vec2(ReadNumber(text(x)), ReadNumber(text(y)));
  };
  const std::string& name = element.name;
  if (name == "path") return text("d");
  if (name == "polygon") return "M" + text("points") + "z";
  if (name == "rect") return RoundedBox(pair("x", "y"), pair("width", "height"), pair("rx", "rx"));
  if (name == "circle" || name == "ellipse") {
    const Vec2 radius = name == "circle" ? pair("r", "r") : pair("rx", "ry");
    // A circle at 50, 50 with radius 10 becomes a box from 40, 40 that is 20 wide and 20 high.
    return RoundedBox(pair("cx", "cy") - radius, 2.0f * radius, radius);
  }
  throw PictureError(fmt::format("<{}> can't be sewn", name));
}

glm::mat3 TransformOf(const Element& element, const glm::mat3& parent) {
  const std::string* text = element.Find("transform");
  // The element's own transform goes on the right, so points pass through it first and through the
  // enclosing groups' afterwards.
  return text ? parent * svg::ReadTransform(*text) : parent;
}

/// Titles, definitions and an editor's own notes draw nothing.
bool IsUnseen(const Element& element) {
  const std::string& name = element.name;
  return name == "defs" || name == "clipPath" || name == "title" || name == "desc" ||
         name == "metadata" || name.find(':') != name.npos;
}

class PictureReader {
 public:
  Picture Read(const Element& root) {
    const std::string* box = root.Find("viewBox");
    if (root.name != "svg" || !box ||
        svg::ReadNumbers(*box) != std::vector<float>{0, 0, kPictureSize, kPictureSize}) {
      throw PictureError(fmt::format("expected <svg viewBox=\"0 0 {0} {0}\">", kPictureSize));
    }
    // Must come before drawing, since a `use` may refer to an element further down.
    Index(root);
    try {
      Draw(root, {});
    } catch (const PictureError& error) {
      // `line_` holds the element that was reached last, so the message points at the one that
      // failed. For a `use`, that is its target once drawing has moved on to it.
      throw PictureError(fmt::format("line {}: {}", line_, error.what()));
    }
    // Moves the result out and leaves the counters as they are, so a reader serves for one
    // picture.
    return std::move(picture_);
  }

 private:
  void Index(const Element& element) {
    // The key includes the "#", so an href matches as written. If an id occurs twice, the later
    // element wins. The pointers reach into the parsed tree, which must outlive the reading.
    if (const std::string* id = element.Find("id")) byId_["#" + *id] = &element;
    for (const Element& child : element.children) Index(child);
  }

  const Element& Referenced(const std::string& reference) const {
    const auto found = byId_.find(reference);
    if (found == byId_.end()) throw PictureError(fmt::format("nothing is named \"{}\"", reference));
    return *found->second;
  }

  const Element& TargetOf(const Element& use) const {
    const std::string* href = use.Find(use.Find("href") ? "href" : "xlink:href");
    return Referenced(href ? *href : "");
  }

  Region ReadClip(const std::string& url, const glm::mat3& transform) const {
    constexpr std::string_view kPrefix = "url(";
    if (!url.starts_with(kPrefix)) throw PictureError("expected a clip path as url(#name)");
    // Takes what lies between the prefix and the closing bracket: "url(#a)" has 7 characters, so 2
    // are kept from position 4, giving "#a".
    const Element& clip = Referenced(url.substr(kPrefix.size(), url.size() - kPrefix.size() - 1));
    if (clip.children.size() != 1) throw PictureError("a clip path must hold one shape");

    const Element& child = clip.children.front();
    const glm::mat3 placed = TransformOf(child, transform);
    if (child.name != "use") return Region(svg::ReadPath(PathOf(child), placed));
    // The transform of the `use` is applied outside its target's own, the same order that Draw
    // gets by recursion.
    return Region(svg::ReadPath(PathOf(TargetOf(child)), TransformOf(TargetOf(child), placed)));
  }

  void Set(Style& style, std::string_view name, const std::string& value) const {
    if (name == "fill") style.fill = ReadPaint(value);
    if (name == "stroke") style.stroke = ReadPaint(value);
    if (name == "stroke-width") style.strokeWidth = ReadNumber(value);
    if (name == "data-angle") style.angle = ReadNumber(value);
    if (name == "clip-path") style.clip = ReadClip(value, style.transform);
  }

  void Restyle(Style& style, const Element& element) const {
    // Must precede the attributes, because a "clip-path" among them is placed with this transform.
    style.transform = TransformOf(element, style.transform);
    for (const auto& [name, value] : element.attributes) Set(style, name, value);
    // Read after the attributes, so a declaration here overrides an attribute of the same name.
    // "fill:#ff0000; stroke:none" gives two pairs, and the last needs no semicolon.
    if (const std::string* declarations = element.Find("style")) {
      std::istringstream in(*declarations);
      std::string name, value;
      while (std::getline(in >> std::ws, name, ':') && std::getline(in >> std::ws, value, ';')) {
        Set(style, name, value);
      }
    }
  }

  void Draw(const Element& element, Style style) {
    if (IsUnseen(element)) return;
    line_ = element.line;
    // Groups and each `use` count too, and an element counts again each time it is reused. This is
    // what ends a cycle of references.
    if (++drawn_ > kMostElements) throw PictureError("too many shapes");
    Restyle(style, element);

    if (element.name == "svg" || element.name == "g") {
      for (const Element& child : element.children) Draw(child, style);
    } else if (element.name == "use") {
      if (element.Find("x") || element.Find("y")) throw PictureError("move <use> by a transform");
      Draw(TargetOf(element), std::move(style));
    } else {
      Paint(Region(svg::ReadPath(PathOf(element), style.transform)), style);
    }
  }

  void Paint(const Region& region, const Style& style) {
    // The fill goes in before the stroke, so the stroke lies on top of it.
    if (style.fill) picture_.push_back({*style.fill, region, 0, style.clip, style.angle});
    // The root of the determinant is the mean scale: doubling both axes gives 4 and doubles the
    // width, while a rotation or a mirror image leaves it alone.
    const float width = style.strokeWidth * std::sqrt(std::abs(glm::determinant(style.transform)));
    if (!style.stroke || width <= 0) return;
    // Written as a negation so that a NaN width is refused as well.
    if (!(width <= kWidestStroke)) throw PictureError("a stroke is too wide to sew");
    picture_.push_back({*style.stroke, region, width, style.clip});
  }

  std::map<std::string, const Element*> byId_;
  Picture picture_;
  int drawn_ = 0;
  int line_ = 0;
};

}  // namespace

Region::Region(std::vector<Polyline> polylines) : contours(std::move(polylines)) {
  // The bounds start from the first point, so there must be one. Each contour must hold a point
  // too, here and in CrossingsAt.
  if (contours.empty()) throw PictureError("a shape has no points");
  bounds = {contours[0][0], contours[0][0]};
  for (const Polyline& contour : contours) {
    for (const Vec2& point : contour) {
      if (point.x < bounds.min.x) bounds.min.x = point.x;
      if (point.y < bounds.min.y) bounds.min.y = point.y;
      if (point.x > bounds.max.x) bounds.max.x = point.x;
      if (point.y > bounds.max.y) bounds.max.y = point.y;
    }
  }
}

std::vector<float> Region::CrossingsAt(float y) const {
  std::vector<float> crossings;
  for (const Polyline& contour : contours) {
    const Vec2* a = &contour.back();
    for (const Vec2& b : contour) {
      // A point level with the line counts as above it. A corner on the line is thus not counted
      // twice as the line passes through, level edges are skipped before the division, and each
      // closed contour gives an even number of crossings.
      if ((a->y > y) != (b.y > y)) {
        crossings.push_back(a->x + (y - a->y) / (b.y - a->y) * (b.x - a->x));
      }
      a = &b;
    }
  }
  std::sort(crossings.begin(), crossings.end());
  return crossings;
}

bool Region::Contains(Vec2 point) const {
  if (!bounds.Contains(point)) return false;
  const std::vector<float> crossings = CrossingsAt(point.y);
  // An odd number of crossings to the left means inside. With crossings at 10, 30, 50 and 60, x =
  // 20 has one before it and is inside, while x = 40 has two and is outside.
  return (std::ranges::lower_bound(crossings, point.x) - crossings.begin()) % 2 == 1;
}

bool Region::MayOverlap(const Region& other) const {
  // Compares only the boxes, so true may still mean that the outlines never meet; false is
  // certain.
  return bounds.min.x <= other.bounds.max.x && other.bounds.min.x <= bounds.max.x &&
         bounds.min.y <= other.bounds.max.y && other.bounds.min.y <= bounds.max.y;
}

Polyline Resample(const Polyline& line, float spacing) {
  std::vector<float> distances{0};
  for (std::size_t i = 1; i < line.size(); ++i) {
    distances.push_back(distances.back() + glm::distance(line[i - 1], line[i]));
  }
  // Covers an empty line as well as one whose points all coincide. Callers get no points and draw
  // nothing.
  if (distances.back() == 0) return {};

  // Rounding up keeps the gaps from exceeding `spacing`: a length of 10 at spacing 4 gives 3 steps
  // of 3.33 and so 4 points.
  const float steps = std::ceil(distances.back() / spacing);
  Polyline points{line.front()};
  std::size_t next = 1;
  for (float step = 1; step < steps; ++step) {
    const float distance = distances.back() * step / steps;
    while (distances[next] < distance) ++next;
    // The search stops at the first distance not below the target, so the one before it is smaller
    // and the divisor is above 0, even where the line repeats a point.
    const float t = (distance - distances[next - 1]) / (distances[next] - distances[next - 1]);
    points.push_back(glm::mix(line[next - 1], line[next], t));
  }
  points.push_back(line.back());
  return points;
}

Picture ReadPicture(std::string_view svg) { return PictureReader().Read(svg::ReadXml(svg)); }

}  // namespace content
