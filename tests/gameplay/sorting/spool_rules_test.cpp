/*
 * Checks the rules for a spool's slots and cages against small letter pictures, read bottom slot
 * first. Spool and Caged turn strings into the values that the rules take and return, and most
 * tests walk a table that pairs inputs with expected results. The cases share no state, so their
 * order does not matter.
 */
#include "gameplay/sorting/spool_rules.h"

#include <gmock/gmock.h>

namespace game {
namespace {

/// From letters for colours and '.' for an empty slot, bottom first.
Slots Spool(std::string_view letters) {
  Slots slots{};
  for (size_t i = 0; i < slots.size(); ++i) {
    // Colours count from 1 because 0 stands for an empty slot: 'a' gives 1, 'b' gives 2. The
    // string needs a character for every slot.
    if (letters[i] != '.') slots[i] = static_cast<ThreadType>(letters[i] - 'a' + 1);
  }
  return slots;
}

/// From '#' for a cage.
Cages Caged(std::string_view marks) {
  return {marks[0] == '#', marks[1] == '#', marks[2] == '#', marks[3] == '#'};
}

TEST(SpoolRules, TopAndSortedness) {
  const struct {
    const char* spool;
    int top;
    bool sorted;
  } cases[] = {{"....", 0, true},
               {"aab.", 2, false},
               {"aa..", 1, false},
               {"aaab", 3, false},
               {"bbbb", 3, true}};
  for (const auto& [letters, top, sorted] : cases) {
    const Slots slots = Spool(letters);
    EXPECT_EQ(TopOf(slots), (TopThread{slots[top], top})) << letters;
    EXPECT_EQ(IsUniform(slots), sorted) << letters;
  }
}

TEST(SpoolRules, CagesSpareTheRunOfTheLowestVisibleColour) {
  const struct {
    const char* spool;
    int hidden;
    const char* cages;
  } cases[] = {{"abbc", 2, "#..."}, {"adbc", 2, "##.."}, {"bbbb", 3, "...."}, {"babb", 3, "##.."},
               {"abcd", 0, "...."}, {"abcd", 3, "###."}, {"....", 2, "...."}};
  // In "babb" with three hidden, the visible b in slot 3 spares slot 2. The a in slot 1 ends that
  // run, so the b in slot 0 stays caged.
  for (const auto& [letters, hidden, cages] : cases) {
    EXPECT_EQ(CagesFor(Spool(letters), hidden), Caged(cages)) << letters;
  }
}

TEST(SpoolRules, UncoveringFreesOneRun) {
  EXPECT_EQ(CagesAfterUncovering(Spool("aab."), Caged("##.."), 2), Caged("##.."));
  EXPECT_EQ(CagesAfterUncovering(Spool("aa.."), Caged("##.."), 1), Caged("...."));
  EXPECT_EQ(CagesAfterUncovering(Spool("aba."), Caged("###."), 2), Caged("##.."));
}

TEST(SpoolRules, SortingPutsTheColourFoundLastFirst) {
  EXPECT_THAT(Sorted({Spool("...."), Spool("abab"), Spool("bab."), Spool("a...")}),
              testing::ElementsAre(Spool("bbbb"), Spool("aaaa"), Spool("...."), Spool("....")));
}

}  // namespace
}  // namespace game
