/*
 * Captures frames of the running game, whole or cropped to a band, and pastes them row by row into
 * one JPEG. The shots gather in shots_ in the order taken, which is their order on the sheet.
 */
#include "contact_sheets/sheet.h"

#include <fmt/format.h>

#include "engine/render/graphics.h"
#include "engine/storage/files.h"

namespace contact_sheets {

using namespace engine;

void Sheet::Shoot() { shots_.push_back(Graphics::Capture()); }

void Sheet::Shoot(float top, float bottom) {
  const Bitmap frame = Graphics::Capture();
  const auto row = [&](float fraction) {
    return static_cast<int>(fraction * static_cast<float>(frame.size.y));
  };
  shots_.push_back(Bitmap::Filled({frame.size.x, row(bottom) - row(top)}));
  // The negative offset pushes what lies above the band off the bitmap. For a frame 960 high, 0.1
  // to 0.66 keeps rows 96 to 632.
  shots_.back().Paste(frame, {0, -row(top)});
}

void Sheet::Save(const std::filesystem::path& file, int columns) const {
  constexpr int kGap = 8;
  const int count = static_cast<int>(shots_.size());
  // The first shot sets the size of all cells, and at() throws if there is none.
  const Pixels cell = shots_.at(0).size + kGap;
  // Rounds the rows up: ten shots in four columns take (10 + 3) / 4 = 3 rows.
  const Pixels cells{std::min(columns, count), (count + columns - 1) / columns};
  Bitmap sheet = Bitmap::Filled(cell * cells + kGap, Color::Rgb(0x4A3040));
  for (int i = 0; i < count; ++i)
    sheet.Paste(shots_[i], cell * Pixels(i % columns, i / columns) + kGap);

  constexpr int kQuality = 88;
  if (const auto error = WriteFileAtomically(file, sheet.EncodeJpeg(kQuality))) {
    throw std::system_error(error, file.string());
  }
  fmt::print("{}\n", file.string());
}

}  // namespace contact_sheets
