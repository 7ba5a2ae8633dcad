/*
 * Covers pictures from encoded bytes to the GPU: decoding, the stricter rules for downloads,
 * uploads after a change, and the errors for bad assets. Bitmaps are compared in memory, while
 * textures are first copied through the GPU and read back, so that a stale upload would show.
 */
#include <thread>

#include "engine/core/asset_error.h"
#include "engine/render/command_buffer.h"
#include "engine/render/materials/downloaded_picture.h"
#include "support/engine_test.h"
#include "support/pictures.h"

namespace engine {
namespace {

using support::IsColor;
using TextureTest = support::EngineTest;

constexpr Color kRed{1, 0, 0};
constexpr Color kBlue{0, 0, 1};

// The halves differ so that a picture turned upside down is noticed. Row 0 is the top one.
Bitmap RedAboveBlue() {
  Bitmap bitmap = Bitmap::Filled({16, 32}, kBlue);
  bitmap.Paste(Bitmap::Filled({16, 16}, kRed), {0, 0});
  return bitmap;
}

// Draws the texture into a target of its own size and reads that back, which shows what was
// uploaded rather than what the texture was given.
Bitmap AsTheGpuHasIt(const std::shared_ptr<Texture>& texture) {
  const auto copy = std::make_shared<RenderTexture>(texture->Size());
  CommandBuffer commands;
  commands.Blit(texture, copy);
  commands.Execute();
  return copy->ReadPixels();
}

TEST(Bitmap, DecodesWhatItEncodesAndRefusesTheRest) {
  const Bitmap picture = RedAboveBlue();
  EXPECT_EQ(Bitmap::Decode(picture.EncodePng())->rgba, picture.rgba);
  // JPEG loses detail, so one pixel well inside the red half is compared, with a tolerance.
  EXPECT_THAT(Bitmap::Decode(picture.EncodeJpeg())->At({8, 4}), IsColor(kRed, 0.05f));

  // A width of 0 follows from the height: 32 is 8 times the drawing's 4, so its width of 2 becomes
  // 16.
  const auto svg = Bitmap::Decode(
      R"(<svg width="2" height="4"><rect width="2" height="2" fill="red"/></svg>)", {0, 32});
  EXPECT_EQ(svg->size, Pixels(16, 32));
  EXPECT_THAT(svg->At({8, 4}), IsColor(kRed));

  for (const std::string& bad :
       {std::string(), std::string("text"), picture.EncodePng().substr(0, 50)}) {
    // On a thread of its own, where the sanitizers would see the error's text leak.
    std::jthread([&] { EXPECT_FALSE(Bitmap::Decode(bad)); }).join();
  }
}

TEST(Bitmap, ADownloadIsNeitherHugeNorAnSvg) {
  // A side may be 8192 pixels long but not 8193, in either direction. Only the first size has an x
  // of 8192, which makes that the test for success.
  for (const Pixels size : {Pixels(8192, 1), Pixels(8193, 1), Pixels(1, 8193)}) {
    const Bitmap picture = Bitmap::Filled(size);
    EXPECT_EQ(DecodeDownloadedPicture(picture.EncodePng()).has_value(), size.x == 8192);
    EXPECT_EQ(DecodeDownloadedPicture(picture.EncodeJpeg()).has_value(), size.x == 8192);
  }
  for (const std::string disguise : {"", "\xFF\xD8\xFF\xC0\1\1\1\1\1\1\1"}) {
    EXPECT_FALSE(DecodeDownloadedPicture(disguise + R"(<svg width="2" height="4"></svg>)"));
  }
}

TEST_F(TextureTest, ChangesReachTheGpu) {
  const auto texture = std::make_shared<Texture>(RedAboveBlue());
  EXPECT_EQ(AsTheGpuHasIt(texture).rgba, RedAboveBlue().rgba);

  texture->SetPixels(Bitmap::Filled(texture->Size(), kWhite));
  EXPECT_EQ(AsTheGpuHasIt(texture).At({1, 3}), kWhite);
  // A change of size as well. The pixel at x = 39 lies outside the old width of 16.
  texture->SetPixels(Bitmap::Filled({40, 2}, kBlue));
  EXPECT_EQ(AsTheGpuHasIt(texture).At({39, 1}), kBlue);

  const auto screen = std::make_shared<RenderTexture>(Pixels(4));
  screen->SetPixels(RedAboveBlue());
  EXPECT_EQ(AsTheGpuHasIt(screen).rgba, RedAboveBlue().rgba);
}

TEST_F(TextureTest, BadAssetsAreNamed) {
  const auto names = [](const char* file) {
    return testing::ThrowsMessage<AssetError>(testing::HasSubstr(file));
  };
  EXPECT_THAT([] { Texture::Load("absent.png"); }, names("absent.png"));
  // The file is there but is no picture. The lambda covers both the load and the first use, so the
  // error may come from either.
  EXPECT_THAT([] { Texture::Load("shaders/lit.glsl")->Size(); }, names("lit.glsl"));
  EXPECT_THAT([] { Shader::Load("absent"); }, names("absent.glsl"));
  EXPECT_THAT([] { Shader("garbled", "not a program").Use(); }, names("garbled.glsl"));
}

}  // namespace
}  // namespace engine
