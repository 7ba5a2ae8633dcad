#pragma once

namespace game {

/// The player's stored position and choices. Every call goes to the preference store, and an index
/// outside the authored data reads as 0.
class Progress {
 public:
  /// Counted from 0 over all stages.
  static int ClassicLevel();
  static void SetClassicLevel(int index);

  static int ChallengeGroup();
  static void SetChallengeGroup(int index);
  /// The levels of the group that are won.
  static int ChallengeLevel();
  static void SetChallengeLevel(int index);
  /// The levels won as the store holds them, which may be past the group's last or below 0.
  static int StoredChallengeLevel();
  /// How many groups, from the first, have been won at least once. Unlike the group index, this
  /// doesn't start again at 0 once the last group is won.
  static int ChallengeGroupsWon();
  static void RecordChallengeGroupWon(int group);

  static int SpoolSkin();
  /// One index serves both modes, so it is checked against the list at hand.
  static int Theme(int themeCount);

  /// The charges of the two helps.
  static int AutoFillCount();
  static void SetAutoFillCount(int count);
  static int ExtraSpoolCount();
  static void SetExtraSpoolCount(int count);
};

}  // namespace game
