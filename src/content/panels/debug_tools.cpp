/*
 * Builds two developer tools, each on its own canvas above the ordinary screens: one to jump to a
 * level, one to load a level. Both are forms put together from the same helpers for title, number
 * fields and button. The builders hand the widgets to DebugPanel and LoadLevelByID, and keep the
 * forms switched off until they are opened.
 */
#include "content/panels/debug_tools.h"

#include "content/widgets/buttons.h"
#include "content/widgets/labels.h"
#include "content/widgets/surfaces.h"
#include "engine/ui/layout/canvas.h"
#include "screens/debug/debug_panel.h"
#include "screens/debug/hotspot.h"
#include "screens/debug/load_level_by_id.h"

// Only developers see these, so their texts are not translated.
namespace content {

using namespace engine;
using namespace game;

namespace {

constexpr int kAboveScreens = canvas_order::kScreen + 100;
constexpr Vec2 kOpenerSize{56, 56};

GameObject& AddCanvas(GameObject& parent, std::string name) {
  return Canvas::AddToScreen(parent.AddChild(std::move(name)), kAboveScreens).Owner();
}

// The dialog gets an empty title key, and the plain text is written into its label afterwards.
// This happens before the form has fields, whose own texts GetInChildren could otherwise find.
GameObject& AddForm(GameObject& parent, float height, std::string title) {
  GameObject& dialog = AddDialog(parent, {420, height}, "");
  dialog.GetInChildren<Text>()->text = std::move(title);
  return dialog;
}

/// Rows count from the top of the dialog.
Area Row(int row) { return Area::At(anchor::kTop, {0, -106.0f - 70 * row}, {330, 56}); }

// Row 0 is centred 106 below the top, row 1 at 176 and row 2 at 246. At 56 high, that leaves 14
// between rows.
InputField& AddNumberField(GameObject& dialog, std::string name, int row, std::string hint) {
  InputField& field = AddInputField(dialog, std::move(name), Row(row), std::move(hint));
  field.integersOnly = true;
  return field;
}

Button& AddGoButton(GameObject& dialog, std::string name) {
  const TextButton go = AddTextButton(
      dialog, std::move(name), Area::At(anchor::kBottom, {0, 72}, {240, 72}), tone::kGreen, "");
  // Set directly for the same reason as a form's title: the last argument above is a translation
  // key.
  go.label.text = "Go";
  return go.button;
}

}  // namespace

void AddDebugPanel(GameObject& scene) {
  GameObject& canvas = AddCanvas(scene, "DebugPanel");
  auto& panel = canvas.Add<DebugPanel>();
  auto& hotspot =
      AddElement(canvas, "Hotspot", Area::At(anchor::kTopLeft, {16, -16}, {32, 32})).Add<Hotspot>();
  hotspot.onPress.Add(panel, &DebugPanel::OnPointerDownTrigger);
  hotspot.onRelease.Add(panel, &DebugPanel::OnPointerUpTrigger);
  panel.debug_btn = AddIconButton(
      canvas, "debug_btn", Area::At(anchor::kLeft, {34, 250}, kOpenerSize), tone::kPlum, "wand");
  // The opener starts hidden. The hotspot stays active and passes its presses and releases to the
  // panel.
  panel.debug_btn->Owner().SetActive(false);

  panel.debugpanel = AddElement(canvas, "debugpanel");
  panel.debugpanel->SetActive(false);
  // Three rows end 274 below the top and the button begins at 302. Another row needs 70 more
  // height, which is also the difference from the two-row form of the level popup.
  GameObject& dialog = AddForm(*panel.debugpanel, 410, "Jump to level");
  panel.input_stage = AddNumberField(dialog, "input_stage", 1, "Stage, from 0");
  panel.input_subStage = AddNumberField(dialog, "input_subStage", 2, "Level, from 0");
  panel.dropdown = AddDropdown(dialog, "dropdown", Row(0), {"Classic", "Challenge"});
  panel.setValue_btn = AddGoButton(dialog, "setValue_btn");
  panel.close_btn = AddCloseButton(dialog, "close_btn");
}

// Returns the canvas switched off, so the caller must activate it before even its opening button
// can show.
GameObject& AddLevelPopup(GameObject& classicPlay) {
  GameObject& canvas = AddCanvas(classicPlay, "LoadLevelByID");
  canvas.SetActive(false);
  auto& loader = canvas.Add<LoadLevelByID>();
  // Sits 64 below the debug panel's opener, which at 56 high leaves 8 between the two.
  loader.debugBtn = AddIconButton(
      canvas, "debugBtn", Area::At(anchor::kLeft, {34, 186}, kOpenerSize), tone::kPlum, "right");

  GameObject& popup = AddElement(canvas, "debugPopup");
  popup.SetActive(false);
  GameObject& dialog = AddForm(popup, 340, "Load level");
  loader.debugPopup = popup;
  // The hints here count from 1, those in the debug panel from 0, so the two forms take different
  // numbers for the same level.
  loader.stage = AddNumberField(dialog, "stage", 0, "Stage, from 1");
  loader.level = AddNumberField(dialog, "level", 1, "Level, from 1");
  loader.load = AddGoButton(dialog, "load");
  // The lambdas refer to the popup object itself, not to a local copy, so they must not run once
  // it is destroyed.
  loader.debugBtn->onClick.Add(popup, [&popup] { popup.SetActive(true); });
  AddCloseButton(dialog, "close_btn").onClick.Add(popup, [&popup] { popup.SetActive(false); });
  return canvas;
}

}  // namespace content
