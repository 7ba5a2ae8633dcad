/*
 * Builds the screen shown while the game loads, with its offline notice, as a tree of objects. The
 * builders create the widgets and store them in the fields of the LoadScene and NoInternetPanel
 * components, which can then reach them without searching by name.
 */
#include "content/panels/boot_panels.h"

#include "content/services/localisation.h"
#include "content/widgets/buttons.h"
#include "content/widgets/labels.h"
#include "content/widgets/motion.h"
#include "content/widgets/surfaces.h"
#include "engine/ui/events/event_system.h"
#include "engine/ui/layout/canvas.h"
#include "game_services/common/constants.h"
#include "screens/boot/load_scene.h"
#include "screens/boot/no_internet_panel.h"

namespace content {

using namespace engine;

void AddLoadingScreen(GameObject& scene) {
  scene.AddChild("EventSystem").Add<EventSystem>();
  AddLocalisation(scene);
  GameObject& root = scene.AddChild("LoadingScreen");
  Canvas::AddToScreen(root);
  AddBootBackdrop(root);
  // Ball, bar and percentage form a column below the middle: they span 2 to -82, -96 to -124 and
  // -134 to -170, so a change in one size can close a gap.
  Spin(AddImage(root, "Ball", Area::Centered({0, -40}, {84, 84}), "ui/yarn_ball").Owner(), 240);

  auto& screen = root.Add<game::LoadScene>();
  screen.fillImage = AddProgressBar(root, "Progress", Area::Centered({0, -110}, {340, 28}));
  screen.fillImage->fillAmount = 0;
  screen.loding = AddLabel(root, "loding", Area::Centered({0, -152}, {200, 36}), {}, "0 %");

  screen.noInternetCheckPanel = root.AddChild(game::Generic::Constants::Panel_noInternet);
  BuildNoInternetPanel(*screen.noInternetCheckPanel);
  // Filled first and then switched off, so the notice starts hidden.
  screen.noInternetCheckPanel->SetActive(false);
}

void AddBootBackdrop(GameObject& root) {
  AddScreenBackdrop(root);
  AddImage(root, "Logo", Area::Centered({0, 385}, {340, 114}), "ui/logo");
}

// Works on an object that the caller has made, and leaves it to the caller whether it shows. The
// component sits on that root, while the button it needs lies inside the dialog.
void BuildNoInternetPanel(GameObject& root) {
  GameObject& dialog = AddDialog(root, {480, 470}, "Offline_Title");
  AddImage(dialog, "Cloud", Area::At(anchor::kTop, {0, -145}, {200, 160}), "ui/offline");
  AddTranslatedLabel(dialog, "Offline_Body", Area::At(anchor::kTop, {0, -280}, {400, 96}));
  root.Add<game::NoInternetPanel>().GotItBtn =
      AddTextButton(dialog, "GotItBtn", Area::At(anchor::kBottom, {0, 80}, {300, 76}), tone::kGreen,
                    "Offline_Retry")
          .button;
}

}  // namespace content
