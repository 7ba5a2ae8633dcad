/*
 * Renders a camera into an off-screen picture, writes that to a file as a JPEG, and later decodes
 * the file into a material's texture. CaptureImage and SetImage share nothing but the file.
 */
#include "game_services/display/screen_short_taker.h"

#include <utility>

#include "engine/core/debug.h"
#include "engine/render/graphics.h"
#include "engine/storage/files.h"
#include "engine/storage/paths.h"

namespace game {

using namespace engine;

namespace {

constexpr Pixels kImageSize{1024, 1024};

std::filesystem::path ImageFile() { return Paths::PersistentData() / "Screenshort_Image"; }

Bitmap Photograph(Camera& camera) {
  const auto film = std::make_shared<RenderTexture>(kImageSize, RenderTextureFormat{.depth = true});
  // The camera is only borrowed. Its usual target is put back on both ways out, or a render that
  // throws would leave it drawing into the film.
  const auto usualTarget = std::exchange(camera.targetTexture, film);
  try {
    Graphics::Render(camera);
  } catch (...) {
    camera.targetTexture = usualTarget;
    throw;
  }
  camera.targetTexture = usualTarget;
  return film->ReadPixels();
}

}  // namespace

void ScreenShortTaker::CaptureImage() {
  if (const auto error = WriteFileAtomically(ImageFile(), Photograph(*mCamera).EncodeJpeg())) {
    Debug::LogError("Cannot write " + ImageFile().string() + ": " + error.message());
  }
}

void ScreenShortTaker::SetImage() {
  const auto bytes = ReadFile(ImageFile());
  // When the file cannot be read or decoded, the material keeps its present texture.
  if (auto picture = bytes ? Bitmap::Decode(*bytes) : std::nullopt) {
    quardMat->SetTexture(std::make_shared<Texture>(std::move(*picture)));
  }
}

void ScreenShortTaker::SetDefaultImage() { Debug::Log("set Default Image"); }

}  // namespace game
