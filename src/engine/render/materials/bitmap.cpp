/*
 * Converts between encoded picture files and the packed RGBA bytes of a Bitmap, and edits those
 * bytes in place. Decoding picks a codec from the signature, has SDL convert the result to one
 * pixel format and copies the rows out. Encoding lends the pixels to an SDL surface without
 * copying them and gathers the codec's output in a string. Nearly everything finds its bytes
 * through Offset, which relies on `rgba` holding width * height * 4 bytes with no padding between
 * rows.
 */
#include "engine/render/materials/bitmap.h"

#include <cmath>
#include <cstring>
#include <functional>
#include <memory>
#include <mutex>
#include <stdexcept>

#include <SDL_image.h>

#include "engine/core/sdl_thread.h"

namespace engine {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
using Stream = std::unique_ptr<SDL_RWops, decltype(&SDL_FreeRW)>;

constexpr float kFull = 255;

/// SDL_image starts each codec on first use, with no lock of its own.
void StartCodecs() {
  static std::once_flag once;
  std::call_once(once, [] { IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG); });
}

// Each test puts the stream back where it stood, so the next test or loader starts at the first
// byte. The loaders leave the stream open; the caller still owns it. Null means an unknown format
// or a failed load.
SDL_Surface* LoadSurface(SDL_RWops* stream, std::string_view bytes, Pixels svgSize) {
  if (IMG_isPNG(stream)) return IMG_LoadPNG_RW(stream);
  // By its signature alone, so that a damaged one is never taken for an SVG.
  if (bytes.starts_with("\xFF\xD8")) return IMG_LoadJPG_RW(stream);
  if (IMG_isSVG(stream)) return IMG_LoadSizedSVG_RW(stream, svgSize.x, svgSize.y);
  return nullptr;
}

std::string Encode(const Bitmap& bitmap, const std::function<int(SDL_Surface*, SDL_RWops*)>& save) {
  StartCodecs();
  // The surface borrows the bitmap's bytes, so the bitmap must outlive it. SDL asks for a mutable
  // pointer, hence the cast.
  const Surface surface(
      SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(bitmap.rgba.data()),
                                         bitmap.size.x, bitmap.size.y, 32,
                                         bitmap.size.x * Bitmap::kChannels, SDL_PIXELFORMAT_RGBA32),
      SDL_FreeSurface);
  std::string bytes;
  SDL_RWops sink{};
  sink.hidden.unknown.data1 = &bytes;
  sink.write = [](SDL_RWops* self, const void* data, std::size_t size, std::size_t count) {
    static_cast<std::string*>(self->hidden.unknown.data1)
        ->append(static_cast<const char*>(data), size * count);
    // SDL counts items, not bytes: anything below `count` would read as a failed write.
    return count;
  };
  // The order matters: `save` runs only once there is a surface with pixels behind it.
  if (!surface || bitmap.rgba.empty() || save(surface.get(), &sink) != 0) {
    throw std::runtime_error(std::string("cannot encode the picture: ") + SDL_GetError());
  }
  return bytes;
}

// In a bitmap 10 wide, (3, 2) lies at (2 * 10 + 3) * 4 = 92. {0, 1} therefore gives the bytes in a
// row, and {0, size.y} those of the whole picture. The cast comes before the multiplication, so
// that it is not done in int.
std::size_t Offset(const Bitmap& bitmap, Pixels position) {
  return (static_cast<std::size_t>(position.y) * bitmap.size.x + position.x) * Bitmap::kChannels;
}

}  // namespace

Bitmap Bitmap::Filled(Pixels size, Color color) {
  Bitmap bitmap{size};
  bitmap.rgba.resize(Offset(bitmap, {0, size.y}));
  // The resize has already filled the bytes with zeros.
  if (color == kClear) return bitmap;
  // Clamped first, since a float outside 0 to 255 has no defined value as a byte. 0.5 becomes
  // 127.5 and rounds to 128.
  const glm::u8vec4 pixel(glm::round(glm::clamp(color.ToVec4(), 0.0f, 1.0f) * kFull));
  for (std::size_t i = 0; i < bitmap.rgba.size(); i += kChannels) {
    std::memcpy(&bitmap.rgba[i], &pixel, kChannels);
  }
  return bitmap;
}

