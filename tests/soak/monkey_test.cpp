/*
 * Plays the game with random touches, typing, pauses and network changes over many launches, most
 * of them started from overwritten preferences. Before each round of touches the view is checked
 * for four threads of each colour, and after most launches a solver-driven player must win a
 * level. The random choices here come from one source seeded by the test parameter, so adding or
 * moving a draw changes what every later draw of that seed does.
 */
#include <fmt/format.h>

#include "content/data/authored_data.h"
#include "engine/core/random.h"
#include "engine/core/screen.h"
#include "engine/storage/prefs.h"
#include "game_services/localisation/translation_table.h"
#include "harness/game_test.h"
#include "soak/scale.h"
#include "solver/solver.h"

namespace soak {
namespace {

using driver::Point;
using driver::View;

constexpr int kShards = 16;
constexpr int kTouches = 1'000'000;

/// Touches at random, pauses and relaunches, and now and then checks that a player could go on.
class MonkeyTest : public harness::GameTest, public testing::WithParamInterface<int> {
 protected:
  // The upper bound is exclusive for whole numbers, so OneIn(4) draws 0 to 3 and is true for a
  // quarter of the draws.
  bool OneIn(int count) { return chance.Range(0, count) == 0; }
  template <class List>
  auto AnyOf(const List& list) {
    // An empty list has no valid index, so callers check for that first.
    return list[chance.Range(0, static_cast<int>(std::size(list)))];
  }

  /// Mostly what a player could have stored, and sometimes nonsense. The game is still running.
  void StoreAnyProgress() {
    const game::AuthoredData& data = content::TheAuthoredData();
    // Each count is exclusive: 3 stores 0, 1 or 2.
    const std::pair<const char*, int> ranges[] = {
        {"PlayerPrebs_currentLevel", data.ClassicLevelCount()},
        {"ChallengeIndex", data.ChallengeGroupCount()},
        {"challengeLevelIndex", game::kLevelsPerStage},
        {"selectedSpoolIndex", 10},
        {"selectedThemeIndex", 8},
        {"currentLanguageID", static_cast<int>(game::kShippedLanguages.size())},
        {"currentAutoFillCount", 3},
        {"currentExtraSpoolCount", 3},
        {"SFX", 2},
        {"Music", 2}};
    const engine::PrefValue nonsense[] = {-1, 1'000'000, INT32_MIN, INT32_MAX, 0.5f, "nan-9"};
    engine::PrefValues values;
    for (const auto& [key, count] : ranges)
      values[key] = OneIn(20) ? AnyOf(nonsense) : chance.Range(0, count);
    // This one is stored as text, from "0.1-1" to "0.9-5".
    values["Currency"] = OneIn(20)
                             ? AnyOf(nonsense)
                             : fmt::format("0.{}-{}", chance.Range(1, 10), chance.Range(1, 6));
    Store(values);
  }

  /// Whatever can be touched is far likelier than its share of the screen.
  Point AnyTarget(const View& view) {
    // With both spools and buttons in view, a spool gets 3/4 of the touches, a button 1/4 * 2/3 =
    // 1/6, and any point of the screen the remaining 1/12.
    if (!view.spools.empty() && !OneIn(4)) return AnyOf(view.spools).at;
    if (!view.buttons.empty() && !OneIn(3)) return AnyOf(view.buttons).at;
    return Point(chance.Value(), chance.Value()) * engine::Screen::Size();
  }

  void TouchAtRandom(const View& view) {
    if (OneIn(300)) {
      session->SetPaused(true);
      session->SetPaused(false);
    }
    if (OneIn(2000)) {
      using enum platform::NetworkReachability;
      // The setting outlasts this touch, until another draw or ExpectAWayOn changes it.
      session->Phone().SetNetwork(OneIn(3) ? NotReachable : ReachableViaLocalAreaNetwork);
    }
    if (OneIn(100)) session->Type(OneIn(3) ? "\b" : std::to_string(chance.Range(-2, 20)));

    // Each further finger has a chance of one in twelve, and there are never more than five.
    std::vector<Point> fingers{AnyTarget(view)};
    while (fingers.size() < 5 && OneIn(12)) fingers.push_back(AnyTarget(view));
    session->Touch(fingers);
    for (int drags = OneIn(10) ? 4 : 0; drags > 0; --drags) {
      // AnyOf copies the pointer, not the point, so the finger itself moves. With a single finger
      // both pointers are the same.
      AnyOf(std::array{&fingers.front(), &fingers.back()})->x += chance.Range(-80.0f, 80.0f);
      session->Touch(fingers);
    }
    if (OneIn(view.sewing ? 3 : 50)) session->RunFrames(chance.Range(0, 40));
    // One time in ten the fingers stay down into the next round.
    if (!OneIn(10)) session->Touch({});
    if (OneIn(3)) session->RunFrames(chance.Range(0, 8));
  }

