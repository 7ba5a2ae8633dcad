#pragma once

#include <string_view>
#include <vector>

#include "content/embroidery/picture.h"

// SVG's little languages. Each function throws PictureError on text that it can't read.
namespace content::svg {

/// Numbers apart by spaces or commas.
std::vector<float> ReadNumbers(std::string_view text);

/// A "transform" attribute.
glm::mat3 ReadTransform(std::string_view text);

/// A path's "d" attribute, transformed and flattened. A closed subpath ends on its first point.
std::vector<Polyline> ReadPath(std::string_view text, const glm::mat3& transform);

}  // namespace content::svg
