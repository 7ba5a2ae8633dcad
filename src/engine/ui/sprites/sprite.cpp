/*
 * Makes named pictures from SVG text, PNG bytes or a texture, each held in one constant Data that
 * all copies of a Sprite share. Load remembers its results by path in the app's Library, while the
 * other makers build a new Data at each call. Making a sprite settles its size and slicing;
 * turning it into a Bitmap waits for Rasterise. The accessors read through Content, which stands a
 * blank Data in for an empty sprite.
 */
#include "engine/ui/sprites/sprite.h"

#include <charconv>
#include <map>
#include <vector>

#include "engine/core/app_state.h"
#include "engine/core/asset_error.h"
#include "engine/storage/resources.h"

namespace engine {

struct Sprite::Data {
  std::string name;
  /// An SVG's text or a PNG's bytes.
  std::string file;
  std::shared_ptr<Texture> texture;
  Vec2 size{0};
  Slicing slicing;
  // Zero for empty and texture sprites. Loaded ones count up from 1, as lastId is raised before
  // use.
  int id = 0;
};

namespace {

struct Library {
  std::map<std::string, Sprite> loaded;
  int lastId = 0;
};

/// The blank-separated numbers of an attribute of the root element; zero for each that is missing.
Vec4 RootNumbers(std::string_view svg, const std::string& attribute) {
  Vec4 numbers{0};
  // Without an "<svg" this is the end of the text, so the root is empty and every number comes out
  // zero.
  const std::size_t open = std::min(svg.find("<svg"), svg.size());
  const std::string_view root = svg.substr(open, svg.find('>', open) - open);
  // The leading blank keeps "width" from matching inside "stroke-width".
  const std::string opening = ' ' + attribute + "=\"";
  const std::size_t at = root.find(opening);
  if (at == std::string_view::npos) return numbers;
  const char* next = root.data() + at + opening.size();
  const char* end = root.data() + root.size();
  for (int i = 0; i < numbers.length(); ++i) {
    // Text that isn't a number leaves the zero in place. A unit ends the list: "100px" gives 100
    // and stops at the "p".
    next = std::from_chars(next, end, numbers[i]).ptr;
    if (next == end || *next++ != ' ') break;
  }
  return numbers;
}

/// Stretching divides by what the bleed and the borders leave, so they must leave something.
bool Fits(const Slicing& slicing, Vec2 size) {
  const Vec2 borders(slicing.border.x + slicing.border.z, slicing.border.y + slicing.border.w);
  const float bleed = 2 * slicing.bleed;
  // Each pair of borders must be absent or wider than the bleed of both sides: with a bleed of 6,
  // a left and right border adding up to 12 fail and 13 pass.
  const auto holdsBleed = [&](float border) { return border == 0 || border > bleed; };
  return glm::all(glm::lessThan(glm::max(borders, bleed), size)) && holdsBleed(borders.x) &&
         holdsBleed(borders.y);
}

}  // namespace

Sprite Sprite::Load(const std::string& path) {
  std::map<std::string, Sprite>& loaded = AppState<Library>().loaded;
  if (const auto known = loaded.find(path); known != loaded.end()) return known->second;
  const std::string name = path.substr(path.rfind('/') + 1);
  // A PNG wins over an SVG of the same path.
  if (const std::string png = "sprites/" + path + ".png"; Resources::Exists(png)) {
    return loaded[path] = FromPng(png, name);
  }
  const std::string file = "sprites/" + path + ".svg";
  // The right side runs first, so a file that throws leaves no empty sprite in the cache.
  return loaded[path] = Parse(file, name, Resources::Read(file));
}

Sprite Sprite::FromSvg(std::string name, std::string svg) {
  return Parse(name, name, std::move(svg));
}

Sprite Sprite::FromTexture(std::string name, std::shared_ptr<Texture> texture) {
  Sprite sprite;
  sprite.data_ =
      std::make_shared<Data>(Data{.name = std::move(name), .texture = std::move(texture)});
  return sprite;
}

Sprite Sprite::FromPng(const std::string& file, std::string name) {
  std::string bytes = Resources::Read(file);
  const std::optional<Pixels> size = Bitmap::SizeOfPng(bytes);
  if (!size) throw AssetError(file, "not a PNG picture");
  Sprite sprite;
  sprite.data_ = std::make_shared<Data>(
      Data{std::move(name), std::move(bytes), nullptr, *size, {}, ++AppState<Library>().lastId});
  return sprite;
}

Sprite Sprite::Parse(const std::string& source, std::string name, std::string svg) {
  const Vec2 size(RootNumbers(svg, "width").x, RootNumbers(svg, "height").x);
  // Written as a negation so that a NaN fails too.
  if (!(size.x > 0 && size.y > 0)) throw AssetError(source, "not an SVG with a width and a height");
  const Slicing slicing{RootNumbers(svg, "data-slice"), RootNumbers(svg, "data-bleed").x,
                        RootNumbers(svg, "data-tile").x != 0};
  if (!Fits(slicing, size)) throw AssetError(source, "its slices and bleed don't fit its size");
  Sprite sprite;
  sprite.data_ = std::make_shared<Data>(
      Data{std::move(name), std::move(svg), nullptr, size, slicing, ++AppState<Library>().lastId});
  return sprite;
}

const std::string& Sprite::Name() const { return Content().name; }

// Asks the texture each time instead of storing a size, which FromTexture leaves at zero.
Vec2 Sprite::Size() const { return GetTexture() ? Vec2(GetTexture()->Size()) : Content().size; }

const Slicing& Sprite::Slices() const { return Content().slicing; }

const std::shared_ptr<Texture>& Sprite::GetTexture() const { return Content().texture; }

bool Sprite::IsScalable() const { return !GetTexture() && !Bitmap::SizeOfPng(Content().file); }

int Sprite::Id() const { return Content().id; }

Bitmap Sprite::Rasterise(Pixels size) const {
  std::optional<Bitmap> bitmap = Bitmap::Decode(Content().file, size);
  if (!bitmap) throw AssetError(Name(), "the picture can't be drawn");
  return std::move(*bitmap);
}

const Sprite::Data& Sprite::Content() const {
  // Static, because the accessors return references into it.
  static const Data kEmpty;
  return data_ ? *data_ : kEmpty;
}

}  // namespace engine
