/*
 * Reads and writes the player's progress in the preference store. Indices are checked against the
 * authored data when they are read, not when they are written, so DataHolder must be there for
 * most of the reads.
 */
#include "gameplay/data/progress.h"

#include <algorithm>

#include "engine/storage/prefs.h"
#include "game_services/common/constants.h"
#include "gameplay/data/data_holder.h"

namespace game {
namespace {

using engine::Prefs;
using namespace Generic::Constants;

// A changed key would leave the values already stored under the old one unread.
constexpr char kAutoFillCountKey[] = "currentAutoFillCount";
constexpr char kExtraSpoolCountKey[] = "currentExtraSpoolCount";
constexpr char kChallengeGroupsWonKey[] = "challengeGroupsWon";

// An index past those that exist is damage, as a value of another type is.
int StoredIndex(const char* key, int count) {
  const auto exists = [count](int index) { return index >= 0 && index < count; };
  const int index = Prefs::GetInt(key, 0, exists);
  // For a count of 0 this still answers 0, which is then no valid index.
  return exists(index) ? index : 0;
}

}  // namespace

int Progress::ClassicLevel() {
  return StoredIndex(PlayerPrebs_currentLevel, DataHolder::Instance().ClassicLevelCount());
}

// Nothing is checked here: with 2 stages there are 10 levels, and a stored 10 reads back as 0.
void Progress::SetClassicLevel(int index) { Prefs::SetInt(PlayerPrebs_currentLevel, index); }

int Progress::ChallengeGroup() {
  return StoredIndex(PlayerPrebs_ChallengeIndex, DataHolder::Instance().ChallengeGroupCount());
}

void Progress::SetChallengeGroup(int index) { Prefs::SetInt(PlayerPrebs_ChallengeIndex, index); }

int Progress::ChallengeLevel() {
  return StoredIndex(PLAYERPREFS_ChallengeLevelIndex, kLevelsPerStage);
}

void Progress::SetChallengeLevel(int index) {
  Prefs::SetInt(PLAYERPREFS_ChallengeLevelIndex, index);
}

// Gives the stored number as it is, without the range check of ChallengeLevel.
int Progress::StoredChallengeLevel() { return Prefs::GetInt(PLAYERPREFS_ChallengeLevelIndex); }

// With 0 stored and group 3 current, the answer is 3. The cap keeps it within the groups that
// exist.
int Progress::ChallengeGroupsWon() {
  // Progress stored before this count was kept still tells the groups below the current one.
  const int won = std::max(Prefs::GetInt(kChallengeGroupsWonKey), ChallengeGroup());
  return std::min(won, DataHolder::Instance().ChallengeGroupCount());
}

void Progress::RecordChallengeGroupWon(int group) {
  // The count only rises: winning group 2 stores 3, and winning group 0 again leaves that 3 alone.
  if (group >= Prefs::GetInt(kChallengeGroupsWonKey)) {
    Prefs::SetInt(kChallengeGroupsWonKey, group + 1);
  }
}

int Progress::SpoolSkin() {
  const auto& skins = DataHolder::Instance().clasic_collectionData.spoolData;
  return StoredIndex(PLAYERPREFS_SelectedSpoolIndex, static_cast<int>(skins.size()));
}

int Progress::Theme(int themeCount) {
  return StoredIndex(PLAYERPREFS_SelectedThemeIndex, themeCount);
}

// The default holds until a count has been stored.
int Progress::AutoFillCount() { return Prefs::GetInt(kAutoFillCountKey, defaultAutoFillCount()); }

void Progress::SetAutoFillCount(int count) { Prefs::SetInt(kAutoFillCountKey, count); }

int Progress::ExtraSpoolCount() {
  return Prefs::GetInt(kExtraSpoolCountKey, defaultExtraSpoolCount());
}

void Progress::SetExtraSpoolCount(int count) { Prefs::SetInt(kExtraSpoolCountKey, count); }

}  // namespace game
