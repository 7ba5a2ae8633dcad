/*
 * Checks where elements end up, how text is broken and shrunk, and what the layout check reports.
 * The placing tests compare positions with points worked out by hand for several windows. The text
 * tests call BreakLines, FitText and SplitsAWord directly and measure their boxes with
 * Fonts::Width, so that they name a width by a sample of text and not by a number. The last two
 * build good layouts first, which must give no report, and then add one fault after another.
 */
#include "engine/render/view/camera.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/inspection.h"
#include "engine/ui/type/fonts.h"
#include "engine/ui/type/unicode.h"
#include "engine/ui/ui_test.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

using UiLayoutTest = UiTest;

TEST_F(UiLayoutTest, AnchorsFollowTheWindowAndTheCanvasStaysTenUnitsTall) {
  // The margins are left, top, right and bottom. In the first window the bar's top right corner is
  // at 510, 940, and the button's centre 50 further in on both axes, at 460, 890. The last window
  // is twice as large both ways and doubles every distance: 1080 - 160 = 920 and 1920 - 140 =
  // 1780.
  GameObject& bar = AddElement(root, "Bar", Area::Fill(10, 20, 30, 0));
  GameObject& corner =
      AddButton(bar, "Corner", Area::At(anchor::kTopRight, {-50, -50}, {60, 60})).Owner();
  const struct {
    Vec2 window;
    Vec2 point;
  } cases[] = {{{540, 960}, {460, 890}},
               {{540, 1260}, {460, 1190}},
               {{720, 960}, {640, 890}},
               {{1080, 1920}, {920, 1780}}};
  for (const auto& [window, point] : cases) {
    Screen::SetSize(window.x, window.y);
    RunFrames();
    EXPECT_EQ(ReachableButtons().at(0).point, point);
    // Local positions stay in canvas units, whatever the window's scale.
    EXPECT_EQ(corner.LocalPosition(), Vec3(-50, -50, 0));
    // The window's height is 10 units with the middle at zero: 890 of 960 pixels lie at (0.927 -
    // 0.5) * 10, or about 4.27.
    EXPECT_NEAR(corner.Position().y, (point.y / window.y - 0.5f) * 10, 1e-4);
  }
}

TEST_F(UiLayoutTest, AWorldCanvasFacesTheCameraAndIsTappedBeneathTheScreen) {
  Camera& camera = GameObject::Create("Camera").Add<Camera>();
  GameObject& sign = GameObject::Create("Sign");
  sign.SetLocalPosition({1, 2, 10});
  // Turned like this the sign would be seen edge on, and the first tap could not hit it if the
  // canvas did not face the camera.
  sign.SetLocalEulerAngles({0, 90, 0});
  // 100 canvas units at a scale of 0.01 make a sign one unit wide, so it reaches 0.5 from its
  // centre. The tap 0.45 away hits and the one 0.55 away misses.
  Canvas::AddToWorld(sign, {100, 100}, 0.01f);
  AddButton(sign, "Sign", Area::Fill());

  Tap(camera.WorldToScreenPoint({1.45f, 2.45f, 10}));
  Tap(camera.WorldToScreenPoint({1.55f, 2, 10}));
  EXPECT_THAT(clicks, ElementsAre("Sign"));

  sign.SetLocalPosition({0, 0, -10});
  EXPECT_THAT(ReachableButtons(), IsEmpty()) << "behind the camera";

  sign.SetLocalPosition({0, 0, 10});
  AddButton(root, "Screen", Area::Fill());
  // Both buttons lie under the middle of the window now, and the one on the screen canvas wins.
  Tap(Screen::Size() / 2.0f);
  EXPECT_THAT(clicks, ElementsAre("Sign", "Screen"));
}

/// Its lines, each ended by a bar.
std::string Broken(const std::string& text, const std::string& widestLine) {
  std::string lines;
  // The width is for a font size of 1, and the limit comes from a sample measured in the same way.
  for (const TextLine& line : BreakLines(ToUtf32(text), Fonts::Width(ToUtf32(widestLine)))) {
    lines += ToUtf8(line.characters) + "|";
  }
  return lines;
}

TEST_F(UiLayoutTest, LinesBreakByTheRulesOfTheirScript) {
  // A word wider than the box stays whole, as "Garnknäuelhalter" does. A mark may not start a
  // line: "Oh bravo" would fit, but then " !" would be left over, so "bravo" moves down with it.
  // In the same way 漂亮 moves down with its full stop. An empty line is kept.
  const struct {
    std::string text;
    std::string widestLine;
    std::string lines;
  } cases[] = {
      {"one two three", "one two", "one two|three|"},
      {"a\n\nb", "wide enough", "a||b|"},
      {"Garnknäuelhalter da", "Garn", "Garnknäuelhalter|da|"},
      {"Auto-Nähen", "Nähen", "Auto-|Nähen|"},
      {"Oh bravo !", "Oh bravo", "Oh|bravo !|"},
      {"毛线真漂亮。好", "毛线真漂亮", "毛线真|漂亮。好|"},
      {"ネット接続を確認して", "ネット接続を確", "ネット接続を|確認して|"},
      {"もう一度お試し", "もう一", "もう一度|お試し|"},
      {"정말 멋져요", "정말 멋져", "정말|멋져요|"},
  };
  for (const auto& [text, widestLine, lines] : cases) EXPECT_EQ(Broken(text, widestLine), lines);
}

