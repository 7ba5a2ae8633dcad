/*
 * Follows translated text from a tab-separated table through LocalizationManager to the labels
 * that display it. The fixture loads a scene whose manager reads a small table, and the tests then
 * switch language, replace the table or download a new one. Text helpers for Chinese spacing and
 * Devanagari shaping, and the check that refuses a damaged built-in table, are tested on their own
 * inputs.
 */
#include "engine/core/asset_error.h"
#include "engine/scene/scenes.h"
#include "engine/storage/files.h"
#include "engine/ui/graphics/text.h"
#include "game_services/localisation/hindi_corrector.h"
#include "game_services/localisation/localization_manager.h"
#include "game_services/localisation/localization_ui_text.h"
#include "game_services/localisation/text_wrapper.h"
#include "support/engine_test.h"
#include "support/loopback_server.h"

namespace game {
namespace {

using namespace engine;

// The rows are irregular on purpose: a header with too few columns, a line ending in a carriage
// return, a blank line, a row with one language, a repeated key, and a row with a fifth text that
// is ignored.
constexpr char kTable[] =
    "Key\tonly one\n"
    "hello\tHello\tHallo\tПривет\tBonjour\r\n"
    "\n"
    "short\tShort\n"
    "hello\tlater\tlater\tlater\n"
    "score\t<value> of <VALUE2>, <VALUE>\tgröße <value>\ta\tb\tignored\n"
    "long\tone two three four five six\n";

class LocalizationTest : public support::EngineTest {
 protected:
  // The scene has to be registered before LoadScene can load it by name. The table is assigned
  // while the manager's object is being built.
  LocalizationTest() {
    Scenes::Register("Main", [](GameObject& scene) {
      scene.AddChild("Manager").Add<LocalizationManager>().languageFile = kTable;
    });
    LoadScene();
  }

  void LoadScene() {
    Scenes::Load("Main");
    RunFrames(2);
  }

  static LocalizationManager& Texts() { return LocalizationManager::Instance(); }

