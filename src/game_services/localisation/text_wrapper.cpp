/*
 * Corrects the text each time the component is enabled and shows the result, preferring a plain
 * text to a mesh; the field keeps the original, so correction never builds on itself.
 */
#include "game_services/localisation/text_wrapper.h"

#include "engine/core/debug.h"
#include "engine/scene/game_object.h"
#include "engine/ui/graphics/text.h"
#include "game_services/localisation/hindi_corrector.h"

namespace game {

using namespace engine;

void TextWrapper::OnEnable() {
  const std::string corrected = HindiCorrector::Correct(text);
  Text* target = Owner().Get<PlainText>();
  if (!target) target = Owner().Get<TextMesh>();
  if (target) target->text = corrected;
  Debug::Log("original : " + text + "converted : " + corrected);
}

}  // namespace game
