/*
 * Checks the rules of moving threads between spools, with undo, restart, automatic solving and the
 * extra spool. StartWith writes a board into the running level as strings, one letter per thread
 * from bottom to top, and Spools() reads it back in the same form, so a test compares whole
 * boards. The fixture's Move waits for the threads to land, while player->Move returns with them
 * in flight, for tests that act in the middle of a move.
 */
#include "engine/core/random.h"
#include "engine/storage/prefs.h"
#include "gameplay/control/game_manager.h"
#include "gameplay/data/progress.h"
#include "harness/game_test.h"

namespace game {
namespace {

using testing::ElementsAre;
using Board = std::vector<std::string>;

// Seconds that one thread takes to move; a run of two takes twice that, about 0.93.
constexpr double kStep = 14.0 / 30;

/// Level 5, where every help is on offer, with its five spools set from letters.
class SortingTest : public harness::GameTest {
 protected:
  // Only as many spools as the board has strings are overwritten, so five strings leave the extra
  // spool as it was dealt. Letters must be a to d, at most one for each slot.
  void StartWith(const Board& board, const engine::PrefValues& stored = {}) {
    StartClassic(5, stored);
    Wait(0.5);
    const ThreadRolls& rolls = GameManager::Instance().CurrentLevel()->_currentThreadRolls;
    for (size_t k = 0; k < board.size(); ++k) {
      Slots slots{};
      // 'c' - 'a' is 2, which picks sweater_skin. Slots without a letter stay 0, which is empty.
      for (size_t i = 0; i < board[k].size(); ++i) slots[i] = kColours[board[k][i] - 'a'];
      rolls[k]->SetSlots(slots);
    }
  }

  // Gives a string for each spool, the extra one included, so a five-string board reads back as
  // six. A colour outside kColours would come out as 'e'.
  Board Spools() const {
    Board board;
    for (const driver::SpoolView& spool : Look().spools) {
      board.emplace_back();
      for (const int slot : spool.slots) {
        const auto* colour = std::ranges::find(kColours, static_cast<ThreadType>(slot));
        if (slot != 0) board.back() += static_cast<char>('a' + (colour - kColours));
      }
    }
    return board;
  }

  void Move(int from, int to) {
    player->Move(from, to);
    player->WaitUntil("rest", [](const driver::View& view) { return !view.moving; });
  }

