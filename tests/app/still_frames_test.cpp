#include "engine/render/graphics.h"
#include "harness/game_test.h"

namespace {

using namespace engine;

/// Draws each frame as the window does, and beside it the picture that a full draw would make: a
/// frame that was left undrawn must show exactly what the window still shows.
class StillFramesTest : public harness::GameTest {
 protected:
  StillFramesTest() {
    // Small, since every frame is drawn twice.
    options.engine.width = 270;
    options.engine.height = 480;
    runFrame = [this](Engine& engine) {
      engine.RunFrame(driver::Session::kFrame, [this] {
        const bool drew = Graphics::DrawFrameIfChanged();
        drawn += drew;
        if (!checking) return;
        Bitmap picture = Graphics::Capture();
        if (drew) {
          shown = std::move(picture);
        } else if (picture.rgba != shown.rgba) {
          ADD_FAILURE() << "a changed frame was not drawn, in " << Look().state;
        }
      });
    };
  }

  void Check() {
    checking = true;
    Graphics::ForgetShownFrame();
  }

  /// How many frames were drawn in these seconds.
  int DrawnIn(double seconds) {
    const int before = drawn;
    Wait(seconds);
    return drawn - before;
  }

  int drawn = 0;
  /// Comparing costs a second draw of every frame, so it is done only where it counts.
  bool checking = false;
  Bitmap shown;
};

TEST_F(StillFramesTest, ALevelAtRestIsDrawnNoMoreAndAllItsMotionsAre) {
  StartClassic(42);
  Wait(1);
  Check();
  Wait(1);
  EXPECT_EQ(DrawnIn(2), 0);
  const std::vector<driver::SpoolView> spools = Look().spools;
  const auto full = std::ranges::find_if(spools, [](const driver::SpoolView& spool) {
    return spool.tappable && spool.slots.front() != 0;
  });
  const int before = drawn;
  TapSpool(static_cast<int>(full - spools.begin()));
  EXPECT_GT(drawn, before) << "the spool rises";
  EXPECT_EQ(DrawnIn(1), 0);

  player->SolveLevel();
  Wait(3);
  EXPECT_EQ(DrawnIn(0.5), 0);
  // The hint that follows moves until the player sews.
  EXPECT_GT(DrawnIn(3), 20);

  checking = false;
  player->SewAll();
  Press("Next");
  player->WaitUntil("the next level",
                    [](const driver::View& view) { return !view.spools.empty() && !view.moving; });
  Wait(2);
  EXPECT_EQ(DrawnIn(1), 0);
}

TEST_F(StillFramesTest, AHomeScreenLeftAloneKeepsItsFamilyMoving) {
  StartAtHome();
  double untouched = 0;
  for (const double seconds : {25, 60}) {
    Wait(seconds - untouched);
    Check();
    const Bitmap before = Graphics::Capture();
    EXPECT_GT(DrawnIn(1), 20) << "the family moves after " << seconds << " s";
    EXPECT_NE(shown.rgba, before.rgba) << "after " << seconds << " s";
    checking = false;
    untouched = seconds + 1;
  }
  EXPECT_EQ(Look().screens, std::vector<std::string>{"HomePanel"});
}

}  // namespace
