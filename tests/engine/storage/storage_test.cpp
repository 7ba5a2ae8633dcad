/*
 * Checks that saved preferences survive relaunches, damaged or absent files and failing disks, and
 * that faults in JSON assets are reported with their place. The preference tests set values, quit
 * or save, tamper with the files on disk and launch again. Two files matter: prefs.json and its
 * spare, prefs.json.bak, which is read when the first is unusable.
 */
#include <fmt/format.h>

#include "engine/core/asset_error.h"
#include "engine/storage/files.h"
#include "engine/storage/json_asset.h"
#include "engine/storage/prefs.h"
#include "sdk_support/files.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using PrefsTest = support::EngineTest;
using testing::HasSubstr;
using testing::ThrowsMessage;

TEST_F(PrefsTest, ValuesKeepTheirTypesAcrossARelaunch) {
  Prefs::SetInt("int", -7);
  Prefs::SetFloat("whole float", 2);
  Prefs::SetFloat("float", 0.1f);
  Prefs::SetString("text", "нить \"1\"\n");
  Prefs::SetInt("deleted", 1);
  Prefs::DeleteKey("deleted");
  Relaunch();
  EXPECT_EQ(Prefs::GetInt("int"), -7);
  EXPECT_EQ(Prefs::GetFloat("whole float"), 2);
  // A whole float must not turn into an integer on its way through the file. Asked for as one, it
  // gives the fallback.
  EXPECT_EQ(Prefs::GetInt("whole float", 9), 9);
  EXPECT_EQ(Prefs::GetFloat("float"), 0.1f);
  EXPECT_EQ(Prefs::GetString("text"), "нить \"1\"\n");
  EXPECT_FALSE(Prefs::HasKey("deleted"));
}

TEST_F(PrefsTest, AChangeIsWrittenAtTheEndOfItsFrame) {
  Prefs::SetInt("level", 12);
  RunFrames();
  // The write may finish after the frame does, so the file is polled instead of read once.
  EXPECT_TRUE(support::Eventually([&] {
    return ReadFile(dataDir.Path() / "prefs.json").value_or("").find("12") != std::string::npos;
  }));
}

TEST_F(PrefsTest, ADamagedFileIsSetAsideAndTheLastGoodCopyIsUsed) {
  Prefs::SetInt("level", 12);
  int number = 0;
  // Nothing at all, a cut-off object, two valid JSON values that are not objects, and bytes that
  // are not UTF-8.
  for (const std::string damage : {"", "{\"level\": 1", "[1]", "\"level\"", "\xff\xfe"}) {
    // Quits first, or the running game could save over the damage. The first time round this also
    // writes the 12 that is later recovered.
    Quit();
    // WriteFileAtomically returns an error, so false means success.
    ASSERT_FALSE(WriteFileAtomically(dataDir.Path() / "prefs.json", damage));
    Relaunch();
    EXPECT_EQ(Prefs::GetInt("level"), 12) << damage;
    // Earlier damaged files are kept, so the number goes up by one with each launch.
    EXPECT_EQ(ReadFile(dataDir.Path() / fmt::format("prefs.json.damaged-{}", ++number)), damage);
  }
}

TEST_F(PrefsTest, AMissingFileIsRestoredFromItsSpare) {
  Prefs::SetInt("level", 12);
  Quit();
  std::filesystem::remove(dataDir.Path() / "prefs.json");
  Relaunch();
  EXPECT_EQ(Prefs::GetInt("level"), 12);
  EXPECT_THAT(log.Lines(LogLevel::Warning), testing::Contains(HasSubstr("is missing")));
  Quit();
  // Nothing was set after the relaunch, yet both files must be whole again.
  for (const char* file : {"prefs.json", "prefs.json.bak"}) {
    EXPECT_THAT(ReadFile(dataDir.Path() / file).value_or(""), HasSubstr("12")) << file;
  }
}