// One text occurs twice, with two widths. The wider box holds また場所が and breaks after it; the
// narrower one could hold また alone, which would part it from its noun, so the line ends before it.
TEST_F(UiLayoutTest, JapaneseBreaksBetweenPhrases) {
  // Each is one of our lines, in a box that its first line would fill if it might end anywhere
  // that ICU allows.
  const struct {
    std::string text;
    std::string widestLine;
    std::string lines;
  } cases[] = {
      // A prefix goes with the word after it, and a suffix with the word before.
      {"新しいぼうしに、お星さまがついてる！", "新しいぼうしに、お星",
       "新しいぼうしに、|お星さまがついてる！|"},
      {"雲をこえて、お月さまをひとまわり！", "雲をこえて、お月",
       "雲をこえて、|お月さまを|ひとまわり！|"},
      // A particle goes with the word before it, and a word after it may start a line.
      {"しーっ！ユニコーンがねむってる。", "しーっ！ユニコーンがね",
       "しーっ！ユニコーンが|ねむってる。|"},
      {"ひとつは頭に、ひとつはしっぽにニャ。", "ひとつは頭に、ひとつ",
       "ひとつは頭に、|ひとつは|しっぽにニャ。|"},
      {"いいけど、晩ごはんまでに帰ってね。", "いいけど、晩ごはんまで",
       "いいけど、|晩ごはんまでに|帰ってね。|"},
      {"ぜんぶ届いたぞ！また場所ができたね。", "ぜんぶ届いたぞ！また場所がで",
       "ぜんぶ届いたぞ！また場所が|できたね。|"},
      // A particle that says how much keeps the copula after it.
      {"だめよ！できたばかりなんだから。", "だめよ！できたばかりなん",
       "だめよ！|できたばかりなんだから。|"},
      // A modifier stays with its noun where the line has another place to end.
      {"ぜんぶ届いたぞ！また場所ができたね。", "ぜんぶ届いたぞ！また",
       "ぜんぶ届いたぞ！|また場所ができたね。|"},
      {"このまくらには、いい夢がつまってるの。", "このまくらには、いい夢",
       "このまくらには、|いい夢がつまってるの。|"},
      // Kana that end a word stay with it, and so does the cat's ending.
      {"リボン…飛びついちゃ…だめニャ！", "リボン…飛びつい", "リボン…|飛びついちゃ…|だめニャ！|"},
      {"パパ、頭に雪のボールがのってる！", "パパ、頭に雪のボールが",
       "パパ、頭に|雪のボールがのってる！|"},
      // A run of katakana, or of katakana and kanji, is one word.
      {"糸が切れちゃった！ネット接続を確認して、もう一度お試しください。",
       "糸が切れちゃった！ネット",
       "糸が切れちゃった！|ネット接続を確認して、|もう一度お試しください。|"},
      {"パパも昔、そんなラッパズボンをはいたよ。", "パパも昔、そんなラッパ",
       "パパも昔、|そんなラッパズボンを|はいたよ。|"},
  };
  for (const auto& [text, widestLine, lines] : cases) EXPECT_EQ(Broken(text, widestLine), lines);
}

// A start is an index into the characters, counted from zero. In ユニコーンがねむってる, 5 is the particle が,
// which must not begin a line, and 6 is the next word, which may.
TEST_F(UiLayoutTest, TheFitCheckSeesALineStartInsideAWordOrAJapanesePhrase) {
  const struct {
    std::u32string text;
    std::vector<std::size_t> starts;
    bool splits;
  } cases[] = {
      {U"ネット", {2}, true},
      {U"ネットを", {3}, true},
      {U"ユニコーンがねむってる", {5}, true},
      {U"ユニコーンがねむってる", {6}, false},
      {U"お星さま", {1}, true},
      {U"できたばかりなんだから", {6}, true},
      {U"できたばかりなんだから", {3}, true},
      {U"いい夢", {2}, false},
      {U"ひとつはしっぽ", {3}, true},
      {U"ひとつはしっぽ", {4}, false},
      {U"毛线真漂亮", {3}, false},
      {U"one two", {4}, false},
      {U"one two", {5}, true},
  };
  for (const auto& [text, starts, splits] : cases) {
    // The first line runs up to the first start, and a later one from its start to the end of the
    // text. That is exact for the single start each case has.
    std::vector<TextLine> lines{{text.substr(0, starts.front()), 0}};
    for (const std::size_t start : starts) {
      lines.push_back({text.substr(start), static_cast<int>(start)});
    }
    EXPECT_EQ(SplitsAWord(text, lines), splits) << ToUtf8(text) << " at " << starts.front();
  }
}