  // A failed assertion returns only from this function, so the caller has to check for fatal
  // failures itself.
  static void ExpectFourOfEachColour(const View& view) {
    std::map<int, int> threads;
    for (const driver::SpoolView& spool : view.spools) {
      for (const int slot : spool.slots) ++threads[slot];
    }
    // Slots holding 0 don't count as threads; otherwise there would have to be exactly four of
    // them too.
    threads.erase(0);
    if (view.moving) return;
    // Without spools the map is empty and this holds, so menus pass.
    ASSERT_THAT(threads, testing::Each(testing::Pair(testing::_, 4)));
  }

  /// A sorted level goes on by itself, to its sewing or, once sewn, to its result.
  static bool IsSorted(const View& view) {
    solver::Spools spools;
    for (const driver::SpoolView& spool : view.spools) {
      if (!spool.locked) spools.push_back(spool.slots);
    }
    return solver::IsSolved(spools);
  }

  /// From wherever the touches have led, a sensible player wins a level.
  void ExpectAWayOn() {
    // Dialogs first, then what leads into a level.
    constexpr const char* kWayOn[] = {"accept",        "GotItBtn",
                                      "later",         "nnoThanks_button",
                                      "closeBtn",      "Play_challenge_btn",
                                      "claim_btn",     "close_btn",
                                      "tapToContinue", "Next",
                                      "Stage_btn"};
    // The random touches may have left the network off and fingers down.
    session->Phone().SetNetwork(platform::NetworkReachability::ReachableViaLocalAreaNetwork);
    session->Touch({});
    // Four fingers put the developer's tools away.
    session->Touch(std::vector(4, Point(0)));
    session->Touch({});
    // Each step takes one action at most and then looks again, as the action may have changed the
    // screen.
    for (int step = 0; step < 60; ++step) {
      Wait(2);
      const View view = Look();
      // The search follows the order of the list: with both "accept" and "Next" in view, "accept"
      // is tapped.
      const auto* button =
          std::ranges::find_if(kWayOn, [&](const char* name) { return view.Button(name); });
      if (button != std::end(kWayOn)) {
        session->Tap(view.Button(*button)->at);
      } else if (view.sewing) {
        player->SewAll();
      } else if (!view.spools.empty() && !IsSorted(view)) {
        if (view.Button("Setting_btn") && view.Button("sfxBtn")) Press("Setting_btn");
        player->SolveLevel();
        if (view.state == "Classic_scene") player->SewAll();
        player->WaitUntil("a result", [](const View& now) {
          return now.Button("Next") || now.Button("claim_btn") || now.Button("Play_challenge_btn");
        });
        // Only a level solved here counts as a way on. Tapping buttons or finishing a sewing just
        // leads to the next step.
        return;
      }
    }
    FAIL() << "no way on from state " << Look().state << ", screens "
           << testing::PrintToString(Look().screens);
  }

  // GetParam works in an initialiser because the parameter is set before the fixture is
  // constructed.
  engine::RandomSource chance{static_cast<std::uint64_t>(GetParam())};
};

TEST_P(MonkeyTest, NothingBreaksAndPlayCanAlwaysGoOn) {
  constexpr glm::ivec2 kSizes[] = {{540, 960}, {540, 1260}, {720, 960}};
  // A shard makes at least 1,000,000 / 16 = 62,500 touches, or 40,000 / 16 = 2,500 in a scaled
  // build. The last launch runs to its end, so it may go over by up to 1,998.
  for (int touches = 0; touches < Scaled(kTouches) / kShards;) {
    SCOPED_TRACE(fmt::format("in the launch at touch {}", touches));
    // Storing needs a running game, which there is only after the first launch.
    if (touches > 0 && !OneIn(3)) StoreAnyProgress();
    const glm::ivec2 size = AnyOf(kSizes);
    options.engine.width = size.x;
    options.engine.height = size.y;
    options.engine.seed = chance.Next();
    Launch();
    for (int left = chance.Range(1, 2000); left > 0; --left, ++touches) {
      const View view = Look();
      ASSERT_NO_FATAL_FAILURE(ExpectFourOfEachColour(view));
      TouchAtRandom(view);
    }
    if (!OneIn(4)) ExpectAWayOn();
    ASSERT_THAT(log.TakeExceptions(), testing::IsEmpty());
    // A fatal failure in ExpectAWayOn ends only that method, so this keeps the next launch from
    // starting on top of it.
    ASSERT_FALSE(HasFailure());
    log.Clear();
  }
}

INSTANTIATE_TEST_SUITE_P(Seeds, MonkeyTest, testing::Range(0, kShards));

}  // namespace
}  // namespace soak
