#include <fmt/format.h>

#include "engine/storage/files.h"
#include "engine/storage/prefs.h"
#include "harness/game_test.h"

namespace {

using engine::ReadFile;
using engine::WriteFileAtomically;
using testing::HasSubstr;

using DamagedProgressTest = harness::GameTest;

TEST_F(DamagedProgressTest, AMemberOfAKindThatIsNeverStoredIsTakenFromTheSpare) {
  // A player at level 4 with 150 coins.
  constexpr auto kProgress =
      R"({{"FirstPlay": 0, "PlayerPrebs_currentLevel": {}, "Currency": {}}})";
  const std::string good = fmt::format(kProgress, 3, "\"150-0\"");
  const std::string cases[] = {
      fmt::format(kProgress, "null", "\"150-0\""), fmt::format(kProgress, "[3]", "\"150-0\""),
      fmt::format(kProgress, 3, "true"), fmt::format(kProgress, 3, R"({"coins": 150})")};
  for (const std::string& damaged : cases) {
    Quit();
    ASSERT_FALSE(WriteFileAtomically(dataDir.Path() / "prefs.json.bak", good));
    ASSERT_FALSE(WriteFileAtomically(dataDir.Path() / "prefs.json", damaged));
    // Played once, written, and relaunched.
    for (int launch = 0; launch < 2; ++launch) {
      Start();
      Wait(1);
      EXPECT_TRUE(Look().HasText("Level 4")) << damaged << launch;
      EXPECT_TRUE(Look().HasText("150")) << damaged << launch;
      engine::Prefs::SetInt("Music", 1);
      Quit();
      for (const char* file : {"prefs.json", "prefs.json.bak"}) {
        const std::string stored = ReadFile(dataDir.Path() / file).value_or("");
        EXPECT_THAT(stored, HasSubstr(R"("PlayerPrebs_currentLevel": 3)")) << file << damaged;
        EXPECT_THAT(stored, HasSubstr(R"("Currency": "150-0")")) << file << damaged;
      }
    }
  }
}

}  // namespace