TEST_F(UiLayoutTest, AModifierLeavesItsNounOnlyWhereTheBoxHasNoRoomForAnotherLine) {
  const std::u32string text = U"このまくらには、いい夢がつまってるの。";
  constexpr float kSize = 20;
  const float width = Fonts::Width(U"このまくらには、いい") * kSize;
  const auto firstLine = [&](int lines) {
    // The first line takes one font size of height and each further line kLineHeight times that
    // size.
    const Vec2 box(width, (1 + (lines - 1) * kLineHeight) * kSize);
    // The largest and the smallest size are the same, so the text cannot shrink to fit and can
    // only be broken differently.
    const TextLayout layout = FitText(text, box, kSize, kSize, true);
    EXPECT_TRUE(layout.FitsIn(box)) << lines;
    return ToUtf8(layout.lines.front().characters);
  };
  // With three lines いい can move down to its noun 夢. With two that would cost a line too many, so
  // the first line is filled to its end.
  EXPECT_EQ(firstLine(3), "このまくらには、");
  EXPECT_EQ(firstLine(2), "このまくらには、いい");
}

TEST_F(UiLayoutTest, TextShrinksNoFurtherThanItMust) {
  const std::u32string text = U"Freigeschaltet ab Level 10";
  const Vec2 box(150, 50);
  const TextLayout fitted = FitText(text, box, 40, 8, true);
  EXPECT_TRUE(fitted.FitsIn(box));
  EXPECT_EQ(fitted.lines.size(), 2u);
  // With the lower limit raised by one above the size that was chosen, nothing fits. The text has
  // thus lost less than one size more than it had to.
  EXPECT_FALSE(FitText(text, box, 40, fitted.fontSize + 1, true).FitsIn(box));
}

TEST_F(UiLayoutTest, TheLayoutCheckNamesEachKindOfFault) {
  AddText("Fine Тоже 也好 좋아", AreaAt({270, 900}, {400, 40}));
  // The button touches the window's edges without crossing them, and 44 by 44 is large enough,
  // whereas a height of 40 is reported further down.
  AddButton(root, "Fine", AreaAt({22, 22}, {44, 44}));
  // An inactive text is neither checked nor listed, however badly it fits.
  AddText("Hidden and far too long", AreaAt({270, 800}, {9, 9})).Owner().SetActive(false);
  EXPECT_THAT(LayoutProblems(), IsEmpty());
  EXPECT_THAT(VisibleTexts(), ElementsAre("Fine Тоже 也好 좋아"));

  AddText("Much too long", AreaAt({270, 700}, {60, 30}));
  // The lower limit of its own lets this text fit at 7 pixels, which is reported all the same.
  AddText("Squeezed", AreaAt({270, 600}, {40, 30})).minFontSize = 4;
  AddText("कि", AreaAt({270, 500}));
  AddButton(root, "Small", AreaAt({270, 400}, {100, 40}));
  // It spans 470 to 570 in a window 540 wide.
  AddButton(root, "Astray", AreaAt({520, 300}));
  // The reports come in the order in which the elements were added, and there are six for five
  // elements.
  EXPECT_THAT(LayoutProblems(),
              ElementsAre(HasSubstr("overflows"), HasSubstr("too small"),
                          HasSubstr("Squeezed\" of Label is shrunk to 7 px"), HasSubstr("glyph"),
                          HasSubstr("Small is only 100x40"), HasSubstr("Astray is off")));
}

TEST_F(UiLayoutTest, TheLayoutCheckKeepsWhatIsOnAPanelOnIt) {
  Image& dialog = AddElement(root, "Dialog", AreaAt({270, 480}, {300, 300})).Add<Image>();
  dialog.raycastTarget = true;
  Button& inside = AddButton(dialog.Owner(), "Inside", Area::Fill(100));
  // The badge is centred on the button's corner and so hangs over its edge by 20 units, but it
  // stays on the dialog.
  AddElement(inside.Owner(), "Badge", Area::At(anchor::kTopRight, {0, 0}, {40, 40}))
      .Add<PlainText>()
      .text = "3";
  Button& close = AddButton(dialog.Owner(), "Close", Area::At(anchor::kTopRight, {}, {58, 58}));
  // Without this the close button would be reported, as it reaches 29 units past the dialog's
  // corner.
  RectTransform::Of(close.Owner()).crossesEdge = true;
  EXPECT_THAT(LayoutProblems(), IsEmpty()) << "a button is no panel, and the close button is meant "
                                              "to sit on the corner";

  // It reaches from 50 below the dialog's lower edge to 10 above it.
  AddButton(dialog.Owner(), "Below", Area::At(anchor::kBottom, {0, -20}, {100, 60}));
  // The row has no image and is no panel itself, so the text in it is measured against the dialog:
  // 310 units in 300, 5 too many on each side.
  GameObject& row = AddElement(dialog.Owner(), "Row", Area::Fill());
  AddElement(row, "Wide", Area::Centered({0, 0}, {310, 40})).Add<PlainText>().text = "Wide";
  EXPECT_THAT(LayoutProblems(), ElementsAre("button Below leaves its panel Dialog",
                                            "text Wide leaves its panel Dialog"));
}

}  // namespace
}  // namespace engine
