/*
 * Runs the programs and scripts as child processes and holds them to the same manners: help goes
 * to the standard output with status 0, and a refusal is one line on the error output with status
 * 2. Programs() feeds the first test, which asks each entry for help and then gives it an unknown
 * option; the second test has its own table of wrong calls. Each entry gets a fresh temporary
 * folder, which must still be empty afterwards.
 */
#include <filesystem>

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <gmock/gmock.h>

#include "engine/storage/paths.h"
#include "support/process.h"

namespace {

using support::Process;
using testing::AnyOf;
using testing::ElementsAre;
using testing::Eq;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

// canonical() throws if the assets folder doesn't exist, and resolves symbolic links, so the
// parent is the folder that really holds it.
std::filesystem::path Root() {
  return std::filesystem::canonical(engine::Paths::DefaultAssets()).parent_path();
}

/// Every program and script that the README names, and how its usage starts.
std::vector<std::pair<std::string, std::string>> Programs() {
  std::vector<std::pair<std::string, std::string>> programs;
  for (const char* program :
       {"skeinora", "skeinora-drive", "skeinora-levels", "skeinora-ad-server", "skeinora-sounds",
        "skeinora-prize-pictures", "skeinora-ad-creatives", "skeinora-sheets"}) {
    programs.emplace_back(program, fmt::format("Usage: {}", program));
  }
  for (const char* script : {"benchmark", "check_layers", "contact_sheets", "format"}) {
    // A script is started by its full path but states its usage with the path from the root, so
    // the two strings differ.
    programs.emplace_back(Root() / "tools/scripts" / script,
                          fmt::format("Usage: tools/scripts/{}", script));
  }
  for (const char* script : {"./test", ".ci/run"}) {
    programs.emplace_back(Root() / script, fmt::format("Usage: {}", script));
  }
  return programs;
}

TEST(CommandLinesTest, HelpAndAnUnknownOptionAreAnsweredAtOnceAndWriteNothing) {
  for (const auto& [program, usage] : Programs()) {
    SCOPED_TRACE(program);
    support::TempFolder folder;

    Process help(program, {"--help"}, "", {}, folder.Path());
    EXPECT_EQ(help.Wait(), 0);
    const std::vector<std::string> lines = help.OutputLines();
    // The usage must end there or go on with a space: a bare prefix test would let "Usage:
    // skeinora-drive" pass for skeinora. A program that printed nothing is compared as "", since
    // front() of an empty vector is undefined.
    EXPECT_THAT(lines.empty() ? "" : lines.front(), AnyOf(Eq(usage), StartsWith(usage + " ")));
    EXPECT_THAT(help.ErrorLines(), IsEmpty());

    // An operand where one is wanted, so that only the option is at fault.
    Process unknown(program, {"--frobnicate", "out"}, "", {}, folder.Path());
    EXPECT_EQ(unknown.Wait(), 2);
    EXPECT_THAT(unknown.OutputLines(), IsEmpty());
    EXPECT_THAT(unknown.ErrorLines(), ElementsAre(HasSubstr("'--frobnicate'")));

    EXPECT_TRUE(std::filesystem::is_empty(folder.Path()));
  }
}

TEST(CommandLinesTest, ACallThatCannotBeFollowedIsRefusedInOneLineNamingWhatIsWrong) {
  const std::string test = Root() / "test";
  const struct {
    std::string program;
    std::vector<std::string> arguments;
    std::string says;
  } cases[] = {
      {"skeinora-ad-creatives", {"out", "more"}, "takes 1 argument, not 2"},
      {"skeinora-sounds", {"out"}, "takes 2 arguments, not 1"},
      {"skeinora-sheets", {"out", "no-such-name"}, "the subjects are classic, menus,"},
      {"skeinora-levels",
       {"--seed", "1", "group", "out", "Socks_red", "3"},
       "level 1: the level starts solved, in each of 100 deals"},
      {test, {"relase"}, "no preset is 'relase'"},
      {test, {"tsan", "-E", "^Window", "--no-such-option"}, "no option '--no-such-option'"},
      {test, {"-R", "Layers", "-Q", "-X"}, "no option '-X'"},
      {test, {"release", "-L", "soak", "everything"}, "'everything' is neither a PRESET"},
      {Root() / ".ci/run", {"now"}, "takes no arguments, not 'now'"},
      {Root() / "tools/scripts/check_layers", {"no-such-folder"}, "'no-such-folder'"},
  };
  for (const auto& [program, arguments, says] : cases) {
    SCOPED_TRACE(fmt::format("{} {}", program, fmt::join(arguments, " ")));
    support::TempFolder folder;
    Process process(program, arguments, "", {}, folder.Path());
    EXPECT_EQ(process.Wait(), 2);
    EXPECT_THAT(process.OutputLines(), IsEmpty());
    // One matcher in ElementsAre also demands exactly one line, so a usage text printed after the
    // message would fail.
    EXPECT_THAT(process.ErrorLines(), ElementsAre(HasSubstr(says)));
    EXPECT_TRUE(std::filesystem::is_empty(folder.Path()));
  }
}

}  // namespace