  static constexpr ThreadType kColours[] = {ThreadType::sweater_red, ThreadType::sweater_green,
                                            ThreadType::sweater_skin, ThreadType::sweater_white};
  const Board kOneMoveLeft{"aaa", "a", "bbbb", "cccc", "dddd"};
};

TEST_F(SortingTest, AMoveCarriesTheTopRunAndOneUndoTakesExactlyThatBack) {
  // A spool holds four threads, so only one of "aaa" fits on "bcd" and none of "ab" on "cdcd". A
  // different colour below does not stop a move.
  const struct {
    std::string source, destination, sourceAfter, destinationAfter;
  } cases[] = {{"baa", "a", "b", "aaa"},
               {"aaa", "bcd", "aa", "bcda"},
               {"bb", "", "", "bb"},
               {"baa", "c", "b", "caa"},
               {"ab", "cdcd", "ab", "cdcd"}};
  for (const auto& [source, destination, sourceAfter, destinationAfter] : cases) {
    StartWith({source, destination, "ab", "", ""});
    Move(0, 1);
    EXPECT_THAT(Spools(), ElementsAre(sourceAfter, destinationAfter, "ab", "", "", ""));
    // The second press has nothing left to take back and must change nothing.
    for (int press = 0; press < 2; ++press) {
      Press("undo_btn");
      Wait(2);
      EXPECT_THAT(Spools(), ElementsAre(source, destination, "ab", "", "", ""));
    }
  }
}

TEST_F(SortingTest, OnlyTheSpoolsOfARunningMoveAreLocked) {
  StartWith({"baa", "", "cd", "", "b"});
  player->Move(0, 1);
  player->Move(2, 3);
  std::vector<bool> tappable;
  for (const auto& spool : Look().spools) tappable.push_back(spool.tappable);
  // Both ends of both moves are locked, and so is the extra spool; only spool 4 is free.
  EXPECT_THAT(tappable, ElementsAre(false, false, false, false, true, false));

  // One step ends the move of the single 'd', while the two threads of the other move need a
  // second.
  Wait(kStep);
  EXPECT_TRUE(Look().spools[2].tappable);
  EXPECT_FALSE(Look().spools[0].tappable);
  Wait(kStep);
  EXPECT_THAT(Spools(), ElementsAre("b", "aa", "c", "d", "b", ""));
  EXPECT_FALSE(Look().moving);
}

TEST_F(SortingTest, SelectionNeedsAThreadAndEndsOnAnyOtherTap) {
  StartWith({"ab", "", "c", "d", "a"});
  TapSpool(1);
  EXPECT_FALSE(Look().spools[1].selected);
  // The selected spool itself, then a place beside all spools.
  for (const driver::Point elsewhere : {Look().spools[0].at, driver::Point(8, 480)}) {
    TapSpool(0);
    EXPECT_TRUE(Look().spools[0].selected);
    session->Tap(elsewhere);
    EXPECT_FALSE(Look().spools[0].selected);
    EXPECT_FALSE(Look().moving);
  }
}

TEST_F(SortingTest, AnUndoClearsTheSelectionLocksItsSpoolsAndHoldsOffAutoSolve) {
  StartWith({"baaa", "", "bbb", "cccd", "dddc"});
  Move(0, 1);
  TapSpool(1);
  Press("undo_btn");
  for (const int index : {0, 1}) {
    EXPECT_FALSE(Look().spools[index].tappable);
    EXPECT_FALSE(Look().spools[index].selected);
  }
  // Pressed while the undo still runs. Had it worked, the board would be sorted and not back as it
  // began.
  Press("autosolve_btn");
  Wait(2);
  EXPECT_THAT(Spools(), ElementsAre("baaa", "", "bbb", "cccd", "dddc", ""));
}

TEST_F(SortingTest, ASolvedLevelStaysSolved) {
  for (const char* lateButton : {"undo_btn", "suffle_btn"}) {
    StartWith(kOneMoveLeft);
    player->Move(1, 0);
    // The button's click effect ends just after the thread has landed.
    Wait(kStep - 0.15);
    // The tap comes about 0.32 seconds into a move of 0.47, so the button acts on a level that has
    // just been solved.
    session->Tap(Look().Button(lateButton)->at);
    Wait(0.3);
    TapSpool(0);
    TapSpool(1);
    EXPECT_THAT(Spools(), ElementsAre("aaaa", "", "bbbb", "cccc", "dddd", "")) << lateButton;
    player->SewAll();
    player->WaitForScreen("LevelComplete_panel");
  }
}

TEST_F(SortingTest, RestartInTheMiddleOfAMoveGivesTheLevelBackInAnotherLayout) {
  StartClassic(5);
  Wait(0.5);
  const Board dealt = Spools();
  // The dealt threads are the same after a restart, so the place of a spool has to tell the
  // layouts apart.
  const driver::Point extraPlace = Look().spools[5].at;
  player->Move(0, 4);
  Press("suffle_btn");
  // The restart drops the broken-off move, so this undo must find nothing to take back.
  Press("undo_btn");
  Wait(2);
  EXPECT_EQ(Spools(), dealt);
  EXPECT_NE(Look().spools[5].at, extraPlace);
}

TEST_F(SortingTest, AutoCompleteSortsTheLevelAndLeadsToSewing) {
  StartWith({"abcd", "bcda", "cdab", "dabc", ""});
  Press("autosolve_btn");
  // Read without a wait, since the threads are set at once; only the sewing takes time to begin.
  EXPECT_THAT(Spools(), ElementsAre("dddd", "cccc", "bbbb", "aaaa", "", ""));
  Wait(1);
  EXPECT_TRUE(Look().sewing);
}

TEST_F(SortingTest, TheExtraSpoolCostsAChargeAndThenAnOffer) {
  StartWith({"ab", "c", "d", "a", "b"});
  EXPECT_TRUE(Look().HasText("Free"));
  Press("GetFreeByCountBtn");
  Move(0, 5);
  EXPECT_EQ(Spools()[5], "b");
  // The free charge is spent, so after the restart the spool is locked again and shows the other
  // button.
  EXPECT_EQ(Progress::ExtraSpoolCount(), 0);

  Press("suffle_btn");
  EXPECT_TRUE(Look().spools[5].locked);
  EXPECT_NE(Look().Button("GetbyRv"), nullptr);
  // A press on a popup must not reach the spool behind it, but one beside the button does.
  const driver::Point besideButton = Look().spools[5].at + driver::Point(0, -70);
  Press("collections_btn");
  // The finger is held and not tapped, so the lock is checked while the press is still down on the
  // popup.
  session->Touch({besideButton});
  EXPECT_TRUE(Look().spools[5].locked);
  session->Touch({});
  Press("close_btn");
  session->Tap(besideButton);
  EXPECT_TRUE(Look().spools[5].tappable);
  // Opening it through the offer must not take the count below 0.
  EXPECT_EQ(Progress::ExtraSpoolCount(), 0);
}

TEST_F(SortingTest, NoTappingGainsOrLosesAThread) {
  StartClassic(5);
  Wait(0.5);
  // A fixed seed repeats the same taps, so the tap number in a failure can be found again.
  engine::RandomSource chance(7);
  const driver::Point undo = Look().Button("undo_btn")->at;
  int restsSeen = 0;
  for (int tap = 0; tap < 1500 && !GameManager::Instance().IsSolved(); ++tap) {
    chance.Range(0, 6) == 0 ? session->Tap(undo) : TapSpool(chance.Range(0, 6));
    session->RunFrames(chance.Range(0, 6));
    // Threads are counted only on a board at rest.
    if (Look().moving) continue;
    ++restsSeen;
    std::string threads;
    for (const std::string& spool : Spools()) threads += spool;
    // Sorting the letters leaves only how many there are of each, wherever they lie: four of each
    // colour.
    std::ranges::sort(threads);
    ASSERT_EQ(threads, "aaaabbbbccccdddd") << "after tap " << tap;
  }
  // Guards against a run that was almost always moving and so checked next to nothing.
  EXPECT_GT(restsSeen, 50);
}

}  // namespace
}  // namespace game
