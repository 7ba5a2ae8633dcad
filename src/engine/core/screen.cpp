/*
 * Keeps the surface's width and height in atomics; SetSize raises each to at least 1, so 0 by 600
 * becomes 1 by 600.
 */
#include "engine/core/screen.h"

#include "engine/core/app_state.h"

namespace engine {
namespace {

struct Surface {
  std::atomic<int> width{Screen::kDefaultWidth};
  std::atomic<int> height{Screen::kDefaultHeight};
};

}  // namespace

int Screen::Width() { return AppState<Surface>().width; }
int Screen::Height() { return AppState<Surface>().height; }

void Screen::SetSize(int width, int height) {
  AppState<Surface>().width = std::max(width, 1);
  AppState<Surface>().height = std::max(height, 1);
}

}  // namespace engine
