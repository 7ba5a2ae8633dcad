/*
 * Creates two screen-sized textures when enabled, then in each update records a draw into the
 * first and a copy to the second, and runs both.
 */
#include "gameplay/painting/command_bffr.h"

#include "engine/core/screen.h"
#include "engine/scene/game_object.h"

namespace game {

using namespace engine;

void commandBffr::OnEnable() {
  cam = Owner().Get<Camera>();
  cbfr.name = "Main_CommandBuffar";
  for (auto* texture : {&mainTexture, &maskTexture}) {
    *texture =
        std::make_shared<RenderTexture>(Pixels(Screen::Size()), RenderTextureFormat{.depth = true});
  }
}

void commandBffr::OnUpdate() {
  cbfr.SetRenderTarget(mainTexture);
  cbfr.DrawRenderer(*rend, outline, cam);
  cbfr.Blit(mainTexture, maskTexture);
  cbfr.Execute();
  // Without this, the next frame would add to these commands.
  cbfr.Clear();
}

}  // namespace game
