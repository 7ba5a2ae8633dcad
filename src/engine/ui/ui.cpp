/*
 * Paints the canvases' elements into one shared Painter while a frame is prepared, and ends that
 * painter's frame in the overlay step. Gather begins what Draw ends, so Gather has to run first.
 * Input takes a separate path through ProcessInput.
 */
#include "engine/ui/ui.h"

#include "engine/core/app_state.h"
#include "engine/render/graphics.h"
#include "engine/scene/game_object.h"
#include "engine/ui/drawing/painter.h"
#include "engine/ui/events/pointer_router.h"
#include "engine/ui/graphics/graphic.h"

namespace engine {
namespace {

void FitCanvases() {
  for (Canvas* canvas : Canvas::All()) canvas->FitToScreen();
}

void Gather(Fingerprint& fingerprint) {
  FitCanvases();
  Painter& painter = AppState<Painter>();
  painter.BeginFrame();
  for (const Canvas* canvas : Canvas::All()) {
    VisitElements(*canvas, [&](GameObject& object, const Placement& placement) {
      const Graphic* graphic = object.Get<Graphic>();
      if (graphic && graphic->Enabled() && placement.IsVisible())
        graphic->Paint(painter, placement);
    });
  }
  // Comes after the painting, so that the painter already holds this frame's elements.
  painter.AddTo(fingerprint);
}

void Draw(Pixels screenSize) { AppState<Painter>().EndFrame(screenSize); }

struct Subscriber : Lifetime {};

}  // namespace

void Ui::Start() {
  Graphics::OnPrepare().Add(AppState<Subscriber>(), Gather);
  Graphics::OnOverlay().Add(AppState<Subscriber>(), Draw);
}

void Ui::ProcessInput() {
  // Fitted before routing, so that touches meet canvases of the current screen size.
  FitCanvases();
  PointerRouter::RouteTouches();
}

}  // namespace engine