  // Kind is the text component under test. The label begins as "Say X!", so a test can tell
  // replaced text from text left alone. Get<Text> then finds the component through its base class.
  template <class Kind>
  static Text& Label(const std::function<void(LocalizationUIText&)>& setUp) {
    return *GameObject::Create("Label", nullptr, [&](GameObject& object) {
              object.Add<Kind>().text = "Say X!";
              setUp(object.Add<LocalizationUIText>());
            }).template Get<Text>();
  }
};

TEST_F(LocalizationTest, LooksUpTheCurrentLanguageAndThenTheFirst) {
  EXPECT_EQ(Texts().languages.size(), 4u);
  // A cell missing in the current language, or a language number out of range such as 4 or -1,
  // falls back to the first language. Lines are split at the newline alone, so the last cell of
  // "hello" keeps its carriage return. The header's "Key" is not an entry.
  const struct {
    int language;
    const char* key;
    const char* text;
  } cases[] = {{0, "hello", "Hello"}, {2, "hello", "Привет"}, {3, "hello", "Bonjour\r"},
               {2, "short", "Short"}, {4, "hello", "Hello"},  {-1, "hello", "Hello"},
               {1, "missing", ""},    {0, "Key", ""}};
  for (const auto& [language, key, text] : cases) {
    Texts().SetCurrentLanguageID(language);
    EXPECT_EQ(Texts().GetText(key), text) << language << " " << key;
  }

  // With a text component on the manager's own object, a key that is not found yields that
  // component's text in place of an empty string. The new table drops the old entries, so "hello"
  // is now such a key.
  Texts().Owner().Add<PlainText>().text = "?";
  Texts().UpdateLocalizationFile("only a header");
  EXPECT_EQ(Texts().GetText("hello"), "?");
}

TEST_F(LocalizationTest, FillsPlaceholdersOnlyWhenGivenAValue) {
  // The first value fills both <value> and <VALUE>, while <VALUE2> waits for a second one.
  EXPECT_EQ(Texts().GetText("score", "5"), "5 of <VALUE2>, 5");
  EXPECT_EQ(Texts().GetText("score", "5", "9"), "5 of 9, 5");
  // An empty first value switches off the filling altogether, even though a second value is given.
  EXPECT_EQ(Texts().GetText("score", "", "9"), "<value> of <VALUE2>, <VALUE>");
  // Each "l" is replaced once and the inserted letters are not searched again, which would never
  // end. An empty search text matches nothing.
  EXPECT_EQ(Texts().GetTextReplacement("hello", "l", "ll"), "Hellllo");
  EXPECT_EQ(Texts().GetTextReplacement("hello", "", "x"), "Hello");
}

TEST_F(LocalizationTest, EachModeServesItsKindsOfText) {
  const auto plain = [](LocalizationUIText& text) { text.key = "long"; };
  EXPECT_EQ(Label<RichText>(plain).text, "one two three four five six");
  // A TextMesh gets a line break after the fourth word, and the space before the break is kept.
  EXPECT_EQ(Label<TextMesh>(plain).text, "one two three four \nfive six");

  const auto replacing = [](LocalizationUIText& text) {
    text.key = "hello";
    text.IsReplacementText = true;
    text.TextToReplace = "X";
  };
  EXPECT_EQ(Label<PlainText>(replacing).text, "Say Hello!");
  // Replacement does not serve RichText, so the label keeps its own text; the same holds for the
  // upper-cased value below.
  EXPECT_EQ(Label<RichText>(replacing).text, "Say X!");

  Texts().ChangeLanguage(1);
  const auto upperValue = [](LocalizationUIText& text) {
    text.key = "score";
    text.IsValueReplace = text.IsUpper = true;
    text.TextToReplace = "я";
  };
  // The entry is "größe <value>". Upper-casing covers the inserted value too and reaches beyond
  // ASCII: ß turns into SS and я into Я.
  EXPECT_EQ(Label<PlainText>(upperValue).text, "GRÖSSE Я");
  EXPECT_EQ(Label<RichText>(upperValue).text, "Say X!");
}

TEST_F(LocalizationTest, TextsFollowTheLanguageAlsoAfterTheSceneIsLoadedAgain) {
  // Loading the scene again builds a second manager. The first must remain the instance, or
  // references held to it would go stale.
  const Handle first = Texts();
  LoadScene();
  EXPECT_EQ(&Texts(), first.Get());

  Text& label = Label<PlainText>([](LocalizationUIText& text) { text.key = "hello"; });
  Texts().ChangeLanguage(1);
  EXPECT_EQ(label.text, "Hallo");
  // An inactive label misses the change to language 2 and catches up when it is shown again.
  label.Owner().SetActive(false);
  Texts().ChangeLanguage(2);
  EXPECT_EQ(label.text, "Hallo");
  label.Owner().SetActive(true);
  EXPECT_EQ(label.text, "Привет");
}

TEST_F(LocalizationTest, TheCopyFollowsTheServerAndOutlastsItsFailures) {
  Texts().UpdateLocalizationFromSever();
  EXPECT_EQ(Texts().GetText("General_70"), "Level");

  support::LoopbackServer server;
  server.On("/table", {.body = "Key\nGeneral_70\tPuzzle"});
  server.On("/empty", {.body = ""});
  // The order matters, because every download after the first meets the copy left by the one
  // before. A missing page and a dead server leave "Puzzle" in place, while an empty answer brings
  // back the built-in "Level".
  const std::pair<std::string, const char*> downloads[] = {{server.Url("/table"), "Puzzle"},
                                                           {server.Url("/missing"), "Puzzle"},
                                                           {server.DeadUrl(), "Puzzle"},
                                                           {server.Url("/empty"), "Level"}};
  for (const auto& [url, text] : downloads) {
    // Emptying the list lets RunUntil see when the manager has filled it again, whether or not the
    // download succeeded.
    Texts().languages.clear();
    Texts().UpdateLocalizationFrom(url);
    ASSERT_TRUE(RunUntil([] { return !Texts().languages.empty(); }));
    EXPECT_EQ(Texts().GetText("General_70"), text) << url;
    EXPECT_THAT(*ReadFile(dataDir.Path() / kTranslationAsset), testing::HasSubstr(text));
  }
}

TEST_F(LocalizationTest, SpacesChineseByCharacterNotByByte) {
  // The groups hold 6, 5 and 1 characters: the inserted space counts towards the next six. Each
  // character is three bytes in UTF-8, so counting bytes would cut far too early.
  EXPECT_EQ(LocalizationManager::InsertSpacesInChinese("一二三四五六七八九十百千"),
            "一二三四五六 七八九十百 千");
}

TEST_F(LocalizationTest, ShapesDevanagari) {
  // The short i sign is typed after its consonant but drawn before it, so the two change places.
  // Some consonants take a variant of the sign from the private use area. A sign with no consonant
  // directly before it stays where it is, and spaces are kept.
  const std::pair<const char*, const char*> cases[] = {
      {"पि", "िप"},
      {"कि", "\uF311क"},
      {"ि", "ि"},
      {"प ि  पिपि", "प ि  िपिप"},
      // Each of these takes a second record to finish what a first began.
      {"क्षि", "\uF319\uF337"},
      {"ट्रे", "ट\uF1B0\uF008"},
      {"क्लि", "\uF31E\uF33Aल"},
  };
  for (const auto& [typed, shaped] : cases) EXPECT_EQ(HindiCorrector::Correct(typed), shaped);

  const GameObject& label = GameObject::Create("Label", nullptr, [](GameObject& object) {
    object.Add<PlainText>();
    object.Add<TextWrapper>().text = "पि";
  });
  EXPECT_EQ(label.Get<Text>()->text, "िप");
}

TEST_F(LocalizationTest, ADamagedBuiltInTableIsRefusedByName) {
  // The assets folder must be redirected before Relaunch, so that the new run finds the damaged
  // table in place of the real one.
  options.assets = dataDir.Path();
  ASSERT_FALSE(WriteFileAtomically(options.assets / kTranslationAsset, "Key\nx\tonly English\n"));
  Relaunch();
  EXPECT_THAT(LoadTranslationAsset, testing::ThrowsMessage<AssetError>(testing::StartsWith(
                                        "Purlmoor_Localization/Translation.txt: line 2")));
}

TEST(TranslationTable, NamesTheLineAndTheFault) {
  // Nine of the ten texts a row needs. The cases add the tenth cell, or spoil it, so that each row
  // shows one fault.
  const std::string nine = "\ta\tb\tc\td\te\tf\tg\th\ti";
  const std::string sound = "Key\nfirst" + nine + "\tj\n";
  EXPECT_EQ(FindTranslationFault(sound), std::nullopt);

  const std::pair<std::string, const char*> cases[] = {
      {"Key\n", "line 2 must hold the first entry"},
      {sound + "x" + nine, "line 3: \"x\" has 9 texts instead of 10"},
      {sound + "x" + nine + "\t", "line 3: \"x\" has an empty cell"},
      {sound + "x" + nine + "\t\xC3", "line 3: \"x\" is not UTF-8"},
      {sound + "x" + nine + "\tj\r\n", "line 3: \"x\" ends with a carriage return"},
      {sound + "\nfirst" + nine + "\tj", "line 4: \"first\" is given twice"},
  };
  for (const auto& [table, fault] : cases) EXPECT_EQ(FindTranslationFault(table), fault);
}

}  // namespace
}  // namespace game
