/*
 * Runs skeinora and skeinora-drive as processes of their own and checks their exit status, their
 * output and error lines and the files they leave behind. Googletest makes a new fixture for each
 * test, so each has its own temporary folder for data, copied assets and pictures. The driver
 * reads commands from its input and answers each line with one line of JSON, which Drive parses. A
 * start refused over options, assets or the data folder is expected to end with status 2 and, in
 * most tests, a single error line that names the culprit.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>
#include <unistd.h>

#include "engine/render/materials/bitmap.h"
#include "engine/storage/files.h"
#include "engine/storage/paths.h"
#include "support/process.h"

namespace {

using nlohmann::json;
using support::Process;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

class ProgramsTest : public testing::Test {
 protected:
  // Runs the driver to its end and returns one parsed answer per output line. The data folder is
  // the same for every call within a test, so a later run finds what an earlier one stored. A line
  // that isn't JSON makes parse throw, which fails the test.
  std::vector<json> Drive(const std::string& commands, std::vector<std::string> options = {}) {
    options.insert(options.end(), {"--data-dir", folder.Path() / "data"});
    Process driver("skeinora-drive", options, commands);
    EXPECT_EQ(driver.Wait(), 0);
    std::vector<json> answers;
    for (const std::string& line : driver.OutputLines()) answers.push_back(json::parse(line));
    return answers;
  }

  support::TempFolder folder;
};

TEST_F(ProgramsTest, ABadOptionOrFileGetsOneLineAndStatusTwo) {
  const std::string device = folder.Path() / "device.json";
  ASSERT_FALSE(engine::WriteFileAtomically(device, R"({"network": "pigeon"})"));
  const std::pair<std::vector<std::string>, std::string> cases[] = {
      {{"--colour"}, "--colour"},
      {{"--seed"}, "--seed"},
      {{"--seed", "12x"}, "12x"},
      {{"--size", "540"}, "--size"},
      {{"--size", "0x960"}, "--size"},
      {{"--assets", "/no/such/folder"}, "/no/such/folder"},
      {{"--assets", folder.Path()}, folder.Path()},
      {{"--device", device}, "device.json"}};
  for (const char* program : {"skeinora", "skeinora-drive"}) {
    // Taken by value, because the options are added to below and the table serves both programs.
    for (auto [options, culprit] : cases) {
      // This goes in front so that a lone "--seed" stays the last word. With more behind it, the
      // next word could pass for its value.
      options.insert(options.begin(), {"--data-dir", folder.Path() / "data"});
      Process process(program, options);
      EXPECT_EQ(process.Wait(), 2) << culprit;
      // ElementsAre with one matcher also demands that there is exactly one line.
      EXPECT_THAT(process.ErrorLines(), ElementsAre(HasSubstr(culprit)));
    }
    Process help(program, {"--help"});
    EXPECT_EQ(help.Wait(), 0);
    EXPECT_THAT(help.OutputLines(), Contains(HasSubstr("--data-dir")));
  }
}

TEST_F(ProgramsTest, AMachineThatCannotShowTheGameIsToldWhy) {
  // A valid configuration that lists no folder of fonts, so the font the game wants can't be found
  // on any machine.
  const std::string noFonts = folder.Path() / "fonts.conf";
  ASSERT_FALSE(
      engine::WriteFileAtomically(noFonts, "<fontconfig><cachedir>/tmp</cachedir></fontconfig>"));
  const std::pair<std::vector<std::string>, std::string> cases[] = {
      {{"SDL_VIDEODRIVER=dummy"}, "OpenGL ES"},
      {{"SDL_VIDEODRIVER=x11", "DISPLAY"}, "can't open a window"},
      {{"FONTCONFIG_FILE=" + noFonts}, "Comfortaa"}};
  for (const auto& [environment, reason] : cases) {
    Process game("skeinora", {"--data-dir", folder.Path() / "data"}, "", environment);
    // Any status above 0 will do here, whereas the other refusals in these tests must give 2.
    EXPECT_GT(game.Wait(), 0) << reason;
    EXPECT_THAT(game.ErrorLines(), ElementsAre(HasSubstr(reason)));
  }
}

TEST_F(ProgramsTest, AShaderThatDoesNotCompileStopsTheWindowNamingTheFileAtFault) {
  const std::filesystem::path assets = folder.Path() / "assets";
  std::filesystem::copy(std::filesystem::canonical(engine::Paths::DefaultAssets()), assets,
                        std::filesystem::copy_options::recursive);
  // Line 5 of the include follows an include of its own, and line 8 of the room two.
  const std::pair<std::string, int> cases[] = {{"shaders/include/mesh.glsl", 5},
                                               {"shaders/room.glsl", 8}};
  for (const auto& [name, line] : cases) {
    const std::string original = *engine::ReadFile(assets / name);
    std::string text = original;
    std::size_t end = 0;
    for (int i = 0; i < line; ++i) end = text.find('\n', end) + 1;
    text.insert(text.rfind(';', end), " oops");
    ASSERT_FALSE(engine::WriteFileAtomically(assets / name, text));
    Process game("skeinora", {"--assets", assets, "--data-dir", folder.Path() / "data"});
    EXPECT_EQ(game.Wait(), 2) << name;
    // Just the last line is checked, so other lines may come before it.
    EXPECT_THAT(game.ErrorLines().back(),
                testing::StartsWith(fmt::format("skeinora: {}: line {}: ", name, line)));
    ASSERT_FALSE(engine::WriteFileAtomically(assets / name, original));
  }
}

TEST_F(ProgramsTest, AMissingOrDamagedFileStopsTheDriverWithOneLineNamingItAndNothingStored) {
  namespace fs = std::filesystem;
  const fs::path assets = folder.Path() / "assets";
  const fs::path data = folder.Path() / "data";
  fs::copy(fs::canonical(engine::Paths::DefaultAssets()), assets, fs::copy_options::recursive);
  // Changes 16 bytes from the middle on and keeps the length, so the file isn't merely cut short.
  const auto flipMiddle = [](std::string bytes) {
    for (std::size_t i = bytes.size() / 2; i < bytes.size() / 2 + 16; ++i) bytes[i] ^= 0x5a;
    return bytes;
  };
  const auto breakLastStatement = [](std::string text) {
    return text.insert(text.rfind(';'), " oops");
  };
  // A function that returns nullopt has its file removed; the others return the text to write in
  // its place.
  const std::pair<std::string, std::function<std::optional<std::string>(std::string)>> cases[] = {
      {"shaders/cloth.glsl", [](std::string) { return std::nullopt; }},
      {"sprites/icons/right.svg", [](std::string) { return std::nullopt; }},
      {"sprites/prizes/castle.png", flipMiddle},
      {"shaders/yarn.glsl", breakLastStatement},
      {"Core/config.json", [](std::string text) { return "\xEF\xBB\xBF" + text; }}};
  for (const auto& [name, damage] : cases) {
    const std::string original = *engine::ReadFile(assets / name);
    const std::optional<std::string> damaged = damage(original);
    if (damaged) {
      ASSERT_FALSE(engine::WriteFileAtomically(assets / name, *damaged));
    } else {
      fs::remove(assets / name);
    }
    Process driver("skeinora-drive", {"--assets", assets, "--data-dir", data}, "enter\nlook\n");
    EXPECT_EQ(driver.Wait(), 2) << name;
    EXPECT_THAT(driver.ErrorLines(),
                ElementsAre(testing::StartsWith(fmt::format("skeinora-drive: {}: ", name))));
    // The data folder doesn't exist beforehand, so its absence shows that the assets are checked
    // before anything is stored.
    EXPECT_FALSE(fs::exists(data)) << name;
    ASSERT_FALSE(engine::WriteFileAtomically(assets / name, original));
  }
}

TEST_F(ProgramsTest, ProgressIsKeptUnderAnAbsoluteXdgDataHomeAndElseUnderHome) {
  namespace fs = std::filesystem;
  const fs::path home = folder.Path() / "home";
  const fs::path data = folder.Path() / "data home";
  // Relative to the working folder, it names the same place as `data`, but must not be used.
  const std::pair<std::string, fs::path> cases[] = {
      {data, data / "skeinora"},
      {fs::relative(data, fs::current_path()), home / ".local/share/skeinora"},
      {"", home / ".local/share/skeinora"}};
  for (const auto& [setting, expected] : cases) {
    // Both places are cleared, so that a prefs.json from the case before can't satisfy this one.
    fs::remove_all(home);
    fs::remove_all(data);
    Process driver("skeinora-drive", {}, "enter\nwait 1\n",
                   {"HOME=" + home.string(), "XDG_DATA_HOME=" + setting});
    EXPECT_EQ(driver.Wait(), 0) << setting;
    EXPECT_TRUE(fs::exists(expected / "prefs.json")) << setting;
    // The parent of the expected folder is `data` in the first case alone. In the others nothing
    // may have been made there, which would give away a relative setting that was used after all.
    EXPECT_EQ(fs::exists(data), expected.parent_path() == data) << setting;
  }
}

TEST_F(ProgramsTest, AFolderThatCannotTakeASaveStopsBothProgramsBeforePlayWithOneLine) {
  namespace fs = std::filesystem;
  const fs::path file = folder.Path() / "file";
  ASSERT_FALSE(engine::WriteFileAtomically(file, "mine"));
  const fs::path blocked = folder.Path() / "blocked";
  // A folder stands where the draft of prefs.json would go, so the data folder itself can be
  // written to but a save can't be made.
  fs::create_directories(blocked / "prefs.json.tmp");
  // Adds names of 200 characters, each short enough for a file system by itself, until the whole
  // path is over Linux's limit of 4096. The name of 300 characters below tests the other limit,
  // that of a single name.
  fs::path tooLong = folder.Path();
  while (tooLong.string().size() <= 4096) tooLong /= std::string(200, 'p');
  std::vector<std::pair<fs::path, std::string>> cases = {
      {file, "not a folder"},
      {file / "below", "Not a directory"},
      {"/proc/skeinora", ""},
      {"/proc/self", ""},
      {folder.Path() / std::string(300, 'n'), "too long"},
      {tooLong, "too long"},
      {blocked, "prefs.json.tmp"}};
  // Root writes where the permissions say no.
  if (geteuid() != 0) {
    fs::create_directories(folder.Path() / "read only");
    // The folder can still be entered and listed, but nothing can be made in it.
    fs::permissions(folder.Path() / "read only", fs::perms::owner_read | fs::perms::owner_exec);
    cases.emplace_back(folder.Path() / "read only", "Permission denied");
  }
  // The check comes before the window: a game that went past it would stop for want of one.
  const std::vector<std::string> noWindow = {"SDL_VIDEODRIVER=dummy"};
  for (const char* program : {"skeinora", "skeinora-drive"}) {
    for (const auto& [data, reason] : cases) {
      Process process(program, {"--data-dir", data}, "enter\nwait 1\n", noWindow);
      // Shortened because one of the paths is over 4096 characters long.
      EXPECT_EQ(process.Wait(), 2) << data.string().substr(0, 99);
      EXPECT_THAT(process.ErrorLines(),
                  ElementsAre(testing::AllOf(HasSubstr(data.string()), HasSubstr(reason))))
          << program;
    }
    // Progress would otherwise follow whatever folder the game is started in.
    const fs::path working = folder.Path() / "working";
    fs::create_directories(working);
    // Without either variable and without --data-dir there is no place for progress. The run
    // starts in an empty folder, which must still be empty afterwards, and the message must name
    // the option that helps.
    Process homeless(program, {}, "enter\nwait 1\n",
                     {"HOME", "XDG_DATA_HOME", "SDL_VIDEODRIVER=dummy"}, working);
    EXPECT_EQ(homeless.Wait(), 2);
    EXPECT_THAT(homeless.ErrorLines(), ElementsAre(HasSubstr("--data-dir")));
    EXPECT_TRUE(fs::is_empty(working));
  }
  EXPECT_EQ(engine::ReadFile(file), "mine");
  // is_empty throws for a path that doesn't exist, so this also shows that the folder in the way
  // wasn't removed.
  EXPECT_TRUE(fs::is_empty(blocked / "prefs.json.tmp"));
}

TEST_F(ProgramsTest, ADraftLeftInThePlaceOfAStoredFileIsClearedAndNothingIsWrittenThroughALink) {
  namespace fs = std::filesystem;
  const fs::path data = folder.Path() / "data";
  const fs::path elsewhere = folder.Path() / "elsewhere.json";
  ASSERT_FALSE(engine::WriteFileAtomically(elsewhere, "not ours"));
  // This write makes the data folder too, which must exist before a link can be put into it.
  ASSERT_FALSE(engine::WriteFileAtomically(data / "prefs.json.bak.tmp", "half written"));
  fs::create_symlink(elsewhere, data / "prefs.json.tmp");
  Drive("enter\nwait 1\n");
  // Had the draft been opened through the link, its text would have ended up in this file.
  EXPECT_EQ(engine::ReadFile(elsewhere), "not ours");
  for (const char* file : {"prefs.json", "prefs.json.bak"}) {
    EXPECT_FALSE(fs::is_symlink(data / file)) << file;
    EXPECT_THAT(engine::ReadFile(data / file).value_or(""), HasSubstr("FirstPlay")) << file;
  }
  // symlink_status looks at the link itself. A plain exists would follow it and take a link with
  // no target for nothing at all.
  EXPECT_FALSE(fs::exists(fs::symlink_status(data / "prefs.json.tmp")));
}

TEST_F(ProgramsTest, TheDriverAnswersEveryLineAndABadCommandChangesNothing) {
  // The space in the name checks that the command takes the rest of its line as the path.
  const std::string shot = folder.Path() / "a shot.png";
  // Eleven lines, one of them blank. The blank one must be answered with an error as well.
  const std::string bad =
      "jump\n\nwait\nwait -1\nwait nan\nwait 1 2\ntap 5\ntouch 1 2 3\nlook here\n"
      "press nothing\nshot /dev/null/a.png\n";
  const std::vector<json> answers =
      Drive("enter\nwait 1\nlook\n" + bad + "look\nshot " + shot + "\ncalls\ncalls\n",
            {"--size", "360x640"});
  // Three answers come before the bad lines, 0 to 2, then eleven errors, 3 to 13, then look, shot
  // and two calls, 14 to 17, which makes 18.
  ASSERT_EQ(answers.size(), 18u);
  for (size_t i = 0; i < answers.size(); ++i)
    EXPECT_EQ(answers[i].contains("error"), i >= 3 && i < 14) << i;

  const json& look = answers[2];
  // The two looks are equal because none of the refused commands, the faulty waits among them,
  // moved the game on.
  EXPECT_EQ(look, answers[14]);
  EXPECT_EQ(look["scene"], "GamePlay");
  EXPECT_EQ(look["state"], "Classic_scene");
  EXPECT_EQ(look["screens"], json({"GamePlayScene_panel"}));
  EXPECT_EQ(look["spools"][0]["slots"], json({3, 3, 0, 0}));
  EXPECT_TRUE(look["spools"][0]["colours"][2].is_null());
  EXPECT_EQ(look["errors"], json::array());
  EXPECT_EQ(engine::Bitmap::Decode(*engine::ReadFile(shot))->size, engine::Pixels(360, 640));
  // The first `calls` hands over what has gathered and clears it, so the second, with nothing in
  // between, finds none.
  EXPECT_FALSE(answers[16]["calls"].empty());
  EXPECT_TRUE(answers[17]["calls"].empty());
}

TEST_F(ProgramsTest, TheDriverNeedsGlOnlyForAShot) {
  Process driver("skeinora-drive", {"--data-dir", folder.Path()},
                 "enter\nsolve\nsew\nlook\nshot " + (folder.Path() / "shot.png").string() + "\n",
                 {"__EGL_VENDOR_LIBRARY_FILENAMES=/no/such/driver"});
  // The driver ends with status 0 although the shot fails, since a failed command is reported in
  // its answer and not by the exit.
  EXPECT_EQ(driver.Wait(), 0);
  const std::vector<std::string> answers = driver.OutputLines();
  // The answers follow the commands from 0: enter, solve, sew, look at 3 and shot at 4. Play
  // without GL must have logged no errors by then.
  EXPECT_EQ(json::parse(answers.at(3))["errors"], json::array());
  EXPECT_THAT(answers.at(4), HasSubstr("no usable OpenGL"));
}

TEST_F(ProgramsTest, TheSameSeedDealsTheSameGame) {
  const auto deal = [this](const char* seed) {
    // Stored anew for every deal, so that each game starts from the same level. EXPECT and not
    // ASSERT, because ASSERT needs a function that returns nothing.
    EXPECT_FALSE(engine::WriteFileAtomically(folder.Path() / "data/prefs.json",
                                             R"({"FirstPlay": 0, "PlayerPrebs_currentLevel": 9})"));
    const std::vector<json> answers = Drive(
        "enter\nwait 1\npress challenege_btn\nwait 1\npress Play_challenge_btn\nwait 1\nlook\n",
        {"--seed", seed});
    // `look` is the last command, so the last answer holds the spools of the challenge.
    return answers.back()["spools"];
  };
  deal("1");  // Past the privacy popup, so that the launches below are alike.
  // Two equal deals alone could mean that the seed is ignored, so another seed must deal
  // differently.
  EXPECT_EQ(deal("5"), deal("5"));
  EXPECT_NE(deal("5"), deal("6"));
}

}  // namespace
