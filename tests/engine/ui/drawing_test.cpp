/*
 * Judges what the interface draws by the pixels of a captured frame. A test places elements
 * through UiTest, calls Shoot to run frames and replace `shot`, then reads one colour with At or
 * an area as a string with Ink. An Ink string outlives the next Shoot, so an earlier picture can
 * be compared with a later one. The font test at the end uses no fixture and works through an
 * environment variable instead.
 */
#include <set>

#include "engine/core/asset_error.h"
#include "engine/render/geometry/shapes.h"
#include "engine/render/graphics.h"
#include "engine/render/renderers/mesh_renderer.h"
#include "engine/storage/files.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/type/fonts.h"
#include "engine/ui/ui_test.h"

namespace engine {
namespace {

constexpr Color kRed = Color::Rgb(0xff0000);

class UiDrawingTest : public UiTest {
 protected:
  UiDrawingTest() { GameObject::Create("Camera").Add<Camera>(); }

  void Shoot() {
    RunFrames();
    shot = Graphics::Capture();
  }
  /// Like all points here, from the bottom left.
  Color At(Vec2 point) const { return shot.At(Pixels(point.x, shot.size.y - 1 - point.y)); }

  /// The bright pixels of a part of the shot, row by row.
  std::string Ink(Vec2 center, Vec2 size) const {
    std::string ink;
    // Both ranges are half open: a size of 2 by 2 samples the offsets -1 and 0 on each axis and
    // gives four characters, the bottom row first. Nothing separates the rows, so only strings of
    // areas of one size compare well.
    for (float y = -size.y / 2; y < size.y / 2; ++y) {
      for (float x = -size.x / 2; x < size.x / 2; ++x)
        ink += At(center + Vec2(x, y)).r > 0.5f ? '#' : ' ';
    }
    return ink;
  }
  static long Amount(const std::string& ink) { return std::ranges::count(ink, '#'); }

