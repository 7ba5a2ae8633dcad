#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "sdk_core/runtime/config/config.h"
#include "sdk_core/runtime/files/file_utility.h"

namespace Halvex::Config {

/// Loads the packaged configuration, and applies and keeps remote patches. A permanent patch is
/// stored with its counter-patch: it is in force again after a relaunch, and the next patch can
/// undo it. A stored patch is on trial until a launch under it has opened the game; one whose
/// launch ended before that, or under which anything failed, is refused and never taken again.
/// Main thread only.
class ConfigTools {
 public:
  /// How far a launch has come, as its player sees it.
  enum class LaunchStage {
    /// A consent screen waits for the player.
    Asking,
    /// The player has answered it.
    Answered,
    /// The consent is settled, and the home screen or a level shows.
    GameOpen,
  };

  static constexpr std::string_view LastPatchFilename = "lastPatch.json";
  static constexpr std::string_view LastCounterPatchFilename = "lastCounterPatch.json";
  static constexpr std::string_view PatchedConfigHashKey = "Core_PatchedConfigHash";
  static constexpr std::string_view LastPatchIdKey = "Core_LastPatchId";
  static constexpr std::string_view RelativeConfigPath = "Core/config.json";
  static constexpr auto ConfigTargetDirectory = Utility::TargetDirectory::PersistentDataPath;

  /// The cached configuration, loaded with its stored patch when there is none. Throws
  /// InvalidJsonFormatException when the packaged text is corrupt.
  static std::shared_ptr<Config> LoadConfig(bool forceReload = false);
  /// The packaged configuration alone: not cached, not patched.
  static std::shared_ptr<Config> LoadConfigFromFile();
  /// No text gives an empty configuration.
  static std::shared_ptr<Config> LoadConfig(std::string_view text);
  static std::shared_ptr<Config> LoadConfig(const char* text) {
    return LoadConfig(std::string_view(text));
  }
  /// Empty when there is none.
  static std::string LoadConfigText(bool streamingAssetsFirst = false);
  static void ResetConfigCache();

  /// Names the configuration that patches go to. Until then it is the cached one.
  static void SetPatchedConfig(std::shared_ptr<Config> config);
  /// Applies the patch in place of the stored one. A text that is not one whole object, or a patch
  /// that was refused before, is logged and changes nothing.
  static void ApplyPatch(std::string_view text, bool permanent);
  /// Whether a patch is in force in the configuration that patches go to.
  static bool IsPatchInForce();
  /// Puts the shipped configuration back in force, whole, in the nodes that are held already, and
  /// refuses the patch that was in force: it is forgotten, and not taken again when it comes back.
  /// False when no patch was in force.
  static bool RefusePatch(std::string_view reason);
  /// Ends the trial of the stored patch once the game has opened under it. Does nothing when this
  /// launch did not start under a patch on trial.
  static void ReportLaunchStage(LaunchStage stage);
  /// The text of the patch that is stored for this build, or "".
  static std::string StoredPatch();
  /// The counter-patch of `patch`: the values that its keys had before any patch.
  static std::shared_ptr<PropertyTree> ThreeWayMerge(const PropertyTree& patch,
                                                     const PropertyTree* lastCounterPatch,
                                                     const PropertyTree* config);

  /// The hash generated into the build, or "" when its class is not registered.
  static std::string GetConfigHash();
  static std::string GetChecksum(std::string_view text);
  /// Whether this is the text that the app was built with.
  static bool ValidateHash(std::string_view text);
  /// Whether the text that was last loaded is.
  static bool IsConfigFileUnchanged();
  static bool IsHashValid() { return IsConfigFileUnchanged(); }
};

}  // namespace Halvex::Config
