#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Halvex::Config {

/// What this install knows of the remote patches that it has tried: the stored one, how far the
/// last launch under it went, and the patches that were refused, each by the checksum of its text.
/// A patch is on trial until a launch under it has opened the game. The record is one small file,
/// written whole at each step, so that a kill leaves either the step before or the step after. It
/// holds for the configuration that the build ships: a build with another one tries every patch
/// afresh, as it stores every patch afresh.
struct PatchTrial {
  enum class Stage {
    /// Stored by a launch that started under something else.
    Stored,
    /// A launch under it has begun and shown nothing that waits for the player yet.
    Starting,
    /// A consent screen waits for the player; closing the game there says nothing of the patch.
    Waiting,
    /// The player has answered, and the game has yet to open.
    Answered,
    /// A launch under it has opened the game: the trial is over.
    Kept,
  };

  static constexpr std::string_view Filename = "patchTrial.json";
  /// The refused patches that are remembered, the latest last.
  static constexpr size_t kMostRefused = 16;

  /// A missing or damaged record, or one of another shipped configuration, reads as one that knows
  /// nothing.
  static PatchTrial Read();
  /// A record that knows nothing leaves no file.
  bool Write() const;

  bool IsRefused(std::string_view id) const;
  /// Remembers the patch as refused, and forgets any trial of it.
  void Refuse(const std::string& id);

  /// The checksum of the patch that the stage is of; "" for none.
  std::string patch;
  Stage stage = Stage::Stored;
  std::vector<std::string> refused;
};

}  // namespace Halvex::Config
