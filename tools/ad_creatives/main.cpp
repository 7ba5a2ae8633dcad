// Draws the local ad server's banners, posters and videos:
//   skeinora-ad-creatives tools/ad_server/creatives

#include <fmt/format.h>

#include "ad_creatives/scenes.h"
#include "ad_creatives/video_file.h"
#include "engine/core/command_line.h"
#include "engine/core/screen.h"
#include "engine/engine.h"
#include "engine/render/graphics.h"
#include "engine/storage/files.h"
#include "engine/storage/paths.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/layout/canvas.h"
#include "engine/ui/layout/rect_transform.h"

namespace {

using namespace ad_creatives;
using namespace engine;

constexpr char kUsage[] = R"(Usage: skeinora-ad-creatives OUTPUT_FOLDER

Draws the local ad server's creatives into OUTPUT_FOLDER (tools/ad_server/creatives): a banner of
each promoted game, and a video or a poster, the same bytes on every machine.
)";

/// Positions are from the middle of a canvas that is 960 high.
struct Layout {
  Pixels size;
  Vec2 scene;
  float sceneSide;
  Vec2 title;
  float titleSize;
  Vec2 tagline;
  float taglineSize;
};

constexpr Layout kVideo{{540, 540}, {0, -10}, 700, {0, 385}, 104, {0, -410}, 56};
constexpr Layout kPoster{{540, 960}, {0, -10}, 500, {0, 320}, 62, {0, -280}, 30};
// Here 100 pixels stand for the 960 units of height, so the banner is 640 * 960 / 100 = 6144 units
// wide: -2350 is about 245 pixels left of the middle, and the scene's 900 units are about 94
// pixels.
constexpr Layout kBanner{{640, 100}, {-2350, 0}, 900, {450, 150}, 480, {450, -270}, 250};
// By then the tower's last block landed 1.2 seconds ago and the frog sits on a pad, so no banner
// catches a block or a hop in mid-air.
constexpr float kStillMoment = 4.2f;

void AddLine(GameObject& root, const char* words, Vec2 position, float size, Color ink) {
  Text& text = AddElement(root, "line", Area::Centered(position, {size, size})).Add<PlainText>();
  text.text = words;
  text.wrap = false;
  text.fontSize = size;
  text.outlineWidth = size / 11;
  text.outlineColor = text.shadowColor = ink;
  text.shadowOffset = {0, -size / 14};
}

Bitmap Draw(Engine& engine, const Game& game, const Layout& layout, float seconds) {
  // The size comes first, since the canvas and ScreenScale() below go by the screen.
  Screen::SetSize(layout.size.x, layout.size.y);
  GameObject& root = GameObject::Create("creative");
  Canvas::AddToScreen(root);
  AddElement(root, "background").Add<Image>().color = game.background;

  const std::string svg =
      fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="400" height="400">{}</svg>)",
                  game.shapes(seconds));
  // The SVG is drawn at the size it takes on the screen, so that it needs no further scaling: in a
  // video, 700 units at 540 / 960 are about 394 pixels. If it can't be decoded, value() throws and
  // main ends with status 1.
  const Bitmap scene =
      Bitmap::Decode(svg, Pixels(layout.sceneSide * Canvas::ScreenScale())).value();
  AddElement(root, "scene", Area::Centered(layout.scene, Vec2(layout.sceneSide)))
      .Add<Image>()
      .sprite = Sprite::FromTexture("scene", std::make_shared<Texture>(scene));
  AddLine(root, game.title, layout.title, layout.titleSize, game.ink);
  AddLine(root, game.tagline, layout.tagline, layout.taglineSize, game.ink);

  // The picture must be taken while the creative still exists. The frame of no length after
  // Destroy() then gives the engine a turn before the next call builds another.
  const Bitmap picture = Graphics::Capture();
  root.Destroy();
  engine.RunFrame(0);
  return picture;
}

}  // namespace

int main(int argc, char** argv) try {
  const CommandLine line(argc, argv, kUsage, {}, 1, 1);
  // Help or a wrong call ends here, before the engine starts or a file is written.
  if (const auto status = line.ExitStatus()) return *status;
  const std::filesystem::path folder = line.Operands()[0];
  // Nothing is stored, so the data folder stays as it is.
  Engine engine({.assets = Paths::DefaultAssets(), .dataDir = folder});
  for (const Game& game : Games()) {
    const auto writeStill = [&](const Layout& layout, const char* kind) {
      const auto file = folder / fmt::format("{}_{}.png", game.key, kind);
      const std::string png = Draw(engine, game, layout, kStillMoment).EncodePng();
      if (const auto error = WriteFileAtomically(file, png)) throw std::system_error(error, file);
    };
    writeStill(kBanner, "banner");
    if (game.hasVideo) {
      // Draw() runs once for each frame, 5 * 30 = 150 times for a video, and the moment is all
      // that changes between the calls.
      WriteVideo(folder / fmt::format("{}.mp4", game.key), kVideo.size, kVideoSeconds,
                 [&](float seconds) { return Draw(engine, game, kVideo, seconds); });
    } else {
      writeStill(kPoster, "poster");
    }
  }
  return 0;
} catch (const std::exception& error) {
  fmt::print(stderr, "skeinora-ad-creatives: {}\n", error.what());
  return 1;
}
