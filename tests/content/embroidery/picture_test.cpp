/*
 * Follows a drawing from SVG text to thread: ReadPicture turns the text into coloured shapes,
 * StitchPicture turns the shapes into rows of stitches, and ShareOut divides one colour's rows
 * among levels. Most tests write only the body of an SVG and let Draw wrap it. The needlework
 * tests ask which thread lies over a point and compare that with the printed pattern, or ask for
 * the rows of a single shape.
 */
#include "content/embroidery/picture.h"

#include <gmock/gmock.h>

#include "content/embroidery/needlework.h"
#include "content/embroidery/pattern.h"
#include "content/embroidery/shares.h"

namespace content {
namespace {

using engine::Color;
using engine::Vec2;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

constexpr Color kRed = Color::Rgb(0xff0000);
constexpr Color kBlue = Color::Rgb(0x0000ff);

Picture Draw(const std::string& body) {
  return ReadPicture("<svg viewBox='0 0 400 400'>\n" + body + "</svg>");
}

/// The colour of the topmost thread that passes over a point.
std::optional<Color> ThreadAt(const std::vector<StitchRow>& rows, Vec2 point) {
  std::optional<Color> top;
  for (const StitchRow& row : rows) {
    for (int i = 1; i < row.PointCount(); ++i) {
      // The thread zigzags between the rails: even points lie on rail1 and odd ones on rail2.
      // Stitch 1 runs from rail1[0] to rail2[1], and stitch 2 from there to rail1[2].
      const Vec2 from = (i % 2 ? row.rail1 : row.rail2)[i - 1];
      const Vec2 stitch = (i % 2 ? row.rail2 : row.rail1)[i] - from;
      // Clamping keeps the nearest point on the stitch itself, not on the endless line through it.
      const float t = engine::Clamp01(dot(point - from, stitch) / dot(stitch, stitch));
      // No early exit: rows come in sewing order, so the last match is the topmost thread.
      if (distance(point, from + stitch * t) < kThreadWidth * 0.7f) top = row.colour;
    }
  }
  return top;
}

// Each body fills the box from (100, 50) to (160, 90). For the mirrored rectangle, x becomes 400 -
// x, so 240 to 300 lands on 160 to 100. In the q and t path the first curve peaks at y = 50, and
// the reflected control point takes the second down to 90.
TEST(PictureTest, EveryWayToDrawAShapePutsItInTheSamePlace) {
  for (const char* body : {
           "<rect x='100' y='50' width='60' height='40' rx='9'/>",
           "<ellipse cx='130' cy='70' rx='30' ry='20'/>",
           "<polygon points='100,50 160,50 130,90'/>",
           "<path d='m100 50 60 0v40H1e2z'/>",
           "<path d='M100 70q15-40 30 0t30 0'/>",
           "<path d='M100 70c0-20 0-20 30-20s30 20 30 40'/>",
           "<g transform='translate(130 70)'><circle r='10' transform='scale(3,2)'/></g>",
           "<rect x='110' y='40' width='40' height='60' transform='rotate(90 130 70)'/>",
           "<defs><rect id='a' x='240' y='50' width='60' height='40'/></defs>"
           "<use href='#a' transform='matrix(-1 0 0 1 400 0)'/>",
       }) {
    const Picture picture = Draw(body);
    // Also shows that a shape inside defs is not drawn by itself, only where it is used.
    ASSERT_EQ(picture.size(), 1u) << body;
    EXPECT_LT(distance(picture[0].region.bounds.min, Vec2(100, 50)), 0.5f) << body;
    EXPECT_LT(distance(picture[0].region.bounds.max, Vec2(160, 90)), 0.5f) << body;
  }
}

TEST(PictureTest, PaintIsInheritedAndAStrokeLiesOnItsFill) {
  const Picture picture = Draw(
      "<g fill='#0000ff' stroke='#0000ff' stroke-width='3' transform='scale(2)' data-angle='30'>"
      "<circle cx='50' cy='50' r='20' style='fill: #ff0000;opacity:1'/></g>");
  // One circle gives two shapes, the fill first and the stroke after it, so that the stroke is
  // sewn on top. The circle's own style beats the group's blue fill, while the angle is inherited.
  ASSERT_EQ(picture.size(), 2u);
  EXPECT_EQ(picture[0].colour, kRed);
  EXPECT_EQ(picture[0].angle, 30);
  EXPECT_EQ(picture[1].colour, kBlue);
  // The width is scaled with the shape: 3 times 2.
  EXPECT_EQ(picture[1].strokeWidth, 6);
}

TEST(PictureTest, RefusesWhatItCannotSewAndSaysWhere) {
  // Each fault is only a part of the message. In the last case the group uses itself, which would
  // unfold without end if the number of shapes had no limit.
  const std::pair<const char*, const char*> cases[] = {
      {"<g>", "line 2: mismatched tag"},
      {"<text/>", "line 2: <text> can't be sewn"},
      {"<path d='M0 0A5 5 0 0 1 9 9'/>", "path command 'A'"},
      {"<path d='M0 0L5'/>", "expected a number"},
      {"<path d='M0 0L5 5z 3 3'/>", "expected a path command"},
      {"<path d='C1 1 2 2 3 3'/>", "must begin with 'M'"},
      {"<path d=''/>", "no points"},
      {"<path d='M0 0L1e30 0'/>", "far outside"},
      {"<circle r='9' fill='red'/>", "\"red\" is not a colour"},
      {"<circle r='9' stroke='#ff0000' stroke-width='1e9'/>", "too wide"},
      {"<circle r='9' transform='skewX(3)'/>", "skewX"},
      {"<circle r='9' clip-path='url(#gone)'/>", "nothing is named \"#gone\""},
      {"<g id='a'><use href='#a'/></g>", "too many shapes"},
  };
  for (const auto& [body, fault] : cases) {
    EXPECT_THAT([&] { Draw(body); }, ThrowsMessage<PictureError>(HasSubstr(fault))) << body;
  }
  EXPECT_THROW(ReadPicture(""), PictureError);
  EXPECT_THROW(ReadPicture("<svg viewBox='0 0 64 64'/>"), PictureError);
}

// The printed pattern and the stitches are worked out apart, so each checks the other.
TEST(NeedleworkTest, ThreadCoversWhatIsDrawnAndNothingElse) {
  const Picture picture = Draw(
      "<clipPath id='c'><circle cx='70' cy='70' r='50'/></clipPath>"
      "<path fill='#ff0000' d='M20 20H120V120H20ZM30 90H60V110H30Z'/>"
      "<rect fill='#0000ff' y='45' width='140' height='25' clip-path='url(#c)'/>"
      "<path fill='none' stroke='#0000ff' stroke-width='12' d='M80 100Q140 110 135 20'/>");
  const std::vector<StitchRow> rows = StitchPicture(picture);
  const engine::Bitmap pattern = PrintPattern(picture);

  int checked = 0;
  for (int y = 6; y < 140; y += 3) {
    for (int x = 6; x < 150; x += 3) {
      const Color drawn = pattern.At({x, y});
      const auto same = [&](int dx, int dy) { return pattern.At({x + dx, y + dy}) == drawn; };
      // Skips points whose surroundings, 5 pixels out along the diagonals, differ in colour: near
      // an edge, thread and print may rightly disagree. Starting the grid at 6 keeps these lookups
      // from going below 0.
      if (!same(-5, -5) || !same(5, -5) || !same(-5, 5) || !same(5, 5)) continue;
      // Half a pixel is added to compare at the pixel's centre. Bare cloth counts as clear, so
      // stray thread outside the shapes fails as well.
      ASSERT_EQ(ThreadAt(rows, Vec2(x, y) + 0.5f).value_or(engine::kClear), drawn) << x << " " << y;
      checked += drawn != engine::kClear;
    }
  }
  // Only painted points are counted, since a picture that came out blank on both sides would
  // otherwise pass.
  EXPECT_GT(checked, 400);
}

TEST(NeedleworkTest, HiddenAreasAreNotSewnButDetailsLieOnTop) {
  const Picture picture = Draw(
      "<circle cx='60' cy='60' r='20' fill='#0000ff' stroke='#0000ff'/>"
      "<circle cx='60' cy='60' r='40' fill='#ff0000'/>"
      "<circle cx='50' cy='50' r='1.5' fill='#0000ff'/>");
  // Shapes 0 and 1 are the fill and the stroke of the first circle. Both lie wholly under the
  // larger red one drawn later.
  EXPECT_TRUE(StitchShape(picture, 0).empty());
  EXPECT_TRUE(StitchShape(picture, 1).empty());
  EXPECT_EQ(ThreadAt(StitchPicture(picture), {50, 50}), kBlue);
}

TEST(SharesTest, CutsAtAShapeThenAtARowThenWithinOne) {
  const auto row = [](Color colour, int shape, int points) {
    return StitchRow{colour, shape, Polyline(points), Polyline(points)};
  };
  // Red has 80 + 22 + 103 + 195 = 400 points, so even cuts would fall at 100, 200 and 300. They
  // move to 80, where a shape ends, and to 205, where a row ends; the third has no such end nearby
  // and splits row 4 after 95 points. The blue row is passed over but still counts in the row
  // numbers.
  const std::vector<StitchRow> rows{row(kRed, 0, 80), row(kBlue, 1, 50), row(kRed, 2, 22),
                                    row(kRed, 2, 103), row(kRed, 2, 195)};
  using Share = std::vector<RowShare>;
  EXPECT_THAT(ShareOut(rows, kRed, 4),
              ElementsAre(Share{{0, 0, 80}}, Share{{2, 0, 22}, {3, 0, 103}}, Share{{4, 0, 95}},
                          Share{{4, 95, 195}}));
}

}  // namespace
}  // namespace content
