// Photographs the room's prize models for the challenge screens:
//   skeinora-prize-pictures assets

#include <exception>

#include <fmt/format.h>

#include "content/room/modelling/model_library.h"
#include "engine/core/command_line.h"
#include "engine/engine.h"
#include "engine/render/graphics.h"
#include "engine/render/renderers/mesh_renderer.h"
#include "engine/scene/game_object.h"
#include "engine/storage/files.h"
#include "engine/storage/resources.h"

namespace {

using namespace engine;

constexpr char kUsage[] = R"(Usage: skeinora-prize-pictures ASSETS_FOLDER

Photographs each prize of ASSETS_FOLDER/prizes.json into the picture that the entry names, inside
ASSETS_FOLDER, and prints each file's path.
)";

constexpr Pixels kSize{384, 384};
constexpr int kDetail = 3;
// Leaves a rim around the model, whose longer side fills 1 / 1.06, or about 94%, of the picture.
constexpr float kMargin = 1.06f;
// The camera is orthographic, so this doesn't affect the size of the model in the picture.
constexpr float kDistance = 20;
/// A little from the side and from above, and high enough to be clear of the floor's shade.
constexpr Vec3 kTurn{0, -16, 0};
constexpr Vec3 kTilt{-14, 0, 0};
constexpr Vec3 kPlace{0, 10, 0};

/// Edges are blended with the clear black behind them; a picture file wants their own colour.
void Unpremultiply(Bitmap& bitmap) {
  for (size_t i = 0; i < bitmap.rgba.size(); i += Bitmap::kChannels) {
    // At least 1, so that a fully clear pixel doesn't divide by zero.
    const int alpha = std::max<int>(bitmap.rgba[i + 3], 1);
    // A channel of 60 at alpha 120 becomes 60 * 255 / 120 = 127. The cap is for a channel slightly
    // above its alpha: 121 at alpha 120 would give 257, too much for a byte.
    for (size_t c = i; c < i + 3; ++c) bitmap.rgba[c] = std::min(bitmap.rgba[c] * 255 / alpha, 255);
  }
}

// The model is turned before it is built, so the bounds are those of the turned shape. They serve
// both to put its middle at kPlace and to set the camera's size.
Bitmap Photograph(MeshBuilder model) {
  const auto mesh = model.Rotate(kTurn).Rotate(kTilt).Build();
  const Bounds box = mesh->LocalBounds();
  GameObject& studio = GameObject::Create("Studio");
  AddMesh(studio.AddChild("Prize", kPlace - box.Center()), mesh, Material::Create("room"));

  auto& camera = studio.AddChild("Camera", kPlace - kForward * kDistance).Add<Camera>();
  camera.orthographic = true;
  // Half the longer side, as the size counts from the middle of the square picture to its edge. A
  // box 2 wide and 3 high gives 3 / 2 * 1.06 = 1.59.
  camera.orthographicSize = std::max(box.Size().x, box.Size().y) / 2 * kMargin;
  camera.backgroundColor = kClear;
  camera.targetTexture = std::make_shared<RenderTexture>(
      kSize, RenderTextureFormat{.depth = true, .multisampled = true});
  Graphics::Render(camera);
  // The pixels have to be read before the studio goes, since the camera in it holds the texture.
  Bitmap picture = camera.targetTexture->ReadPixels();
  // Removed at once, so that this prize isn't still standing at kPlace when the next one is
  // photographed.
  studio.DestroyImmediate();
  Unpremultiply(picture);
  return picture;
}

}  // namespace

// The try covers the whole body, so `models` and `engine` are already destroyed when the handler
// prints the error.
int main(int argc, char** argv) try {
  const CommandLine line(argc, argv, kUsage, {}, 1, 1);
  if (const auto status = line.ExitStatus()) return *status;
  const Engine engine(
      {.assets = line.Operands()[0], .dataDir = std::filesystem::temp_directory_path()});
  // Declared after `engine`, so it is destroyed before it.
  content::ModelLibrary models(kDetail);
  for (const JsonAsset& prize : JsonAsset::Load("prizes.json").Items()) {
    const auto file = Resources::PathOf(prize["image"].AsString());
    const std::string png = Photograph(models.Model(prize["name"])).EncodePng();
    // The first failure ends the run; pictures written before it stay.
    if (const auto error = WriteFileAtomically(file, png)) throw std::system_error(error, file);
    fmt::print("{}\n", file.string());
  }
  return 0;
} catch (const std::exception& error) {
  fmt::print(stderr, "skeinora-prize-pictures: {}\n", error.what());
  return 2;
}
