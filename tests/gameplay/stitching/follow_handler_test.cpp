/*
 * Sews single lines without a level around them and compares the drawn points with the planned
 * ones. StartLine builds a line between two straight curves, PreFilledLine also asks for a share
 * to be filled when a frame runs, and SewUpTo sets a target share and stitches until it is
 * reached. The target must be turned into an index by UpdateLastIndex before FillCloth is called.
 * The last test covers the stitches sewn per frame by itself.
 */
#include "gameplay/stitching/follow_handler.h"

#include "engine/render/renderers/line_renderer.h"
#include "gameplay/stitching/level_details.h"
#include "gameplay/stitching/sewing_pace.h"
#include "support/engine_test.h"

namespace game {
namespace {

using namespace engine;
using testing::Each;

constexpr Vec3 kAnchor{5, -7, 0};

class FollowHandlerTest : public support::EngineTest {
 protected:
  /// A started line between y = 0 and y = 1, from x = 0 to x = 1.
  static FollowHandler& StartLine(float segments) {
    GameObject& object = GameObject::Create("Line");
    object.Add<LineRenderer>();
    auto& line = object.Add<FollowHandler>();
    line.path1 = StitchCurve({{0, 0, 0}, {1, 0, 0}});
    line.path2 = StitchCurve({{0, 1, 0}, {1, 1, 0}});
    line.segments = segments;
    line.InitEnable(kAnchor);
    return line;
  }

  static FollowHandler& PreFilledLine(int points, float fraction) {
    FollowHandler& line = StartLine(FollowHandler::SegmentsFor(points));
    line.preFillEnable = true;
    line.percentToPreFill = fraction;
    return line;
  }

  static int SewUpTo(FollowHandler& line, float fraction) {
    line.totalPercentFill = fraction;
    line.UpdateLastIndex();
    // The count starts at one because the call that ends the loop, by returning 1, has sewn a
    // stitch too.
    int stitches = 1;
    while (line.FillCloth() < 1) ++stitches;
    return stitches;
  }
};

TEST_F(FollowHandlerTest, ZigZagsBetweenItsCurvesAndWaitsAtTheAnchor) {
  const FollowHandler& line = StartLine(1);
  ASSERT_EQ(line.allPose.size(), 51u);
  for (int i = 0; i <= 50; ++i) {
    EXPECT_LT(distance(line.allPose[i], Vec3(i / 50.0, i % 2, 0.1)), 1e-4f) << i;
  }
  EXPECT_EQ(line.lr->Positions(), std::vector(51, kAnchor));
  EXPECT_EQ(StartLine(2).allPose.size(), 101u);

  for (int knots = 2; knots < 700; ++knots) {
    ASSERT_EQ(std::ssize(StartLine(FollowHandler::SegmentsFor(knots)).allPose), knots);
  }
}

TEST_F(FollowHandlerTest, SewsPointByPointWithTheRestAtTheAnchor) {
  FollowHandler& line = StartLine(FollowHandler::SegmentsFor(50));
  line.totalPercentFill = 1;
  line.UpdateLastIndex();
  EXPECT_FLOAT_EQ(line.FillCloth(), 0.02f);
  EXPECT_FLOAT_EQ(line.FillCloth(), 0.04f);

  line.UpdateLastIndex();
  EXPECT_EQ(line.lr->Position(1), line.allPose[1]);
  EXPECT_THAT(std::span(line.lr->Positions()).subspan(2), Each(kAnchor));

  // Two of the 50 points are already sewn, so 48 are left. The repeated UpdateLastIndex must not
  // lose that place.
  EXPECT_EQ(SewUpTo(line, 1), 48);
  EXPECT_EQ(line.FillCloth(), 1);
  EXPECT_EQ(line.lr->Positions(), line.allPose);
}

TEST_F(FollowHandlerTest, PreFillsAFrameLaterRoundingHalvesToEven) {
  // Both shares fall on a half: 0.25 of 50 is 12.5 and goes down to 12, while 0.35 of 50 is 17.5
  // and goes up to 18.
  for (const auto& [fraction, points] : {std::pair(0.25f, 12), std::pair(0.35f, 18)}) {
    const FollowHandler& line = PreFilledLine(50, fraction);
    EXPECT_EQ(line.closeIndex, 0);
    RunFrames();
    EXPECT_EQ(line.lr->Positions(), std::vector(&line.allPose[0], &line.allPose[points]));
  }

  const FollowHandler& overfull = PreFilledLine(50, 1.5f);
  RunFrames();
  EXPECT_TRUE(log.Contains("Error In Pre Fill"));
  EXPECT_EQ(overfull.closeIndex, 50);
}

TEST_F(FollowHandlerTest, TwoLevelsShareALineWithoutGapOrOverlap) {
  EXPECT_EQ(SewUpTo(StartLine(1), 0.5f), 26);

  // Half of 51 points is 25.5, which rounds to 26 for the first level. The second sews the other
  // 25, though its planned total stays at the unrounded 25.5.
  FollowHandler& line = PreFilledLine(51, 0.5f);
  RunFrames();
  const EnableStitchData stitch{.stitchList = {{line, {0.5f, 1}}}};
  EXPECT_FLOAT_EQ(stitch.GetTotalStitchs(), 25.5f);
  EXPECT_EQ(SewUpTo(line, 1), 25);
  EXPECT_EQ(line.lr->Positions(), line.allPose);
}

TEST_F(FollowHandlerTest, APressBeforeThePreFillStillCarriesOnFromIt) {
  FollowHandler& line = PreFilledLine(50, 0.4f);
  // No frame has run yet, so the 20 points of the pre-fill must be counted at once: 30 less 20
  // leaves 10 stitches. The later frame must not set the line back to 20.
  EXPECT_EQ(SewUpTo(line, 0.6f), 10);
  RunFrames();
  EXPECT_EQ(line.lr->PositionCount(), 30);
}

TEST(SewingPaceTest, SpreadsAColourOverTheSettingAndSurvivesZeroes) {
  const struct {
    float stitches, seconds, fps, pace;
  } cases[] = {{45, 3, 30, 1}, {450, 3, 30, 5}, {450, 5, 15, 6},
               {450, 3, 0, 5}, {450, 0, 30, 5}, {450, -2, 0, 5}};
  // The pace rounds up, so 45 stitches in 3 seconds at 30 frames come to 0.5 and give 1. A zero
  // rate gives the same as 30, and a duration of zero or less the same as 3 seconds.
  for (const auto& [stitches, seconds, fps, pace] : cases) {
    EXPECT_EQ(StitchesPerFrame(stitches, seconds, fps), pace) << seconds << " s at " << fps;
  }
}

}  // namespace
}  // namespace game
