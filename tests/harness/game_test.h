#pragma once

#include <optional>
#include <string_view>

#include <gmock/gmock.h>

#include "driver/player.h"
#include "engine/storage/prefs_file.h"
#include "support/log_recorder.h"
#include "support/temp_folder.h"

namespace harness {

/// A test of the whole game, played by touch on the simulated clock. Nothing runs until it is
/// launched; set `options` and Store the player's progress first.
class GameTest : public testing::Test {
 protected:
  GameTest();

  /// Quits, and adds these to the stored preferences.
  void Store(const engine::PrefValues& values);

  /// Quits if running and launches on the same data folder. No frame has run yet.
  void Launch();
  void Quit();
  /// Launches and enters the game: level 1 on the first run, else the home screen.
  void Start();
  /// Starts as a returning player, on the home screen.
  void StartAtHome(const engine::PrefValues& values = {});
  /// Starts, and opens that classic level (counted from 1) from the home screen.
  void StartClassic(int levelNumber, const engine::PrefValues& values = {});
  /// The same for a challenge group and a level in it, both counted from 0.
  void StartChallenge(int group, int level, const engine::PrefValues& values = {});

  driver::View Look() const { return session->Look(); }
  void Wait(double seconds) { session->Wait(seconds); }
  void Press(std::string_view button) { player->Press(button); }
  /// Taps where the spool is now, whether or not it takes taps.
  void TapSpool(int index) { session->Tap(Look().spools.at(index).at); }

  support::TempFolder dataDir;
  support::LogRecorder log;
  app::Options options;
  std::optional<driver::Session> session;
  std::optional<driver::Player> player;
};

}  // namespace harness
