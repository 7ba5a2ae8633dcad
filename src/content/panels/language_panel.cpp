/*
 * Builds the language dialog: a grid with one choice for each entry of kShippedLanguages, and a
 * close button. Each choice carries two complete looks in the same place, and
 * LanguageSelectionButton holds both so that it can switch between them.
 */
#include "content/panels/language_panel.h"

#include "content/widgets/buttons.h"
#include "content/widgets/surfaces.h"
#include "engine/ui/layout/grid_layout.h"
#include "game_services/localisation/translation_table.h"
#include "screens/language/language_panel.h"

namespace content {

using namespace engine;
using namespace game;

namespace {

constexpr Vec2 kButtonSize{204, 68};

LanguageSelectionButton& AddLanguage(GameObject& list, std::string_view name) {
  const Area area = Area::Centered({0, 0}, kButtonSize);
  GameObject& object = AddElement(list, "btn", area);
  // The lozenge is made with an empty key and then given the language's name directly, so the name
  // reads the same in whatever language the game is set to.
  const auto addLook = [&](const char* look, const Tone& tone) -> GameObject& {
    const Lozenge lozenge = AddLozenge(object, look, area, tone, "");
    lozenge.label.text = name;
    return lozenge.face;
  };
  auto& choice = object.Add<LanguageSelectionButton>();
  choice.languageName = name;
  choice.btn = object.Add<Button>();
  choice.activeObj = addLook("activeObj", tone::kGreen);
  choice.inActiveObj = addLook("inActiveObj", tone::kCream);
  return choice;
}

}  // namespace

void BuildLanguagePanel(GameObject& root) {
  auto& panel = root.Add<LanguagePanel>();
  GameObject& dialog = AddDialog(root, {484, 510}, "Common_Language");
  GameObject& list = AddElement(dialog, "Languages", Area::Fill(24, 76, 24, 30));
  auto& grid = list.Add<GridLayout>();
  // Two columns need 2 * 204 + 14 = 422, which fits the 436 that the dialog's width of 484 leaves
  // between insets of 24.
  grid.columns = 2;
  grid.cellSize = kButtonSize;
  grid.spacing = {14, 14};
  for (const ShippedLanguage& language : kShippedLanguages) {
    panel.selectionButtons.push_back(AddLanguage(list, language.name));
  }
  panel.closeBtn = AddCloseButton(dialog, "closeBtn");
}

}  // namespace content
