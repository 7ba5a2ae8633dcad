/*
 * Plays the sewing half of a level through touches and frames, then looks at both the game's state
 * and the screen. Reach sorts a level until its balls can be sewn; Hold, Release and SewToTheEnd
 * work a ball, while Ball, StitchOf and PointsSewn read the current level afresh on each call. The
 * later tests follow the change from spools to balls frame by frame: DrawnArea gives boxes,
 * Coverage finds shared pixels, and ChangeIn compares captured pictures.
 */
#include "gameplay/stitching/mini_game.h"

#include <bit>
#include <map>

#include "engine/render/graphics.h"
#include "engine/render/renderers/blend_shape_renderer.h"
#include "engine/render/renderers/line_renderer.h"
#include "engine/render/view/camera.h"
#include "game_services/common/constants.h"
#include "gameplay/control/game_manager.h"
#include "harness/game_test.h"
#include "monetisation/game_glue/bvsdk_manager.h"

namespace game {
namespace {

using namespace engine;
using Generic::Constants::Panel_LevelComplete;

class MiniGameTest : public harness::GameTest {
 protected:
  /// Sorts the level, and waits until its wool lies ready.
  void Reach(int levelNumber) {
    StartClassic(levelNumber);
    if (GameManager::Instance().CurrentLevel()->isTutorial) {
      player->SolveLevel();
    } else {
      // Levels that are not tutorials are sorted in one call, as these tests are about what comes
      // after the sorting.
      GameManager::Instance().AutoCompleteFunction();
    }
    while (!Game().IsSewable()) session->RunFrames();
    Wait(0.6);
  }

  static MiniGame& Game() { return *GameManager::Instance().CurrentLevel()->_miniGame; }
  static bool SoundPlays() { return GameManager::Instance()._sweingSound->IsPlaying(); }

  static ThreadRoll& Ball(int index) {
    ThreadRolls balls = GameManager::Instance().CurrentLevel()->_currentThreadRolls;
    // The nulls are removed from a copy, so the level's own list keeps its places and an index
    // here counts only the balls that exist.
    std::erase(balls, nullptr);
    return *balls.at(index);
  }
  static const EnableStitchData& StitchOf(int ball) {
    // Ball and stitching are matched by colour, not by index. The result is dereferenced
    // unchecked, so the level must have stitching in that ball's colour.
    return *std::ranges::find(Game()._lvlDetails.CurrentLevelStitch, Ball(ball).RetunThreadType(),
                              &EnableStitchData::type);
  }
  static int PointsSewn() {
    int points = 0;
    for (const auto& line : Game()._lvlDetails._totalStitches) {
      // Points filled in before the player starts count as well, so tests that want only their own
      // sewing subtract an earlier total.
      points += line->Get<FollowHandler>()->closeIndex;
    }
    return points;
  }

