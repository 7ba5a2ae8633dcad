/*
 * Looks up the key in the LocalizationManager and writes the result to the text on the same
 * object. Enabling subscribes to language changes and disabling unsubscribes.
 */
#include "game_services/localisation/localization_ui_text.h"

#include "engine/scene/game_object.h"
#include "engine/ui/graphics/text.h"
#include "game_services/localisation/localization_manager.h"
#include "game_services/localisation/text_rules.h"

namespace game {

using namespace engine;

void LocalizationUIText::OnEnable() {
  if (auto* manager = LocalizationManager::Existing()) {
    manager->onLanguageChange.Add(*this, &LocalizationUIText::UpdateText);
  }
  // A language change while this was disabled raised no call here, so the text is brought up to
  // date now.
  UpdateText();
}

void LocalizationUIText::OnDisable() {
  if (auto* manager = LocalizationManager::Existing()) manager->onLanguageChange.Remove(*this);
}

void LocalizationUIText::Write(bool fully) {
  const LocalizationManager* manager = LocalizationManager::Existing();
  Text* target = Owner().Get<Text>();
  if (!manager || !target) return;
  const bool isRich = dynamic_cast<RichText*>(target);

  std::string text;
  if (IsValueReplace) {
    if (isRich && IsUpper) return;
    text = manager->GetText(key, TextToReplace);
  } else if (IsReplacementText) {
    if (isRich) return;
    text = ReplaceAll(target->text, TextToReplace, manager->GetText(key));
  } else {
    if (isRich && !fully) return;
    text = manager->GetText(key);
    if (fully && dynamic_cast<TextMesh*>(target)) text = BreakLines(text);
  }
  // Upper-casing comes last, so it also covers an inserted value and the words around a
  // replacement.
  target->text = IsUpper ? ToUpper(text) : text;
}

}  // namespace game