  Bitmap shot;
};

TEST_F(UiDrawingTest, DrawsALitMeshUnderTextInFourScripts) {
  GameObject& ball = GameObject::Create("Ball");
  ball.SetLocalPosition({0, 0, 8});
  AddMesh(ball, shapes::Sphere(1, 24).Build(), Material::Lit(Color::Rgb(0x4cb85c)));
  // Two letters of each script: the box that stands for a missing glyph would make a pair alike.
  const std::vector<std::string> letters{"S", "k", "Ж", "я", "毛", "线", "털", "실"};
  const Vec2 cell(60, 60);
  // The step equals the cell's width, so the cells run from 30 to 90, 90 to 150 and so on, and no
  // pixel is counted for two letters.
  const auto place = [](int index) { return Vec2(60 + 60 * index, 800); };
  for (int i = 0; i < std::ssize(letters); ++i)
    AddText(letters[i], AreaAt(place(i), cell)).fontSize = 40;
  AddElement(root, "Cover", AreaAt({270, 480}, {10, 10})).Add<Image>().color = kRed;
  Shoot();

  const Color lit = At({270, 560});
  EXPECT_GT(lit.g, lit.r + 0.1f);
  EXPECT_GT(lit.g, At({270, 400}).g + 0.05f) << "the underside lies in shade";
  EXPECT_EQ(At({270, 480}), kRed);
  std::set<std::string> shapes;
  for (int i = 0; i < std::ssize(letters); ++i) {
    const std::string ink = Ink(place(i), cell);
    EXPECT_GT(Amount(ink), 100) << letters[i];
    // The smaller square leaves out a margin of 8 pixels on each side of the cell, so equal
    // amounts mean that no ink lies in that margin.
    EXPECT_EQ(Amount(ink), Amount(Ink(place(i), {44, 44}))) << letters[i] << " is off centre";
    shapes.insert(ink);
  }
  EXPECT_EQ(shapes.size(), letters.size());
}

TEST_F(UiDrawingTest, HiddenCharactersLeaveTheOthersInPlace) {
  Text& text = AddText("oo   oo", AreaAt({270, 480}, {300, 60}));
  Shoot();
  // The text box spans 120 to 420. This half ends at 270, where the one around 345 begins. If the
  // two letters left were centred anew, their ink would move and the strings would differ.
  const std::string leftHalf = Ink({195, 480}, {150, 60});
  text.maxVisibleCharacters = 2;
  Shoot();
  EXPECT_GT(Amount(leftHalf), 0);
  EXPECT_EQ(Ink({195, 480}, {150, 60}), leftHalf);
  EXPECT_EQ(Amount(Ink({345, 480}, {150, 60})), 0);
}

TEST_F(UiDrawingTest, FillAmountAndClippingCutAnImage) {
  GameObject& window = AddElement(root, "Window", AreaAt({100, 100}));
  RectTransform::Of(window).clipsChildren = true;
  // The window spans 50 to 150 and the image 30 to 170, so clipping leaves 50 by 50 pixels in each
  // quadrant. Half a fill must then show 5000 bright pixels, counted from 20 to 180 to catch what
  // spills over.
  Image& image = AddElement(window, "Image", Area::Fill(-20)).Add<Image>();
  const struct {
    FillMethod method;
    float amount;
    std::string quadrants;  // Bottom left, bottom right, top left, top right.
  } cases[] = {{FillMethod::Horizontal, 0.5f, "# # "}, {FillMethod::Vertical, 0.5f, "##  "},
               {FillMethod::Radial, 0.25f, "   #"},    {FillMethod::Radial, 0.75f, "## #"},
               {FillMethod::Radial, 0, "    "},        {FillMethod::Radial, 1, "####"}};
  for (const auto& [method, amount, quadrants] : cases) {
    image.fillMethod = method;
    image.fillAmount = amount;
    Shoot();
    EXPECT_EQ(Ink({100, 100}, {2, 2}), quadrants);
    EXPECT_EQ(Amount(Ink({100, 100}, {160, 160})), Amount(quadrants) * 50 * 50) << quadrants;
  }
}

TEST_F(UiDrawingTest, ASlicedSpriteKeepsItsBordersSharpInALargerWindow) {
  AddElement(root, "Frame", AreaAt({200, 200}, {300, 100})).Add<Image>().sprite =
      Sprite::FromSvg("frame", R"(<svg width="30" height="30" data-slice="10 10 10 10">
        <rect width="30" height="30" fill="#fff"/><rect x="4" y="8" width="22" height="18" fill="#f00"/>
      </svg>)");
  Screen::SetSize(1080, 1920);
  Shoot();
  // At twice the reference size the frame spans 100 to 700 across and 300 to 500 upwards. The 4
  // white units at the sprite's left become 8 pixels, so red starts at 108, and the 8 at its top
  // become 16, so white starts at 484.
  EXPECT_EQ(At({107, 400}), kWhite);
  EXPECT_EQ(At({108, 400}), kRed);
  EXPECT_EQ(At({400, 483}), kRed);
  EXPECT_EQ(At({400, 484}), kWhite);
}

TEST_F(UiDrawingTest, TextSurvivesTheAtlasStartingAfresh) {
  AddText("Steady", AreaAt({270, 100}, {200, 60}));
  Text& counter = AddText("", AreaAt({270, 600}, {540, 400}));
  counter.fontSize = 380;
  Shoot();
  const std::string steady = Ink({270, 100}, {200, 60});
  // From 10 to 19 the counter brings in each digit once it is needed, at a huge size, while the
  // small label must keep the pixels it had before the first.
  for (int count = 10; count < 20; ++count) {
    counter.text = std::to_string(count);
    Shoot();
    ASSERT_EQ(Ink({270, 100}, {200, 60}), steady) << count;
  }
}

TEST_F(UiDrawingTest, ABadSpriteIsRefusedWhenItLoads) {
  EXPECT_THROW(Sprite::Load("ui/no_such_sprite"), AssetError);
  for (const char* svg : {"", R"(<svg viewBox="0 0 9 9"/>)",
                          R"(<svg width="20" height="20" data-slice="10 0 10 0"/>)"}) {
    EXPECT_THROW(Sprite::FromSvg("bad", svg), AssetError) << svg;
  }
}

TEST(FontsTest, AMissingFontNamesItsPackage) {
  support::TempFolder folder;
  const std::filesystem::path noFonts = folder.Path() / "fonts.conf";
  ASSERT_FALSE(WriteFileAtomically(noFonts, "<fontconfig/>"));
  // Fontconfig reads this file in place of the system's configuration, and as it lists no font
  // folders, no font can be found.
  setenv("FONTCONFIG_FILE", noFonts.c_str(), true);
  EXPECT_THAT(Fonts::Load,
              testing::ThrowsMessage<AssetError>(testing::HasSubstr("fonts-comfortaa")));
  // Later tests in the same process need the system's fonts again.
  unsetenv("FONTCONFIG_FILE");
}

}  // namespace
}  // namespace engine
