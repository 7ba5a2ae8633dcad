/*
 * Measures and draws lines of text with two installed fonts, the second serving characters that
 * the first lacks. Split cuts a line into runs of one face; Width adds up the runs' widths in ems,
 * and Rasterise draws each run and stamps it where the pen stands. Each face has two font handles,
 * because Draw keeps changing the size of its own while measuring relies on a fixed one.
 */
#include "engine/ui/type/fonts.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include <SDL_ttf.h>
#include <fmt/format.h>
#include <fontconfig/fontconfig.h>

#include "engine/core/app_state.h"
#include "engine/core/asset_error.h"
#include "engine/ui/type/unicode.h"

namespace engine {
namespace {

struct FaceName {
  const char* family;
  int weight;
  const char* package;
  /// Ems added to every stroke: even the boldest cuts are too light for a chunky interface.
  float extraWeight;
};

constexpr std::array<FaceName, 2> kFaceNames{{
    {"Comfortaa", FC_WEIGHT_BOLD, "fonts-comfortaa", 0.016f},
    {"WenQuanYi Micro Hei", FC_WEIGHT_REGULAR, "fonts-wqy-microhei", 0.022f},
}};

/// Text is measured at one large size, so that it wraps alike in every window.
constexpr int kMeasuringSize = 256;
// Past this the whole cache is emptied, so text that keeps changing can't make it grow without
// end.
constexpr std::size_t kMaxRememberedWidths = 4096;

template <auto Release>
struct Releaser {
  void operator()(auto* resource) const { Release(resource); }
};
using Font = std::unique_ptr<TTF_Font, Releaser<TTF_CloseFont>>;
using Surface = std::unique_ptr<SDL_Surface, Releaser<SDL_FreeSurface>>;
using Config = std::unique_ptr<FcConfig, Releaser<FcConfigDestroy>>;
using Pattern = std::unique_ptr<FcPattern, Releaser<FcPatternDestroy>>;
using ObjectSet = std::unique_ptr<FcObjectSet, Releaser<FcObjectSetDestroy>>;
using FontList = std::unique_ptr<FcFontSet, Releaser<FcFontSetDestroy>>;

/// Lists the family instead of matching it: a match would quietly settle for any other font.
Font Open(FcConfig* config, const FaceName& name) {
  const Pattern wanted(FcPatternBuild(nullptr, FC_FAMILY, FcTypeString, name.family, FC_WEIGHT,
                                      FcTypeInteger, name.weight, nullptr));
  const ObjectSet details(FcObjectSetBuild(FC_FILE, FC_INDEX, nullptr));
  const FontList found(FcFontList(config, wanted.get(), details.get()));
  FcChar8* file = nullptr;
  int index = 0;
  Font font;
  // The file name belongs to the pattern in `found`, so the font must be opened while that list
  // lives.
  if (found && found->nfont > 0 &&
      FcPatternGetString(found->fonts[0], FC_FILE, 0, &file) == FcResultMatch) {
    // One file may hold several faces. If the pattern names no index, it stays 0.
    FcPatternGetInteger(found->fonts[0], FC_INDEX, 0, &index);
    font.reset(TTF_OpenFontIndex(reinterpret_cast<const char*>(file), kMeasuringSize, index));
  }
  // Covers both a family that isn't installed and a file that won't open.
  if (!font) {
    throw AssetError(name.family,
                     fmt::format("the font is missing; install the package {}", name.package));
  }
  return font;
}

struct Face {
  Font measuring;
  Font drawing;
  float extraWeight = 0;
};

/// A stretch of a line that one face draws.
struct Run {
  const Face* face;
  std::u32string_view text;
};

struct TtfLibrary {
  TtfLibrary() { TTF_Init(); }
  ~TtfLibrary() { TTF_Quit(); }
};

struct Faces {
  Faces() {
    const Config config(FcInitLoadConfigAndFonts());
    for (const FaceName& name : kFaceNames) {
      Face face{Open(config.get(), name), Open(config.get(), name), name.extraWeight};
      // Widths taken at one size are scaled to all others, so they mustn't be fitted to that
      // size's pixel grid.
      TTF_SetFontHinting(face.measuring.get(), TTF_HINTING_NONE);
      TTF_SetFontHinting(face.drawing.get(), TTF_HINTING_LIGHT_SUBPIXEL);
      all.push_back(std::move(face));
    }
  }

  const Face* Providing(char32_t character) const {
    // The order of kFaceNames is the order of preference.
    const auto face = std::ranges::find_if(all, [&](const Face& candidate) {
      return TTF_GlyphIsProvided32(candidate.measuring.get(), character) != 0;
    });
    // Points into `all`, which must not grow after the constructor, or the runs' faces would
    // dangle.
    return face == all.end() ? nullptr : &*face;
  }

