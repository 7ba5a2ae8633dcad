#pragma once

#include <filesystem>
#include <vector>

#include "engine/render/materials/bitmap.h"

namespace contact_sheets {

/// Screenshots of one size, laid out in rows.
class Sheet {
 public:
  /// Adds the frame that the running game shows now.
  void Shoot();
  /// Adds a band of it, between two fractions of its height from the top.
  void Shoot(float top, float bottom);

  void Save(const std::filesystem::path& file, int columns) const;

 private:
  std::vector<engine::Bitmap> shots_;
};

}  // namespace contact_sheets
