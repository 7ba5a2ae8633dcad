#pragma once

#include <span>
#include <stdexcept>
#include <string>

#include "desktop/phone.h"
#include "engine/engine.h"

namespace app {

/// What the command line says. The game and the driver take the same options.
struct Options {
  /// The installed assets, the player's data folder (none when the environment names no home) and
  /// a fresh seed.
  static Options Defaults();
  /// Throws std::runtime_error, with one line for the user, at a bad option or device file, or
  /// when there is no data folder.
  static Options Parse(std::span<char* const> arguments);
  /// The lines of --help that describe the options.
  static std::string Help();

  engine::EngineOptions engine;
  desktop::DeviceProfile device;
  bool help = false;
};

}  // namespace app
