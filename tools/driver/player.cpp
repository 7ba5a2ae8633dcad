/*
 * Plays the game through a Session by turns of looking and touching. Nearly everything rests on
 * WaitUntil, which looks, tests a condition and runs a few frames if it doesn't hold yet. A Player
 * has no state but its reference to the session, so a fresh one can take over at any point. A
 * classic level is won in a fixed order: SolveLevel, SewAll, then the button that goes on.
 */
#include "driver/player.h"

#include <algorithm>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "game_services/common/constants.h"
#include "solver/solver.h"

namespace driver {
namespace {

using namespace game::Generic::Constants;

// 60 seconds at the session's 30 frames a second, so patience is measured in game time and not in
// real time.
constexpr int kPatienceFrames = 60 * 30;
/// A person doesn't look at every frame, and looking costs more than running one.
constexpr int kFramesPerLook = 3;
constexpr float kClickEffectSeconds = 0.25f;
/// From the start of the mini game until its balls lie still and can be held.
constexpr float kBallsArriveSeconds = 0.9f;
constexpr float kCoinFlightSeconds = 0.85f;
/// In pixels: a tap this close to the flying offer might land on it.
constexpr float kFlyingOfferReach = 140;

bool IsOpen(const SpoolView& spool) { return spool.tappable || spool.locked; }

// Leaving a spool out shifts those behind it. SolveLevel uses the solver's indices on the full
// list, so a locked spool has to come after the others.
solver::Spools UnlockedSpools(const View& view) {
  solver::Spools spools;
  for (const SpoolView& spool : view.spools) {
    if (!spool.locked) spools.push_back(spool.slots);
  }
  return spools;
}

/// The one spool that a tutorial's hand points at, if it does.
std::optional<int> TaughtSpool(const View& view) {
  // Locked spools count too: one tappable and one locked make 2, which isn't taken for a tutorial.
  if (std::ranges::count_if(view.spools, IsOpen) != 1) return std::nullopt;
  return static_cast<int>(std::ranges::find_if(view.spools, IsOpen) - view.spools.begin());
}

}  // namespace

View Player::WaitUntil(std::string_view what, const std::function<bool(const View&)>& holds) {
  for (int frames = 0;; frames += kFramesPerLook) {
    View view = session_.Look();
    // Tested before any frame runs, so a condition that already holds costs no game time.
    if (holds(view)) return view;
    if (frames >= kPatienceFrames) {
      std::vector<std::string> buttons;
      for (const ButtonView& button : view.buttons) buttons.push_back(button.name);
      throw Stuck(fmt::format("waited in vain for {}: scene {}, state {}, screens {}, buttons {}",
                              what, view.scene, view.state, view.screens, buttons));
    }
    session_.RunFrames(kFramesPerLook);
  }
}

void Player::WaitForScreen(std::string_view name) {
  WaitUntil(name, [&](const View& view) { return view.HasScreen(name); });
}

void Player::EnterGame() {
  const auto isIn = [](const View& view) {
    return !view.spools.empty() || view.HasScreen(Panel_Home);
  };
  const View view = WaitUntil("the game or its popup",
                              [&](const View& now) { return isIn(now) || now.Button("accept"); });
  if (view.Button("accept")) Press("accept");
  WaitUntil("the game", isIn);
}

void Player::Press(std::string_view button) {
  // A button that is still sliding in would be gone from under the finger.
  std::optional<Point> before;
  // Two looks in a row, three frames apart, must find the button less than 10 pixels from where it
  // was. A look that misses it clears the position and starts this over. At the end "before" holds
  // the newer position, the one to tap.
  WaitUntil(button, [&](const View& view) {
    const ButtonView* found = view.Button(button);
    const std::optional<Point> now = found ? std::optional(found->at) : std::nullopt;
    const std::optional<Point> then = std::exchange(before, now);
    return now && then && glm::distance(*now, *then) < 10;
  });
  session_.Tap(*before);
  session_.Wait(kClickEffectSeconds);
}

void Player::Move(int from, int to) {
  TapSpool(from);
  TapSpool(to);
}

void Player::TapSpool(int index) {
  const View view = WaitUntil(fmt::format("spool {}", index), [&](const View& now) {
    if (index >= std::ssize(now.spools) || !now.spools[index].tappable) return false;
    const ButtonView* offer = now.Button("Flying_btn");
    return !offer || glm::distance(offer->at, now.spools[index].at) > kFlyingOfferReach;
  });
  session_.Tap(view.spools[index].at);
}

void Player::SolveLevel() {
  const auto waitForRest = [this] {
    return WaitUntil("the spools to rest",
                     [](const View& view) { return !view.spools.empty() && !view.moving; });
  };
  View view = waitForRest();
  if (view.HasScreen(Panel_RateUs)) Press("later");
  // A taught tap can change which spool is open, so the view is taken anew each time. The loop
  // ends once the count of open spools isn't one.
  for (; TaughtSpool(view); view = waitForRest()) TapSpool(*TaughtSpool(view));
  // The first tap of the solution must select a spool, so no selection may be left over from
  // before.
  if (const auto selected = std::ranges::find(view.spools, true, &SpoolView::selected);
      selected != view.spools.end()) {
    session_.Tap(selected->at);
  }

  const auto moves = solver::Solve(UnlockedSpools(view));
  if (!moves) throw Stuck("the level can't be solved");
  // TapSpool waits until each spool takes taps, so the moves need no pause of their own between
  // them.
  for (const solver::Move& move : *moves) Move(move.from, move.to);
  if (!solver::IsSolved(UnlockedSpools(waitForRest())))
    throw Stuck("the moves did not sort the level");
}

void Player::SewAll() {
  WaitUntil("the mini game", [](const View& view) { return view.sewing; });
  session_.Wait(kBallsArriveSeconds);
  const std::vector<SpoolView> balls = session_.Look().spools;
  for (size_t i = 0; i < balls.size(); ++i) {
    if (!balls[i].tappable) continue;
    session_.Touch({balls[i].at});
    // The sewing test comes first: after the mini game the list may no longer hold the balls, and
    // at(i) could throw.
    WaitUntil("the ball to run out",
              [&](const View& view) { return !view.sewing || !view.spools.at(i).tappable; });
    session_.Touch({});
  }
}

void Player::WatchStory() {
  while (true) {
    const View view = WaitUntil("the story to go on", [](const View& now) {
      return now.HasScreen(Panel_Home) || now.Button("tapToContinue");
    });
    if (view.HasScreen(Panel_Home)) return;
    session_.Tap(view.Button("tapToContinue")->at);
    session_.Wait(kClickEffectSeconds);
  }
}

void Player::WinClassicLevel() {
  SolveLevel();
  SewAll();
  Press("Next");
  session_.Wait(kCoinFlightSeconds);
}

}  // namespace driver
