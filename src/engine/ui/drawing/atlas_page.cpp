/*
 * Fills shelves from left to right and stacks them downward, each as high as the picture that
 * opened it. Space comes back only through Clear, for the whole page at once.
 */
#include "engine/ui/drawing/atlas_page.h"

#include <algorithm>
#include <utility>

namespace engine {

void AtlasPage::Bind(int unit) const {
  if (BindObject(unit)) Allocate(size_);
}

std::optional<Pixels> AtlasPage::Place(const Bitmap& picture) {
  const Pixels size = picture.size;
  auto shelf = std::ranges::find_if(shelves_, [&](const Shelf& candidate) {
    // A shelf 20 high takes pictures 11 to 20 high; lower ones would waste half of it or more.
    const bool isSnug = size.y <= candidate.height && size.y * 2 > candidate.height;
    return isSnug && candidate.used + size.x <= size_.x;
  });
  if (shelf == shelves_.end()) {
    const int top = shelves_.empty() ? 0 : shelves_.back().top + shelves_.back().height;
    if (top + size.y > size_.y || size.x > size_.x) return std::nullopt;
    shelf = shelves_.insert(shelves_.end(), {top, size.y, 0});
  }
  const Pixels corner(std::exchange(shelf->used, shelf->used + size.x), shelf->top);
  Bind();
  Upload(picture, {corner.x, size_.y - corner.y - size.y});
  PictureChanged();
  return corner;
}

}  // namespace engine
