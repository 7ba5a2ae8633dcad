#include <filesystem>

#include <fmt/format.h>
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

/// Every program that the README names, and how its usage starts.
std::vector<std::pair<std::string, std::string>> Programs() {
  const std::filesystem::path scripts =
      std::filesystem::canonical(engine::Paths::DefaultAssets()).parent_path() / "tools/scripts";
  std::vector<std::pair<std::string, std::string>> programs;
  for (const char* program :
       {"skeinora", "skeinora-drive", "skeinora-levels", "skeinora-ad-server", "skeinora-sounds",
        "skeinora-prize-pictures", "skeinora-ad-creatives", "skeinora-sheets"}) {
    programs.emplace_back(program, fmt::format("Usage: {}", program));
  }
  for (const char* script : {"benchmark", "contact_sheets", "format"}) {
    programs.emplace_back(scripts / script, fmt::format("Usage: tools/scripts/{}", script));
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

}  // namespace