  // The finger stays down over later frames until Release sends an empty set of touches.
  void Hold(int ball) { session->Touch({Look().spools.at(ball).at}); }
  void Release() { session->Touch({}); }
  /// Holds the ball until it is used up, and counts the frames.
  int SewToTheEnd(int ball) {
    Hold(ball);
    int frames = 1;
    // Counting starts at one for the touch itself, which the pace test relies on for its exact
    // number of frames. The limit ends the loop for a ball that never finishes, and the finger is
    // still down on return.
    for (; !Ball(ball).fillComplete && frames < 1000; ++frames) session->RunFrames();
    return frames;
  }
};

TEST_F(MiniGameTest, HoldingSewsAColourWithItsYarnRunningToTheBall) {
  Reach(3);
  const int before = PointsSewn();
  EXPECT_GT(before, 0) << "the first two levels' sewing is shown";

  Hold(0);
  Wait(0.3);
  EXPECT_TRUE(SoundPlays());
  Release();
  EXPECT_FALSE(SoundPlays());
  const int sewn = PointsSewn();
  EXPECT_GT(sewn, before);
  // The label shows the share left with its fraction cut off: at a progress of 0.333, 66.7 is left
  // and "66%" is shown.
  EXPECT_TRUE(Look().HasText(std::to_string(int(100 - 100 * StitchOf(0).Progress())) + "%"));
  const FollowHandler& line = *StitchOf(0).stitchList[StitchOf(0).StitchIndex]._targetObj;
  // The yarn's loose end is the line's last point, so it must lie at the ball being held.
  EXPECT_EQ(line.lr->Positions().back(), Ball(0).Owner().Position());
  EXPECT_EQ(line.lr->SharedMaterial()->GetColor().ToHex(), Look().spools[0].colours[0]);

  Wait(1);
  EXPECT_EQ(PointsSewn(), sewn);
  // Ball 0 is left half sewn while ball 1 is used up, to show that each colour keeps its own
  // progress when the finger moves on.
  const float halfSewn = StitchOf(0).Progress();
  SewToTheEnd(1);
  EXPECT_EQ(StitchOf(0).Progress(), halfSewn);
  EXPECT_FALSE(Look().spools[1].tappable);
  Release();

  SewToTheEnd(2);
  Release();
  Wait(1);
  // Two colours are finished and the third is only partly sewn, so the level must not end yet.
  EXPECT_FALSE(Look().HasScreen(Panel_LevelComplete));
  SewToTheEnd(0);
  float planned = 0;
  for (int ball = 0; ball < 3; ++ball) planned += StitchOf(ball).GetTotalStitchs();
  // The plan is a sum of fractions and the points are whole numbers, hence the small tolerance.
  EXPECT_NEAR(PointsSewn() - before, planned, 0.1);
  Wait(0.6);
  EXPECT_TRUE(Look().HasScreen(Panel_LevelComplete));
  EXPECT_FALSE(SoundPlays());
}

TEST_F(MiniGameTest, TheWoolLeftIsShownWhileThereIsABallAndGoesWithIt) {
  Reach(3);
  for (int ball = 0; ball < 3; ++ball) {
    Hold(ball);
    session->RunFrames(2);
    EXPECT_TRUE(Look().HasText(std::to_string(int(100 - 100 * StitchOf(ball).Progress())) + "%"));
    SewToTheEnd(ball);
    Release();
    // Every frame from the last stitch on, the picture included.
    for (int frame = 0; frame < 20; ++frame) {
      // No text on the screen may end in a percent sign, so a label left behind by any ball is
      // caught, not just that of the ball in hand.
      for (const std::string& text : Look().texts) {
        EXPECT_FALSE(text.ends_with('%')) << "ball " << ball << ", frame " << frame << ": " << text;
      }
      session->RunFrames();
    }
  }
  EXPECT_TRUE(Look().HasScreen(Panel_LevelComplete) || Game().isLevelComplete);
}

TEST_F(MiniGameTest, TheRemoteSpeedSetsThePaceUnlessItIsNotPositive) {
  for (const auto& [setting, seconds] : {std::pair(1, 1.0f), std::pair(0, 3.0f)}) {
    Reach(1);
    BVSDKManager::INSTANCE()->threadStichSpeedValue = setting;
    const float stitches = std::round(StitchOf(0).GetTotalStitchs());
    // Rounding up happens twice, first for the stitches in a frame and then for the frames. With
    // 100 stitches over 3 seconds, 100 / 3 / 30 is 1.11, so 2 are sewn per frame and 50 frames are
    // needed. A setting of 0 must behave like 3 seconds.
    EXPECT_EQ(SewToTheEnd(0), std::ceil(stitches / std::ceil(stitches / seconds / 30))) << setting;
  }
}

TEST_F(MiniGameTest, AutoSewingFinishesWhatIsLeftSideBySideAndCompletesThePicture) {
  Reach(80);
  SewToTheEnd(0);
  Release();
  Press("autoSewingCount_btn");
  Wait(0.2);
  // After so short a wait each remaining colour must have begun; sewing them one after another
  // would leave the later ones at zero.
  for (int ball = 1; ball < 11; ++ball) EXPECT_GT(StitchOf(ball).Progress(), 0) << ball;

  player->WaitForScreen(Panel_LevelComplete);
  EXPECT_EQ(Game()._tempCount, 11);
  EXPECT_FALSE(SoundPlays());
  // Every line is whole, and is drawn over those that come before it on the cloth.
  auto drawn = Renderer::All().begin();
  for (const auto& object : Game()._lvlDetails._totalStitches) {
    const FollowHandler& line = *object->Get<FollowHandler>();
    // The search goes on from the previous line's place instead of the beginning. Finding every
    // line this way proves their order, where a fresh search would only prove that they are
    // present.
    drawn = std::find(drawn, Renderer::All().end(), line.lr.Get());
    ASSERT_NE(drawn, Renderer::All().end());
    ASSERT_EQ(line.lr->Positions(), line.allPose);
  }
}

TEST_F(MiniGameTest, AutoSewingAfterTheLastStitchCostsNothingAndStaysSilent) {
  Reach(4);
  for (int ball = 0; ball < 3; ++ball) {
    SewToTheEnd(ball);
    Release();
  }
  // The count is read after the last stitch and before the tap, so that only the tap could change
  // it.
  const int charges = GameManager::Instance().CurrentAutoFillCount();
  session->Tap(Look().Button("autoSewingCount_btn")->at);
  Wait(0.3);
  EXPECT_FALSE(SoundPlays());
  EXPECT_EQ(GameManager::Instance().CurrentAutoFillCount(), charges);
}

TEST_F(MiniGameTest, TheSteppedWaysOfAutoSewingAlsoFinishTheLevel) {
  for (const auto way : {&MiniGame::AutoFillWithDelay_1, &MiniGame::AutoFillWithDelay_Backup}) {
    // Each way needs a freshly reached level, since the run before has sewn the whole picture.
    Reach(3);
    Game().fillSpeed = 0.05f;
    Game().StartRoutine((Game().*way)());
    player->WaitForScreen(Panel_LevelComplete);
  }
}

TEST_F(MiniGameTest, OnTheSecondLevelTheHintLeadsOnThoughTheFingerStaysDown) {
  Reach(2);
  Wait(0.5);
  const Handle<GameObject> tutorialHand = GameManager::Instance().CurrentLevel()->hand3;
  EXPECT_TRUE(tutorialHand->ActiveSelf());

  // The finger is not lifted here, so the next ball's hand has to appear by itself, between 3.8
  // and 4.1 seconds after the first ball is used up.
  SewToTheEnd(0);
  EXPECT_FALSE(tutorialHand->ActiveSelf());
  Wait(3.8);
  EXPECT_FALSE(Ball(1)._hand->ActiveSelf());
  Wait(0.3);
  EXPECT_TRUE(Ball(1)._hand->ActiveSelf());
}

TEST_F(MiniGameTest, EachBallOfTheFullestLayoutsAnswersAThumbNearItsEdge) {
  for (const auto& [level, count] : {std::pair(76, 10), std::pair(80, 11)}) {
    Reach(level);
    const std::vector<driver::SpoolView> balls = Look().spools;
    ASSERT_EQ(std::ssize(balls), count);
    for (int ball = 0; ball < count; ++ball) {
      for (const Vec2 offset : {Vec2(-24, 0), Vec2(24, 0), Vec2(0, -40), Vec2(0, 40)}) {
        // Cleared before every tap; otherwise the ball chosen by the tap before could satisfy the
        // check when this one hits nothing.
        Game()._currentRoll = nullptr;
        session->Tap(balls[ball].at + offset);
        EXPECT_EQ(Game()._currentRoll.Get(), &Ball(ball)) << level << ", ball " << ball;
      }
    }
  }
}

// The walk starts at the object itself, so the root counts as below itself and its own renderer is
// included.
bool IsBelow(const GameObject& object, const GameObject& root) {
  for (const GameObject* above = &object; above; above = above->Parent()) {
    if (above == &root) return true;
  }
  return false;
}

/// The box on the screen around all that is drawn of the object, as its morphs stand now; empty
/// when nothing is.
Rect DrawnArea(const GameObject& root) {
  // The box starts inside out, so the first point sets both corners. If no point comes, its size
  // stays negative and IsDrawn rejects it.
  Rect area{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
  for (const MeshRenderer* renderer : GameObject::FindComponents<MeshRenderer>()) {
    if (!renderer->IsActiveAndEnabled() || !IsBelow(renderer->Owner(), root)) continue;
    const auto* morph = dynamic_cast<const BlendShapeRenderer*>(renderer);
    // The weight becomes a share from 0 to 1 between the plain mesh and its first blend shape: at
    // half the full weight a vertex is drawn midway between the two. Renderers without morphs get
    // 0 and never look up a shape.
    const float share = morph ? morph->BlendShapeWeight(0) / BlendShapeRenderer::kFullWeight : 0;
    const Mesh& mesh = *renderer->GetMesh();
    for (size_t i = 0; i < mesh.Vertices().size(); ++i) {
      Vec3 point = mesh.Vertices()[i].position;
      if (share > 0) point = glm::mix(point, mesh.BlendShapes()[0][i].position, share);
      const Vec2 seen = Camera::Main()->WorldToScreenPoint(renderer->Owner().TransformPoint(point));
      area.min = glm::min(area.min, seen);
      area.max = glm::max(area.max, seen);
    }
  }
  return area;
}

/// The screen's pixels, each with a bit for every object whose triangles cover it as they are drawn
/// now, morphs and all. Shadows, which may fall on what stands beside, are left out.
class Coverage {
 public:
  // Every pixel has one 32-bit word, starting at zero, so at most 32 objects can be told apart and
  // bits run from 0 to 31.
  explicit Coverage(Pixels size) : size_(size), bits_(size.x * size.y) {}

  void Add(const GameObject& root, int bit) {
    for (const MeshRenderer* renderer : GameObject::FindComponents<MeshRenderer>()) {
      if (!renderer->IsActiveAndEnabled() || !IsBelow(renderer->Owner(), root)) continue;
      if (renderer->Owner().Name() == "Shadow") continue;
      const auto* morph = dynamic_cast<const BlendShapeRenderer*>(renderer);
      const float share = morph ? morph->BlendShapeWeight(0) / BlendShapeRenderer::kFullWeight : 0;
      const Mesh& mesh = *renderer->GetMesh();
      std::vector<Vec2> seen(mesh.Vertices().size());
      for (size_t i = 0; i < seen.size(); ++i) {
        Vec3 point = mesh.Vertices()[i].position;
        if (share > 0) point = glm::mix(point, mesh.BlendShapes()[0][i].position, share);
        // All vertices are projected once before the triangles are filled, because triangles share
        // corners through the index list.
        seen[i] = Camera::Main()->WorldToScreenPoint(renderer->Owner().TransformPoint(point));
      }
      const auto& corners = mesh.Indices();
      for (size_t k = 0; k + 3 <= corners.size(); k += 3) {
        Fill(seen[corners[k]], seen[corners[k + 1]], seen[corners[k + 2]], 1u << bit);
      }
    }
  }

  /// For each two objects, the pixels that both cover.
  std::map<std::pair<int, int>, int> Shared() const {
    std::map<std::pair<int, int>, int> shared;
    for (const std::uint32_t bits : bits_) {
      if (std::popcount(bits) < 2) continue;
      for (int a = 0; a < 32; ++a) {
        for (int b = a + 1; b < 32; ++b) {
          // The lower bit always comes first, so each pair has a single key. A pixel with bits 0,
          // 1 and 3 set adds one to the pairs 0-1, 0-3 and 1-3.
          if ((bits >> a & 1) && (bits >> b & 1)) ++shared[{a, b}];
        }
      }
    }
    return shared;
  }

 private:
  void Fill(Vec2 a, Vec2 b, Vec2 c, std::uint32_t bit) {
    // Tells by its sign on which side of the line a point lies. For a triangle's third corner the
    // value is twice the signed area.
    const auto side = [](Vec2 from, Vec2 to, Vec2 p) {
      return (to.x - from.x) * (p.y - from.y) - (to.y - from.y) * (p.x - from.x);
    };
    const float area = side(a, b, c);
    // A triangle without area must be skipped: all three products below would be zero, pass the
    // test and fill its whole bounding box.
    if (std::abs(area) < 1e-6f) return;
    // The bounds are cut to the screen, which keeps the index into the pixels valid. For a
    // triangle wholly outside, the low bound passes the high one and the loops do not run.
    const Vec2 low = glm::max(glm::floor(glm::min(a, glm::min(b, c))), Vec2(0));
    const Vec2 high = glm::min(glm::ceil(glm::max(a, glm::max(b, c))), Vec2(size_) - 1.0f);
    for (int y = int(low.y); y <= int(high.y); ++y) {
      for (int x = int(low.x); x <= int(high.x); ++x) {
        const Vec2 p(x + 0.5f, y + 0.5f);
        // Multiplying by the area makes the test work for either winding. For corners (0,0),
        // (4,0), (0,4) the area value is 16; the centre (1.5, 1.5) gives sides of 6, 4 and 6 and
        // is inside, while (3.5, 3.5) gives -12 for the second side and is outside.
        const float ab = side(a, b, p) * area, bc = side(b, c, p) * area, ca = side(c, a, p) * area;
        if (ab >= 0 && bc >= 0 && ca >= 0) bits_[y * size_.x + x] |= bit;
      }
    }
  }

  Pixels size_;
  std::vector<std::uint32_t> bits_;
};

bool IsDrawn(const Rect& area) { return glm::all(glm::greaterThan(area.Size(), Vec2(0.5f))); }

/// How much larger or smaller the later of two lengths is, as a share of the smaller.
float Step(float before, float after) {
  // Growth and shrinking count alike: 10 to 12 and 12 to 10 both give 0.2. Both lengths must be
  // above zero, which callers ensure with IsDrawn.
  return std::max(before, after) / std::min(before, after) - 1;
}

TEST_F(MiniGameTest, TheSpoolsBecomeBallsWithoutTouchingEachOtherOrTheHoop) {
  for (const auto& [width, height] : {std::pair{540, 960}, {540, 1260}, {720, 960}}) {
    options.engine.width = width;
    options.engine.height = height;
    // Balls in a honeycomb, in rows of three and two, five and four, six and five; with empty
    // spools and the locked extra one among them.
    for (const int level : {3, 5, 12, 28, 40, 80}) {
      StartClassic(level);
      const std::string where = fmt::format("{}x{}, level {}", width, height, level);
      GameManager::Instance().AutoCompleteFunction();
      const ThreadRolls spools = GameManager::Instance().CurrentLevel()->_currentThreadRolls;
      // The hoop takes the bit after the last spool. As the highest bit it is always the second of
      // a pair, which is why the failure message checks only b for it.
      const int hoopBit = int(spools.size());
      std::vector<Rect> places;
      for (const auto& spool : spools) places.push_back(DrawnArea(spool->Owner()));
      const GameObject& hoop =
          *GameManager::Instance().CurrentLevel()->_miniGame_Obj->FindChild("Hoop");

      std::vector<Rect> before(spools.size());
      std::pair<float, std::string> steepest{0, ""};
      int touching = 0;
      std::vector<float> smallest(spools.size(), std::numeric_limits<float>::max());
      bool ballsShow = false;
      // Runs for at least 90 frames, and longer if no ball shows by then; the assertion inside
      // ends a change that takes 150.
      for (int frame = 0; !ballsShow || frame < 90; ++frame) {
        ASSERT_LT(frame, 150) << where;
        session->RunFrames();
        const std::string when = fmt::format("{}, frame {}", where, frame);
        // Until they set off, they stand where the level put them.
        const bool flying = GameManager::Instance().isMiniGameEnable;
        Coverage drawn(Pixels(Camera::Main()->PixelSize()));
        if (hoop.ActiveInHierarchy()) drawn.Add(hoop, hoopBit);
        for (int i = 0; i < std::ssize(spools); ++i) {
          const Rect area = spools[i] ? DrawnArea(spools[i]->Owner()) : Rect{};
          if (!IsDrawn(area)) continue;
          if (IsEmpty(spools[i]->GetSlots())) {
            // An empty spool shrinks away in its own place, and is gone before the balls show.
            EXPECT_FALSE(ballsShow) << when << ": an empty spool is left";
            const Rect room{places[i].min - 10.0f, places[i].max + 10.0f};
            EXPECT_TRUE(room.Contains(area.min) && room.Contains(area.max)) << when;
            continue;
          }
          if (flying) drawn.Add(spools[i]->Owner(), i);
          ballsShow = ballsShow || spools[i]->woolBall->Enabled();
          // A spool's size is compared only if it was drawn before, since its first appearance has
          // no earlier size to measure from.
          if (IsDrawn(before[i])) {
            for (const int axis : {0, 1}) {
              const float step = Step(before[i].Size()[axis], area.Size()[axis]);
              if (step > steepest.first) steepest = {step, fmt::format("{}: spool {}", when, i)};
            }
          }
          before[i] = area;
          smallest[i] = std::min(smallest[i], area.Size().x * area.Size().y);
        }
        for (const auto& [pair, pixels] : drawn.Shared()) {
          const auto [a, b] = pair;
          ADD_FAILURE() << when << ": spool " << a << " covers "
                        << (b == hoopBit ? "the hoop" : fmt::format("spool {}", b)) << " by "
                        << pixels << " pixels";
          // The first four overlaps are reported and the run goes on; the fifth stops it, so that
          // one bad flight does not flood the output.
          ASSERT_LT(++touching, 5) << where;
        }
      }
      // It grows or shrinks into its ball by small steps, and never bursts into it.
      EXPECT_LE(steepest.first, 0.15f) << steepest.second;
      ASSERT_TRUE(Game().IsSewable()) << where;
      // On its way no spool shrinks into a speck: it is never drawn much smaller than its ball.
      for (int i = 0; i < std::ssize(spools); ++i) {
        if (!IsDrawn(before[i]) || !spools[i]->woolBall->Enabled()) continue;
        EXPECT_GE(smallest[i], 0.5f * before[i].Size().x * before[i].Size().y)
            << where << ": spool " << i;
      }
    }
  }
}

/// The mean change of a channel, from 0 to 1, between two pictures in an area of the screen.
float ChangeIn(const Bitmap& a, const Bitmap& b, const Rect& area) {
  float change = 0;
  int pixels = 0;
  for (int y = std::max(0, int(area.min.y)); y < std::min(a.size.y, int(area.max.y)); ++y) {
    for (int x = std::max(0, int(area.min.x)); x < std::min(a.size.x, int(area.max.x)); ++x) {
      // Screen heights count from the bottom and picture rows from the top, so in a picture 960
      // high, y = 0 reads row 959.
      const Pixels at{x, a.size.y - 1 - y};
      const Vec4 step = glm::abs(a.At(at).ToVec4() - b.At(at).ToVec4());
      change += (step.r + step.g + step.b) / 3;
      ++pixels;
    }
  }
  // An area with no pixels in the picture counts as unchanged, which also avoids dividing by zero.
  return pixels ? change / pixels : 0;
}

TEST_F(MiniGameTest, ASpoolBecomesItsBallWithoutAJumpOrAShadowThatPopsIn) {
  for (const auto& [width, height] : {std::pair{540, 960}, {540, 1260}, {720, 960}}) {
    options.engine.width = width;
    options.engine.height = height;
    StartClassic(12);
    GameManager::Instance().AutoCompleteFunction();
    ThreadRolls balls = GameManager::Instance().CurrentLevel()->_currentThreadRolls;
    // Empty spools go before any area is taken, so that one index fits balls, areas and flags
    // alike throughout the loop.
    std::erase_if(balls, [](const auto& spool) { return IsEmpty(spool->GetSlots()); });

    // Each ball's area and the picture, on the frame before; from when the windings roll up.
    std::vector<Rect> before;
    Bitmap picture;
    std::vector<char> switched(balls.size());
    for (int frame = 0; std::ranges::count(switched, 0) > 0; ++frame) {
      ASSERT_LT(frame, 150) << width << "x" << height;
      session->RunFrames();
      if (!balls[0]->FullRoll->Owner().ActiveSelf()) continue;
      std::vector<Rect> areas;
      for (const auto& ball : balls) areas.push_back(DrawnArea(ball->Owner()));
      Bitmap now = Graphics::Capture();
      for (size_t i = 0; i < balls.size(); ++i) {
        // The flag is set only once the ball is enabled, because the exchange is not reached
        // before that. It returns the old value, so each ball is compared on exactly one frame,
        // its first.
        if (!balls[i]->woolBall->Enabled() || std::exchange(switched[i], 1)) continue;
        const std::string where = fmt::format("{}x{}, ball {}", width, height, i);
        ASSERT_FALSE(before.empty()) << where;
        const Vec2 size = before[i].Size();
        EXPECT_NEAR(areas[i].Size().x / size.x, 1, 0.05) << where;
        EXPECT_NEAR(areas[i].Size().y / size.y, 1, 0.05) << where;
        // Its shadow, where it shows beneath the ball, was there on the last frame of the morph.
        const Rect shade{before[i].min - size * 0.3f,
                         Vec2(before[i].max.x + size.x * 0.3f, before[i].min.y + size.y * 0.1f)};
        // The strip reaches from 30% below the ball to 10% above its lower edge, and 30% past
        // either side. For a box of 100 by 100 at (200, 300) that is x from 170 to 330 and y from
        // 270 to 310.
        EXPECT_LT(ChangeIn(picture, now, shade), 0.01f) << where;
      }
      // Stored after the comparisons, so that on the next frame these still hold the frame before.
      before = std::move(areas);
      picture = std::move(now);
    }
  }
}

}  // namespace
}  // namespace game
