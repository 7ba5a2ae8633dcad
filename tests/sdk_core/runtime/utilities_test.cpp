/*
 * Checks small helpers that do not depend on each other: letter case, right-to-left detection, the
 * choice of a font, timing by key, digests and the choice of a sheet. Each test calls static
 * functions with fixed input and compares the results or the captured log. Core is not started,
 * the engine fixture is enough.
 */
#include "sdk_core/runtime/base/errors.h"
#include "sdk_core/runtime/utility/cryptography_utility.h"
#include "sdk_core/runtime/utility/font_utility.h"
#include "sdk_core/runtime/utility/google_sheets_cache.h"
#include "sdk_core/runtime/utility/performance.h"
#include "sdk_core/runtime/utility/text_utility.h"
#include "support/engine_test.h"

namespace Halvex::Utility {
namespace {

using testing::ElementsAre;
using UtilitiesTest = support::EngineTest;

TEST_F(UtilitiesTest, CaseFollowsTheFormatAndTheCulture) {
  using enum TextCaseFormat;
  // Sentence case starts a new sentence after every full stop, even without a space, so "a.b"
  // becomes "A.B". It also trims the ends, and text made of blanks comes out empty. Upper case
  // depends on the culture: Turkish turns "i" into a dotted capital.
  const std::tuple<const char*, TextCaseFormat, const char*, const char*> cases[] = {
      {"sEW it. éASY DOES it.", SentenceCase, "en", "Sew it. Éasy does it."},
      {"  a.b", SentenceCase, "en", "A.B"},
      {".", SentenceCase, "en", "."},
      {"a. .b", SentenceCase, "en", "A..B"},
      {" \t", SentenceCase, "en", ""},
      {"iplik", UpperCase, "tr-TR", "İPLİK"},
      {"IPLIK", LowerCase, "en-US", "iplik"},
      {"wool AND silk", TitleCase, "en", "Wool And Silk"}};
  for (const auto& [text, format, culture, expected] : cases) {
    EXPECT_EQ(TextUtility::ToCase(text, format, culture), expected);
  }
  // The cast makes a value that is no known format, which must be refused and not ignored.
  EXPECT_THROW(TextUtility::ToCase("a", TextCaseFormat(5)), ArgumentOutOfRangeException);
}

TEST_F(UtilitiesTest, RightToLeftLettersAreFound) {
  EXPECT_TRUE(TextUtility::IsAnyCharacterRightToLeft("🧵 abc \u05D0"));
  // The index counts UTF-16 units. The emoji takes units 0 and 1, so 2 is the start of the next
  // character, itself a surrogate pair.
  EXPECT_TRUE(TextUtility::IsCharacterRAndAlCat("🧵\U00010800", 2));
  // Arabic-Indic digits have a bidirectional class of their own and do not count as right-to-left
  // letters.
  EXPECT_FALSE(TextUtility::IsAnyCharacterRightToLeft("\u0660\u0669"));
  // The byte FF cannot occur in UTF-8. The message lists the units in hexadecimal, 7A for "z" and
  // a lone surrogate for the bad byte.
  EXPECT_THAT([] { TextUtility::IsAnyCharacterRightToLeft("z\xFF"); },
              testing::ThrowsMessage<ArgumentException>(testing::HasSubstr("dump:\n7A DFFF\n")));
}

TEST_F(UtilitiesTest, AFontThatLacksACharacterGivesWayToTheDefault) {
  struct LettersOnly : IFont {
    bool HasGlyph(char16_t c) const override { return c >= 'a' && c <= 'z'; }
  };
  const auto font = std::make_shared<LettersOnly>();
  // The font has none of the apostrophe, the tab and the emoji, yet it is kept: some characters
  // are not held against it.
  EXPECT_EQ(FontUtility::ValidateText(font, "it’s\tfine🧵"), font);
  EXPECT_TRUE(FontUtility::ValidateText(font, "éè")->HasGlyph(u'é'));
  // Both letters are missing, but just the first is reported.
  EXPECT_THAT(log.Lines(engine::LogLevel::Warning),
              ElementsAre("Unsupported character é (233) in text \"éè\""));
}

TEST_F(UtilitiesTest, AKeyIsMeasuredOnceAtATime) {
  using Diagnostics::Performance;
  // Starts twice and then ends twice. The second call of each pair must be refused with a message
  // and leave the measurement alone.
  for (auto call : {Performance::StartExecution, Performance::StartExecution,
                    Performance::EndExecution, Performance::EndExecution}) {
    call("k");
  }
  EXPECT_THAT(log.Lines(engine::LogLevel::Info),
              ElementsAre("The key k already is measured. ignoring",
                          testing::StartsWith("Execution of k ended. Measured time: "),
                          "The key k already not being currently measured. ignoring"));
}

TEST_F(UtilitiesTest, DigestsAndSheetGuids) {
  EXPECT_EQ(CryptographyUtility::MD5("abc"), "900150983cd24fb0d6963f7d28e17f72");
  // The preferred name "b" is at index 1, which picks the guid "2". In the next two lines the
  // index lies beyond the guids, or the name is not listed.
  EXPECT_EQ((GoogleSheetsCache{"", {"a", "b"}, {"1", "2"}, "b"}).PreferredSheetGuid(), "2");
  EXPECT_EQ((GoogleSheetsCache{"", {"a", "b"}, {"1"}, "b"}).PreferredSheetGuid(), "");
  EXPECT_EQ((GoogleSheetsCache{"", {"a"}, {"1", "2"}, "b"}).PreferredSheetGuid(), "");
}

}  // namespace
}  // namespace Halvex::Utility
