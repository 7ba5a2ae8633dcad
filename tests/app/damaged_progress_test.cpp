/*
 * Writes prefs.json and its spare, prefs.json.bak, by hand, starts the game on them and checks
 * that the player's progress survives in play and in both files. The files are changed between
 * Quit and Start, so that a running game can't write over them. A value that can't be used must
 * come from the spare, and the next write must not lose it there.
 */
#include <fmt/format.h>

#include "engine/storage/files.h"
#include "engine/storage/prefs.h"
#include "gameplay/data/progress.h"
#include "harness/game_test.h"

namespace {

using engine::ReadFile;
using engine::WriteFileAtomically;
using testing::HasSubstr;

using DamagedProgressTest = harness::GameTest;

// The doubled braces are fmt's escape for single ones, and the two single pairs take the level and
// the coins. Levels are stored from 0, so a stored 3 shows as "Level 4".
TEST_F(DamagedProgressTest, AMemberThatCannotBeReadAsTheKindOfItsKeyIsTakenFromTheSpare) {
  // A player at level 4 with 150 coins.
  constexpr auto kProgress =
      R"({{"FirstPlay": 0, "PlayerPrebs_currentLevel": {}, "Currency": {}}})";
  const std::string good = fmt::format(kProgress, 3, "\"150-0\"");
  const std::string cases[] = {
      // Kinds that are never stored.
      fmt::format(kProgress, "null", "\"150-0\""), fmt::format(kProgress, "[3]", "\"150-0\""),
      fmt::format(kProgress, 3, "true"), fmt::format(kProgress, 3, R"({"coins": 150})"),
      // Kinds that are stored, but not for these keys, and levels that don't exist.
      fmt::format(kProgress, "\"5\"", "\"150-0\""), fmt::format(kProgress, "3.0", "\"150-0\""),
      fmt::format(kProgress, -1, "\"150-0\""), fmt::format(kProgress, 2147483647, "\"150-0\""),
      fmt::format(kProgress, "1e12", "\"150-0\""), fmt::format(kProgress, 3, 150),
      fmt::format(kProgress, 3, "\"lots\"")};
  for (const std::string& damaged : cases) {
    Quit();
    ASSERT_FALSE(WriteFileAtomically(dataDir.Path() / "prefs.json.bak", good));
    ASSERT_FALSE(WriteFileAtomically(dataDir.Path() / "prefs.json", damaged));
    // Played once, written, and relaunched.
    for (int launch = 0; launch < 2; ++launch) {
      // The first launch has to take the value from the spare. The second starts from what the
      // first one wrote, and so shows that the repair lasted.
      Start();
      Wait(1);
      EXPECT_TRUE(Look().HasText("Level 4")) << damaged << launch;
      EXPECT_TRUE(Look().HasText("150")) << damaged << launch;
      // Changing an unrelated key brings about a write, so the files checked below hold what the
      // game stored and not just what the test put there.
      engine::Prefs::SetInt("Music", 1);
      Quit();
      for (const char* file : {"prefs.json", "prefs.json.bak"}) {
        // A missing file reads as empty text and fails the match, instead of an empty optional
        // being dereferenced.
        const std::string stored = ReadFile(dataDir.Path() / file).value_or("");
        EXPECT_THAT(stored, HasSubstr(R"("PlayerPrebs_currentLevel": 3)")) << file << damaged;
        EXPECT_THAT(stored, HasSubstr(R"("Currency": "150-0")")) << file << damaged;
      }
    }
  }
}

TEST_F(DamagedProgressTest, TheSpareKeepsItsValueOfAMemberThatIsNotReadBeforeTheNextWrite) {
  Quit();
  ASSERT_FALSE(WriteFileAtomically(dataDir.Path() / "prefs.json.bak",
                                   R"({"FirstPlay": 0, "currentAutoFillCount": 7})"));
  ASSERT_FALSE(WriteFileAtomically(dataDir.Path() / "prefs.json",
                                   R"({"FirstPlay": 0, "currentAutoFillCount": "7"})"));
  // Nothing in this launch asks for the count, so its wrong kind isn't noticed yet. The write must
  // still not carry the string "7" over the good 7 in the spare.
  Start();
  engine::Prefs::SetInt("Music", 1);
  Quit();
  EXPECT_THAT(ReadFile(dataDir.Path() / "prefs.json.bak").value_or(""),
              HasSubstr(R"("currentAutoFillCount": 7)"));

  Start();
  // This first read finds the string, falls back to the spare and, by the time the game has quit,
  // has repaired both files.
  EXPECT_EQ(game::Progress::AutoFillCount(), 7);
  Quit();
  for (const char* file : {"prefs.json", "prefs.json.bak"}) {
    EXPECT_THAT(ReadFile(dataDir.Path() / file).value_or(""),
                HasSubstr(R"("currentAutoFillCount": 7)"))
        << file;
  }
  // One warning for the whole test: the launch that didn't read the count says nothing of it.
  EXPECT_EQ(std::ranges::count_if(log.Lines(engine::LogLevel::Warning),
                                  [](const std::string& line) {
                                    return line.find("currentAutoFillCount") != line.npos;
                                  }),
            1);
}

TEST_F(DamagedProgressTest, ACacheFolderLinkedToTheDataFolderCostsNoProgress) {
  Quit();
  const std::string progress = R"({"FirstPlay": 0, "PlayerPrebs_currentLevel": 3})";
  for (const char* file : {"prefs.json", "prefs.json.bak"}) {
    ASSERT_FALSE(WriteFileAtomically(dataDir.Path() / file, progress));
  }
  for (const char* folder : {"Temp", "AssetBundles"}) {
    // The target is relative to the link's own folder, so data/Temp is the data folder itself.
    // Clearing the cache through the link would delete the progress with it.
    std::filesystem::create_symlink(".", dataDir.Path() / folder);
    for (int launch = 0; launch < 2; ++launch) {
      Start();
      Wait(1);
      EXPECT_TRUE(Look().HasText("Level 4")) << folder << launch;
      Quit();
    }
    // is_symlink looks at the entry and doesn't follow it, so this asks whether the link itself is
    // gone.
    EXPECT_FALSE(std::filesystem::is_symlink(dataDir.Path() / folder)) << folder;
    for (const char* file : {"prefs.json", "prefs.json.bak"}) {
      EXPECT_THAT(ReadFile(dataDir.Path() / file).value_or(""),
                  HasSubstr(R"("PlayerPrebs_currentLevel": 3)"))
          << file;
    }
  }
}

}  // namespace
