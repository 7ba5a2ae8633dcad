/*
 * Keeps the list of enabled canvases and works out how large each is and where it lies on the
 * screen. Screen canvases are resized to the window, while world canvases keep their size and are
 * projected through the main camera. A positive unitsPerPixel_ tells the two apart.
 */
#include "engine/ui/layout/canvas.h"

#include <algorithm>

#include "engine/core/app_state.h"
#include "engine/core/screen.h"
#include "engine/render/view/camera.h"
#include "engine/ui/layout/rect_transform.h"

namespace engine {
namespace {

struct LiveCanvases {
  /// In the order in which they were enabled, which settles ties of sort order.
  std::vector<Canvas*> all;
};

}  // namespace

Canvas& Canvas::AddToScreen(GameObject& object, int sortOrder) {
  Canvas& canvas = object.Add<Canvas>();
  canvas.sortOrder = sortOrder;
  canvas.FitToScreen();
  return canvas;
}

Canvas& Canvas::AddToWorld(GameObject& object, Vec2 size, float unitsPerPixel) {
  Canvas& canvas = object.Add<Canvas>();
  canvas.sortOrder = canvas_order::kWorld;
  canvas.unitsPerPixel_ = unitsPerPixel;
  canvas.Resize(size);
  return canvas;
}

std::vector<Canvas*> Canvas::All() {
  std::vector<Canvas*> canvases = AppState<LiveCanvases>().all;
  // Sorts a copy, so the shared list keeps the order of enabling that a stable sort needs for
  // ties.
  std::ranges::stable_sort(canvases, {}, &Canvas::sortOrder);
  return canvases;
}

float Canvas::ScreenScale() {
  const Vec2 scale = Screen::Size() / kReferenceSize;
  // The smaller ratio keeps the reference area whole. A 1080x2400 window gives 2 and 2.5, so the
  // scale is 2 and the canvas measures 540x1200.
  return std::min(scale.x, scale.y);
}

std::optional<Canvas::Projection> Canvas::Project() const {
  if (!IsInWorld()) return Projection{Screen::Size() / 2.0f, Vec2(ScreenScale())};
  const Camera* camera = Camera::Main();
  if (!camera) return std::nullopt;
  const Vec3 center = camera->WorldToScreenPoint(Owner().Position());
  // A canvas nearer than the near plane, or behind the camera, has no projection.
  if (center.z < camera->nearClipPlane) return std::nullopt;
  // Measured at the canvas's own depth, so that it shrinks with distance under a perspective
  // camera.
  const float pixelsPerUnit = Screen::Size().y / camera->ViewSizeAt(center.z).y;
  return Projection{center, Vec2(Owner().WorldScale()) * unitsPerPixel_ * pixelsPerUnit};
}

void Canvas::FitToScreen() {
  if (IsInWorld() || fittedTo_ == Screen::Size()) return;
  fittedTo_ = Screen::Size();
  const Vec2 size = fittedTo_ / ScreenScale();
  // The scale cancels the size set below: a canvas 1200 high gets 10 / 1200 and stays 10 world
  // units tall.
  Owner().SetLocalScale(kCanvasWorldHeight / size.y);
  Resize(size);
}

void Canvas::Resize(Vec2 size) {
  RectTransform& rect = RectTransform::Of(Owner());
  rect.isRoot_ = true;
  rect.SetSize(size);
}

void Canvas::OnEnable() { AppState<LiveCanvases>().all.push_back(this); }

void Canvas::OnDisable() { std::erase(AppState<LiveCanvases>().all, this); }

}  // namespace engine