TEST_F(PrefsTest, AMemberOfAKindThatIsNeverStoredIsDroppedAlone) {
  for (const char* odd : {"null", "true", "[1]", "{\"a\": 1}"}) {
    Quit();
    // Without the spare, the 12 and the "a" can only come from the file with the odd member.
    std::filesystem::remove(dataDir.Path() / "prefs.json.bak");
    ASSERT_FALSE(
        WriteFileAtomically(dataDir.Path() / "prefs.json",
                            fmt::format(R"({{"level": 12, "odd": {}, "name": "a"}})", odd)));
    Relaunch();
    EXPECT_EQ(Prefs::GetInt("level"), 12) << odd;
    EXPECT_EQ(Prefs::GetString("name"), "a") << odd;
    EXPECT_FALSE(Prefs::HasKey("odd")) << odd;
    EXPECT_THAT(log.Lines(LogLevel::Warning), testing::Contains(HasSubstr("\"odd\"")));
    // One odd member does not make the file count as damaged.
    EXPECT_FALSE(std::filesystem::exists(dataDir.Path() / "prefs.json.damaged-1")) << odd;
  }
}

TEST_F(PrefsTest, AFolderThatCannotBeWrittenIsReportedOnceAndPlayGoesOn) {
  ASSERT_FALSE(WriteFileAtomically(dataDir.Path() / "file", ""));
  // A folder cannot be made below a plain file, so both saves fail. The values live on in memory,
  // and the second failure adds no second error.
  options.dataDir = dataDir.Path() / "file" / "below";
  Relaunch();
  for (const int level : {1, 2}) {
    Prefs::SetInt("level", level);
    Prefs::SaveAndWait();
  }
  EXPECT_EQ(Prefs::GetInt("level"), 2);
  EXPECT_THAT(log.Lines(LogLevel::Error), testing::ElementsAre(HasSubstr("can't be saved")));
}

TEST_F(PrefsTest, ASaveThatFailsDamagesNothingAndTheNextOneTriesAgain) {
  Prefs::SetString("progress", "before");
  Prefs::SaveAndWait();
  const std::string after(100, 'x');
  {
    // Like a disk that has filled up.
    const support::FileSizeLimit full(8);
    Prefs::SetString("progress", after);
    Prefs::SaveAndWait();
  }
  for (const char* file : {"prefs.json", "prefs.json.bak"}) {
    EXPECT_THAT(ReadFile(dataDir.Path() / file).value_or(""), HasSubstr("before")) << file;
  }
  EXPECT_THAT(log.Lines(LogLevel::Error), testing::ElementsAre(HasSubstr("can't be saved")));
  // Only another key is set, but the save writes everything, including the progress that failed
  // before.
  Prefs::SetInt("level", 2);
  Prefs::SaveAndWait();
  Relaunch();
  EXPECT_EQ(Prefs::GetString("progress"), after);
  EXPECT_EQ(Prefs::GetInt("level"), 2);
}

TEST(JsonAsset, AFaultNamesTheFileAndThePlace) {
  const JsonAsset file = JsonAsset::Parse(R"({"levels": [{"size": 9, "tint": "red"}]})", "a.json");
  // A value remembers its path within the file, which is where "levels[0]" in the messages comes
  // from.
  const JsonAsset level = file["levels"].Items().at(0);
  const std::pair<std::function<void()>, const char*> cases[] = {
      {[&] { level["size"].AsInt(0, 4); }, "a.json: levels[0].size: 9 is not from 0 to 4"},
      {[&] { level["tint"].AsColor(); }, "a.json: levels[0].tint: expected a colour"},
      {[&] { level["name"]; }, "a.json: levels[0]: \"name\" is missing"},
      {[] { JsonAsset::Parse("{\n,", "b.json"); }, "b.json: parse error at line 2"},
  };
  for (const auto& [read, message] : cases)
    EXPECT_THAT(read, ThrowsMessage<AssetError>(HasSubstr(message)));
}

}  // namespace
}  // namespace engine
