#pragma once

#include <optional>
#include <string>

#include "engine/render/materials/bitmap.h"

namespace desktop {

/// What a web view is asked to show. The desktop has no browser engine, so it shows the creative
/// itself in place of the page around it.
struct Creative {
  /// From the arguments of a show call. Nothing when the page is missing, the content names no file
  /// or a picture is damaged. It reads and decodes, so it is not for the main thread.
  static std::optional<Creative> Load(const std::string& hostPage, const std::string& content);

  std::string path;
  /// A creative that is no picture is taken for a video.
  std::optional<engine::Bitmap> picture;
};

}  // namespace desktop
