/*
 * Assembles the play scene and wires its parts together. Nearly everything hangs from the object
 * that AddGatedMainObject returns, so it waits for as long as that object is inactive. The SDK
 * objects go in ahead of the UI, the audio and the flow manager, and the panels that AddMainUi
 * returns are then handed on to the last two.
 */
#include "content/scenes/main_scene.h"

#include "content/data/authored_data.h"
#include "content/panels/debug_tools.h"
#include "content/panels/main_ui.h"
#include "content/panels/popups.h"
#include "content/scenes/sdk_objects.h"
#include "content/services/audio.h"
#include "content/services/localisation.h"
#include "game_services/display/hud_fps.h"
#include "gameplay/flow/purlmoor_manager.h"
#include "gameplay/input/dnd.h"
#include "monetisation/crosspromo/square/tenvora_cross_promo.h"

namespace content {

using namespace engine;
using namespace game;

namespace {

// The manager's placement list and the widget's promoParent name the same object, which is also
// the widget's own parent.
void AddCrossPromoWidget(GameObject& main) {
  GameObject& holder = main.AddChild("TenvoraCrossPromoManager");
  GameObject& parent = holder.AddChild("PromoParent");
  holder.Add<TenvoraCrossPromoManager>().CrossPromoPlacements = {parent};
  parent.AddChild("TenvoraCrossPromo").Add<TenvoraCrossPromo>().promoParent = parent;
}

}  // namespace

void BuildMainScene(GameObject& root) {
  GameObject& main = AddGatedMainObject(root);
  main.AddChild("DataHolder").Add<DataHolder>(TheAuthoredData());
  AddSdkObjects(main);
  main.AddChild("HUDFPS").Add<HUDFPS>();
  AddLocalisation(main);
  // It outlives this scene, and one is enough however often the scene is loaded.
  if (!GameObject::FindComponent<DND>()) main.AddChild("DND").Add<DND>();

  const MainUi ui = AddMainUi(main);
  AddAudio(main, ui.settings);
  AddInGameNotification(main);
  AddDebugPanel(main);
  AddCrossPromoWidget(main);

  auto& flow = main.AddChild("PurlmoorManager").Add<PurlmoorManager>();
  flow.loadPanel = ui.loadPanel;
  flow.defaultPanel = ui.defaultPanel;
}

}  // namespace content