  std::vector<Run> Split(std::u32string_view line) const {
    std::vector<Run> runs;
    for (std::size_t i = 0; i < line.size(); ++i) {
      const Face* face = Providing(line[i]);
      // A character that no face has still goes into a run, so the runs together cover the whole
      // line.
      if (!face) face = &all.front();
      // Starts an empty run at this character, which the next line lengthens by one. If the first
      // face lacks the middle character of "a中b", the line becomes three runs.
      if (runs.empty() || runs.back().face != face) runs.push_back({face, line.substr(i, 0)});
      runs.back().text = {runs.back().text.data(), runs.back().text.size() + 1};
    }
    return runs;
  }

  // Declared before the fonts so that it starts up before they are opened and shuts down after
  // they are closed.
  TtfLibrary library;
  std::vector<Face> all;
  std::unordered_map<std::u32string, float> widths;
};

float WidthOf(const Run& run) {
  int width = 0;
  TTF_SizeUTF8(run.face->measuring.get(), ToUtf8(run.text).c_str(), &width, nullptr);
  // In ems: 512 pixels at the measuring size are 2, which at 20 pixels to the em make 40.
  return static_cast<float>(width) / kMeasuringSize;
}

/// The library moves the pen to make room for ink left of it or above the ascent.
void LocatePen(TTF_Font* font, std::u32string_view text, Coverage& drawn) {
  // Works out where the pen ended up, so that Rasterise can line up runs of different faces on one
  // baseline. A first glyph whose ink starts at -3 puts the pen at 3.
  drawn.penY = TTF_FontAscent(font);
  for (std::size_t i = 0; i < text.size(); ++i) {
    int left = 0;
    int top = 0;
    TTF_GlyphMetrics32(font, text[i], &left, nullptr, nullptr, &top, nullptr);
    drawn.penY = std::max(drawn.penY, top);
    if (i == 0) drawn.penX = std::max(0, -left);
  }
}

Coverage Draw(const Run& run, int size) {
  TTF_Font* font = run.face->drawing.get();
  TTF_SetFontSize(font, size);
  // A shaded surface's palette index is its coverage.
  const Surface surface(
      TTF_RenderUTF8_Shaded(font, ToUtf8(run.text).c_str(), {255, 255, 255, 255}, {0, 0, 0, 255}));
  // An empty picture stamps nothing, so a run that can't be drawn leaves a gap of its width.
  if (!surface) return {};
  Coverage drawn = Coverage::Blank(surface->w, surface->h, 0, 0);
  for (int y = 0; y < surface->h; ++y) {
    // Copies row by row, since a surface's rows may be padded beyond its width.
    std::copy_n(static_cast<const std::uint8_t*>(surface->pixels) + y * surface->pitch, surface->w,
                drawn.ink.begin() + y * surface->w);
  }
  LocatePen(font, run.text, drawn);
  // The weight is in ems, so at 32 pixels 0.016 adds 0.51 of a pixel. It is capped because
  // Emboldened makes room for one pixel, a limit that this weight reaches at 62.5.
  return Emboldened(drawn, std::min(1.0f, run.face->extraWeight * size));
}

}  // namespace

// Asking for the state builds it, so a missing font throws here and not at the first text.
void Fonts::Load() { AppState<Faces>(); }

bool Fonts::HasGlyph(char32_t character) {
  return character == U'\n' || AppState<Faces>().Providing(character) != nullptr;
}

bool Fonts::HasGlyphs(std::string_view text) {
  return std::ranges::all_of(ToUtf32(text), HasGlyph);
}

float Fonts::Width(std::u32string_view line) {
  Faces& faces = AppState<Faces>();
  // Done before the insertion, because clearing later would invalidate `entry`.
  if (faces.widths.size() > kMaxRememberedWidths) faces.widths.clear();
  const auto [entry, isNew] = faces.widths.try_emplace(std::u32string(line), 0.0f);
  if (isNew) {
    for (const Run& run : faces.Split(line)) entry->second += WidthOf(run);
  }
  return entry->second;
}

Coverage Fonts::Rasterise(std::u32string_view line, int pixels) {
  // Room for accents above the capitals, for descenders, and for ink beyond the advance.
  const int margin = pixels / 4 + 2;
  // At 32 pixels the margin is 10, so the picture is 52 high with its baseline at 37, which leaves
  // 15 rows for descenders.
  Coverage result = Coverage::Blank(static_cast<int>(Width(line) * pixels) + 2 * margin,
                                    pixels + 2 * margin, margin, pixels + margin / 2);
  float pen = 0;
  for (const Run& run : AppState<Faces>().Split(line)) {
    const Coverage drawn = Draw(run, pixels);
    // The pen stays fractional and is rounded for each run, so errors don't build up along the
    // line. Taking off the run's own pen makes the two pens meet.
    const int left = result.penX + static_cast<int>(std::lround(pen)) - drawn.penX;
    const int top = result.penY - drawn.penY;
    for (int y = 0; y < drawn.height; ++y) {
      // Runs may overlap at their edges; Stamp keeps the darker ink and drops what falls outside.
      for (int x = 0; x < drawn.width; ++x) result.Stamp(left + x, top + y, drawn.At(x, y));
    }
    pen += WidthOf(run) * pixels;
  }
  return result;
}

}  // namespace engine
