/*
 * Rasterises each sprite or line on first request, packs it onto the first page with room, and
 * caches the resulting patch under a key of what was asked for. Patches hold bare pointers to the
 * pages, so the caches are dropped whenever the pages are cleared. BeginFrame therefore has to
 * come before the frame's first patch is taken.
 */
#include "engine/ui/drawing/atlas.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/ui/type/fonts.h"

namespace engine {
namespace {

/// Small enough that adding one as a screen opens does not hold the frame up.
constexpr Pixels kPageSize{1024, 512};
constexpr std::size_t kSparePages = 2;
/// Transparent pixels around each picture, so that filtering never reads a neighbour.
constexpr int kGutter = 1;
constexpr float kMaxPictureSide = 2046;

// The ink goes into all four channels, which is white already multiplied by its alpha, as a Patch
// is by default.
Bitmap InWhite(const Coverage& coverage) {
  Bitmap bitmap{{coverage.width, coverage.height},
                std::vector<std::uint8_t>(coverage.ink.size() * Bitmap::kChannels)};
  std::uint8_t* channel = bitmap.rgba.data();
  for (const std::uint8_t ink : coverage.ink)
    channel = std::fill_n(channel, Bitmap::kChannels, ink);
  return bitmap;
}

}  // namespace

Patch Patch::Part(const Rect& fractions) const {
  return {texture,
          {uv.min + uv.Size() * fractions.min, uv.min + uv.Size() * fractions.max},
          premultiplied};
}

void Atlas::BeginFrame() {
  if (pagesInUse_ == 0) return;
  if (!pagesNeeded_) pagesNeeded_ = pagesInUse_;
  // If the first frame took 3 pages, up to 5 are tolerated and the sixth brings a fresh start.
  if (pagesInUse_ <= *pagesNeeded_ + kSparePages) return;

  // Only the pages are carried over. The caches, the page count and pagesNeeded_ start empty, so
  // the next frame that packs something sets the measure anew.
  Atlas fresh;
  fresh.pages_ = std::move(pages_);
  // A page that was made for one large picture is not worth its memory without it.
  std::erase_if(fresh.pages_, [](const auto& page) { return page->Size() != kPageSize; });
  for (const auto& page : fresh.pages_) page->Clear();
  *this = std::move(fresh);
}

Patch Atlas::Solid() {
  // The middle of a small block, where filtering meets only white.
  if (!solid_) solid_ = Pack(Bitmap::Filled({4, 4}, kWhite), {4, 4}).Part({Vec2(0.5f), Vec2(0.5f)});
  return *solid_;
}

Patch Atlas::Picture(const Sprite& sprite, float scale) {
  if (sprite.GetTexture()) return {.texture = sprite.GetTexture().get(), .premultiplied = false};
  const Vec2 size = sprite.Size();
  // Caps the longer side: a 100 by 50 sprite gets a scale of at most 20.46, which makes it 2046 by
  // 1023.
  scale = std::min(scale, kMaxPictureSide / std::max(size.x, size.y));
  // The rounded width is part of the key, so scales that round alike share an entry, and a sprite
  // that is not scalable has one entry for all scales.
  const int width = sprite.IsScalable() ? std::max(1, static_cast<int>(std::lround(size.x * scale)))
                                        : static_cast<int>(size.x);
  const auto [entry, isNew] = pictures_.try_emplace({sprite.Id(), width});
  if (isNew) {
    Bitmap bitmap = sprite.Rasterise({width, 0});
    bitmap.Premultiply();
    entry->second = Pack(bitmap, size * (width / size.x));
  }
  return entry->second;
}

const Lettering& Atlas::Line(std::u32string_view line, int size, float outline) {
  const auto [entry, isNew] = lines_.try_emplace({size, outline, std::u32string(line)});
  if (isNew) {
    Coverage coverage = Fonts::Rasterise(line, size);
    if (outline > 0) coverage = Outlined(coverage, outline);
    const Vec2 extent(coverage.width, coverage.height);
    // With a height of 20 and a penY of 15, the box runs from 5 below the baseline to 15 above it.
    const Vec2 bottomLeft(-coverage.penX, coverage.penY - coverage.height);
    entry->second = {Pack(InWhite(coverage), extent), {bottomLeft, bottomLeft + extent}};
  }
  return entry->second;
}

Patch Atlas::Pack(const Bitmap& bitmap, Vec2 extent) {
  Bitmap framed = Bitmap::Filled(bitmap.size + 2 * kGutter);
  framed.Paste(bitmap, Pixels(kGutter));
  for (std::size_t i = 0;; ++i) {
    // A page added here is at least as large as the framed bitmap, so Place succeeds on it and the
    // loop ends.
    if (i == pages_.size())
      pages_.push_back(std::make_unique<AtlasPage>(glm::max(framed.size, kPageSize)));
    AtlasPage& page = *pages_[i];
    const std::optional<Pixels> corner = page.Place(framed);
    if (!corner) continue;
    pagesInUse_ = std::max(pagesInUse_, i + 1);
    const Vec2 topLeft = Vec2(*corner + kGutter) / Vec2(page.Size());
    const Vec2 span = extent / Vec2(page.Size());
    // Corners are counted down from the page's top but uv up from its bottom: a top of 0.25 and a
    // span of 0.25 give 0.5 to 0.75.
    return {&page, {{topLeft.x, 1 - topLeft.y - span.y}, {topLeft.x + span.x, 1 - topLeft.y}}};
  }
}

}  // namespace engine
