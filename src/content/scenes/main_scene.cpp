#include "content/scenes/main_scene.h"

#include "content/data/authored_data.h"
#include "content/services/audio.h"
#include "content/services/localisation.h"
#include "engine/ui/events/event_system.h"
#include "engine/ui/layout/canvas.h"
#include "engine/ui/layout/rect_transform.h"
#include "game_services/diagnostics/hudfps.h"
#include "gameplay/flow/purlmoor_manager.h"
#include "gameplay/input/dnd.h"
#include "gameplay/input/touch_script.h"
#include "monetisation/game_glue/bvsdk_manager.h"
#include "monetisation/game_glue/ga_event_manager.h"

namespace content {

using namespace engine;
using namespace game;

void BuildMainScene(GameObject& root) {
  GameObject& main = root.AddChild("Main");
  main.AddChild("DataHolder").Add<DataHolder>(TheAuthoredData());
  main.AddChild("GA_init").Add<GA_init>();
  main.AddChild("BVSDKManager").Add<BVSDKManager>();
  main.AddChild("HUDFPS").Add<HUDFPS>();
  AddLocalisation(main);
  // It outlives this scene, and one is enough however often the scene is loaded.
  if (!GameObject::FindComponent<DND>()) main.AddChild("DND").Add<DND>();

  main.AddChild("EventSystem").Add<EventSystem>();
  GameObject& touch = main.AddChild("Touch");
  Canvas::AddToScreen(touch, canvas_order::kBehindWorld);
  AddElement(touch, "TouchScript").Add<TouchScript>();
  GameObject& canvas = main.AddChild("Canvas");
  Canvas::AddToScreen(canvas);
  GameObject& holder = AddElement(canvas, "Panel_holder");
  auto& panels = holder.Add<LoadPanel>();
  panels.underDefPanel = AddElement(holder, "underDefPanel");
  panels.popup_parent = AddElement(holder, "popup_parent");
  panels.top_popupParent = AddElement(holder, "top_popupParent");
  auto& settings = main.AddChild("Settings").Add<SettingController>();
  settings.SetEnabled(false);
  AddAudio(main, settings);

  auto& flow = main.AddChild("PurlmoorManager").Add<PurlmoorManager>();
  flow.loadPanel = panels;
}

}  // namespace content
