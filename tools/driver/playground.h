#pragma once

#include <optional>
#include <string_view>

#include "driver/player.h"
#include "engine/storage/prefs_file.h"

namespace driver {

/// Launches the game again and again on one data folder, and takes it to a given place by touch.
/// For tests, screenshots and benchmarks.
class Playground {
 public:
  /// With a fixed seed. Nothing runs until it is launched.
  explicit Playground(const std::filesystem::path& dataDir);

  /// Quits, and adds these to the stored preferences.
  void Store(const engine::PrefValues& values);

  /// Quits if running, and launches. No frame has run yet.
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

  View Look() const { return session->Look(); }
  void Wait(double seconds) { session->Wait(seconds); }
  void Press(std::string_view button) { player->Press(button); }
  /// Taps where the spool is now, whether or not it takes taps.
  void TapSpool(int index) { session->Tap(Look().spools.at(index).at); }

  /// These apply from the next launch on.
  app::Options options;
  engine::Action onEngineStarted;
  /// See Session.
  std::function<void(engine::Engine&)> runFrame;

  std::optional<Session> session;
  std::optional<Player> player;
};

}  // namespace driver
