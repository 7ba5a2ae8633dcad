/*
 * Two ways to show a text bit by bit: TypeText rewrites it with ever longer beginnings, while
 * RevelEffect leaves it whole and raises the number of visible characters.
 */
#include "game_services/effects/type_effect.h"

#include "engine/scene/game_object.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/type/unicode.h"

namespace game {

using namespace engine;

namespace {

constexpr float kTypeStepSeconds = 0.03f;
constexpr float kRevealStepSeconds = 0.05f;
constexpr float kRevealHoldSeconds = 1;

}  // namespace

void TypeEffect::StartShowingText() {
  // Half-typed, the text on show is not the whole text.
  const bool isHalfTyped = Routines::IsRunning(typing_) && ToUtf8(charA).starts_with(m_text->text);
  StopRoutine(typing_);
  // With "He" of "Hello" on show, charA keeps "Hello". A text set from elsewhere, such as "Bye",
  // replaces it.
  if (!isHalfTyped) charA = ToUtf32(m_text->text);
  typing_ = StartRoutine(TypeText());
}

Routine TypeEffect::RevelEffect() {
  for (int shown = 0;; ++shown) {
    m_text->maxVisibleCharacters = shown;
    if (shown >= m_text->CharacterCount()) {
      co_await Seconds(kRevealHoldSeconds);
      // The loop's increment brings this back to 0.
      shown = -1;
    }
    co_await Seconds(kRevealStepSeconds);
  }
}

void TypeEffect::OnWake() { m_text = Owner().Get<RichText>(); }

Routine TypeEffect::TypeText() {
  for (std::size_t count = 1; count <= charA.size(); ++count) {
    // Cut by code points, so no UTF-8 character is split.
    m_text->text = ToUtf8(charA.substr(0, count));
    co_await Seconds(kTypeStepSeconds);
  }
  co_await Seconds(kRevealStepSeconds);
}

}  // namespace game
