/*
 * Creates screen canvases that outlive scenes and ignore the event system; Open also covers its
 * own with a clear image that catches touches.
 */
#include "engine/ui/overlay/modal_layer.h"

#include "engine/ui/graphics/image.h"
#include "engine/ui/layout/canvas.h"

namespace engine {
namespace {

GameObject& OpenAt(std::string name, int sortOrder) {
  GameObject& layer = GameObject::Create(std::move(name));
  layer.KeepAcrossScenes();
  Canvas::AddToScreen(layer, sortOrder).ignoresEventSystem = true;
  return layer;
}

}  // namespace

GameObject& ModalLayer::Open(std::string name) {
  GameObject& layer = OpenAt(std::move(name), canvas_order::kModal);
  // It sits on the layer object itself, so that elements added as children come in front of it.
  Image& shield = layer.Add<Image>();
  shield.color = kClear;
  shield.raycastTarget = true;
  return layer;
}

GameObject& ModalLayer::OpenPassThrough(std::string name) {
  return OpenAt(std::move(name), canvas_order::kModal - 1);
}

}  // namespace engine