std::optional<Bitmap> Bitmap::Decode(std::string_view bytes, Pixels svgSize) {
  UseSdlOnThisThread();
  StartCodecs();
  const Stream stream(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_FreeRW);
  // SDL gives no stream for empty input, so that ends here.
  if (!stream) return std::nullopt;
  const Surface loaded(LoadSurface(stream.get(), bytes, svgSize), SDL_FreeSurface);
  if (!loaded) return std::nullopt;
  const Surface surface(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0),
                        SDL_FreeSurface);
  if (!surface || surface->w <= 0 || surface->h <= 0) return std::nullopt;

  Bitmap bitmap = Filled({surface->w, surface->h});
  const auto* row = static_cast<const std::uint8_t*>(surface->pixels);
  // SDL may pad its rows, so the source advances by `pitch` while the copy takes only the bytes of
  // the pixels.
  for (int y = 0; y < surface->h; ++y, row += surface->pitch) {
    std::memcpy(&bitmap.rgba[Offset(bitmap, {0, y})], row, Offset(bitmap, {0, 1}));
  }
  return bitmap;
}

std::optional<Pixels> Bitmap::SizeOfPng(std::string_view bytes) {
  constexpr std::size_t kWidthAt = 16;
  std::uint32_t sides[2];
  // The two sides fill bytes 16 to 23, so at least 24 bytes are needed. They are stored
  // big-endian, hence the swap below.
  if (!bytes.starts_with("\x89PNG") || bytes.size() < kWidthAt + sizeof sides) return std::nullopt;
  std::memcpy(sides, bytes.data() + kWidthAt, sizeof sides);
  return Pixels(SDL_SwapBE32(sides[0]), SDL_SwapBE32(sides[1]));
}

std::string Bitmap::EncodePng() const {
  // The 0 keeps SDL from closing the sink, which lives on Encode's stack.
  return Encode(*this, [](auto* surface, auto* sink) { return IMG_SavePNG_RW(surface, sink, 0); });
}

std::string Bitmap::EncodeJpeg(int quality) const {
  return Encode(*this, [quality](auto* surface, auto* sink) {
    return IMG_SaveJPG_RW(surface, sink, 0, quality);
  });
}

Color Bitmap::At(Pixels position) const {
  // Throws std::out_of_range when the offset lies past the last byte.
  const std::uint8_t* pixel = &rgba.at(Offset(*this, position));
  return {pixel[0] / kFull, pixel[1] / kFull, pixel[2] / kFull, pixel[3] / kFull};
}

void Bitmap::Paste(const Bitmap& patch, Pixels position) {
  const Pixels first = glm::max(position, 0);
  const Pixels end = glm::min(position + patch.size, size);
  // A patch wholly to one side would give a negative width, which turns huge as a size_t. One
  // wholly above or below needs no test, as the loop then never runs.
  if (first.x >= end.x) return;
  // A patch 5 wide at x = -2 has `first.x` 0 and `end.x` 3: three pixels are copied, starting from
  // the patch's column 2.
  for (Pixels row = first; row.y < end.y; ++row.y) {
    std::memcpy(&rgba[Offset(*this, row)], &patch.rgba[Offset(patch, row - position)],
                static_cast<std::size_t>(end.x - first.x) * kChannels);
  }
}

void Bitmap::Premultiply() {
  std::uint8_t* const end = rgba.data() + rgba.size();
  for (std::uint8_t* pixel = rgba.data(); pixel != end; pixel += kChannels) {
    for (int channel = 0; channel < 3; ++channel) {
      // Adding 127 rounds to the nearest: 200 at alpha 128 gives 25727 / 255 = 100. Alpha 255
      // leaves a colour as it was, and alpha 0 makes it 0.
      pixel[channel] = static_cast<std::uint8_t>((pixel[channel] * pixel[3] + 127) / 255);
    }
  }
}

void Bitmap::FlipRows() {
  const auto row = [this](int y) { return rgba.data() + Offset(*this, {0, y}); };
  std::vector<std::uint8_t> spare(Offset(*this, {0, 1}));
  // With five rows, 0 and 4 change places, then 1 and 3; the middle one stays.
  for (int top = 0, bottom = size.y - 1; top < bottom; ++top, --bottom) {
    std::memcpy(spare.data(), row(top), spare.size());
    std::memcpy(row(top), row(bottom), spare.size());
    std::memcpy(row(bottom), spare.data(), spare.size());
  }
}

}  // namespace engine
