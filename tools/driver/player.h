#pragma once

#include <functional>
#include <stdexcept>

#include "driver/session.h"

namespace driver {

/// What the player waited for never came. The message says what was on the screen.
class Stuck : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// Plays as a person does: by looking and touching. Each action waits for its moment, and throws
/// Stuck when that has not come after a minute of game time.
class Player {
 public:
  explicit Player(Session& session) : session_(session) {}

  View WaitUntil(std::string_view what, const std::function<bool(const View&)>& holds);
  void WaitForScreen(std::string_view name);
  /// From launch until a level or the home screen shows, accepting the privacy popup on the way.
  void EnterGame();

  /// Taps the button, and waits for its click effect.
  void Press(std::string_view button);
  /// Taps two spools, and doesn't wait for the threads.
  void Move(int from, int to);
  /// Sorts the level on screen without the locked extra spool, until the last thread has landed.
  void SolveLevel();
  /// Holds each wool ball until it is used up.
  void SewAll();
  /// Taps through a story until the home screen opens.
  void WatchStory();
  /// Sorts, sews and takes the coins. The next level or the stage's story then starts.
  void WinClassicLevel();

 private:
  void TapSpool(int index);

  Session& session_;
};

}  // namespace driver
