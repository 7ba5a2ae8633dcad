#pragma once

/// The names that screens, templates, preferences and analytics events go by.
namespace game::Generic::Constants {

// Screens, opened through LoadPanel.
inline constexpr char Panel_GamePlay[] = "GamePlayScene_panel";
inline constexpr char Panel_Home[] = "HomePanel";
inline constexpr char Panel_LevelComplete[] = "LevelComplete_panel";
inline constexpr char Panel_MetaRoom[] = "Meta_Room_panel";
inline constexpr char Panel_ChallengeProgress[] = "Challenge_Progress_panel";
inline constexpr char Panel_ChallengeComplete[] = "Challenge_Complete_panel";
inline constexpr char Panel_Collection[] = "Collection_ui_Panel_old";
inline constexpr char Panel_Language[] = "LanguagePanel";
inline constexpr char Panel_notifyPanel[] = "NotifyPanel";
inline constexpr char Panel_taptoContinuePanel[] = "TapToContinue";
inline constexpr char Panel_flyingRV[] = "FlyingSpoolPanel";
inline constexpr char Panel_RateUs[] = "RateUs";
inline constexpr char Panel_noInternet[] = "NoInternet";

// The templates that the app state swaps.
inline constexpr char Scene_stitch[] = "Sorting_and_Stitching";
inline constexpr char Scene_Challenge[] = "ChallengeGameplay";
inline constexpr char Scene_metaRoom[] = "Room_prefab_new";

// Scenes.
inline constexpr char SceneName_init[] = "Init";
inline constexpr char SceneName_gamePlay[] = "GamePlay";

/// Where a newer translation table can be downloaded. Empty: it never is.
inline constexpr char LOCALIZATION_URL[] = "";

// Preference keys that several classes share. A key with one user lives beside it.
inline constexpr char PlayerPrebs_currentLevel[] = "PlayerPrebs_currentLevel";
inline constexpr char PlayerPrebs_currentRoomIndex[] = "PlayerPrebs_currentRoomIndex";
inline constexpr char PlayerPrebs_ChallengeIndex[] = "ChallengeIndex";
inline constexpr char PLAYERPREFS_ChallengeLevelIndex[] = "challengeLevelIndex";
inline constexpr char PLAYERPREFS_SelectedSpoolIndex[] = "selectedSpoolIndex";
inline constexpr char PLAYERPREFS_SelectedThemeIndex[] = "selectedThemeIndex";
inline constexpr char PLAYERPREFS_RateClick[] = "RateClick";

inline constexpr int default_StageLevelIndex = 0;
inline constexpr int default_ChallengeIndex = 0;
inline constexpr int default_ChallengeLevelIndex = 0;
inline constexpr int default_Currency = 0;

// Analytics events. {0} is the number of the stage or challenge, for fmt::format.
inline constexpr char EVENT_CLASSIC_MODE_STARTED[] = "classic_mode_started";
inline constexpr char EVENT_CHALLENGE_MODE_STARTED[] = "challenge_mode_started";
inline constexpr char EVENT_CLASSIC_STAGE_START[] = "classic_stage_{0}_started";
inline constexpr char EVENT_CHALLENGE_STAGE_START[] = "challenge_stage_{0}_started";
inline constexpr char EVENT_CLASSIC_HOME_PRESSED[] = "classic_home_pressed";
inline constexpr char EVENT_CHALLENGE_HOME_PRESSED[] = "challenge_home_pressed";
inline constexpr char EVENT_CLASSIC_STAGE_INCOMPLETE[] = "classic_stage_{0}_incomplete";
inline constexpr char EVENT_CHALLENGE_STAGE_INCOMPLETE[] = "challenge_stage_{0}_incomplete";
inline constexpr char EVENT_CHALLENGE_LEVEL_COMPLETE_HOME_PRESSED[] =
    "challenge_level_complete_home_pressed";

/// The auto-sewing charges of a fresh install and of one refill. Remote config may assign to it.
int& defaultAutoFillCount();

/// The extra-spool charges of a fresh install. It may be assigned to.
int& defaultExtraSpoolCount();

}  // namespace game::Generic::Constants
