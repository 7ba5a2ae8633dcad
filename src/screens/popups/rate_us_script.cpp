/*
 * Wires the stars and the two buttons, then lights the initial rating. Pressing a star changes
 * which stars are lit and nothing else; the count is not passed on to the store. Both buttons hand
 * their work to the click effect as a callback, and both end in Dismiss.
 */
#include "screens/popups/rate_us_script.h"

#include "engine/core/debug.h"
#include "engine/storage/prefs.h"
#include "game_services/audio/audio_manager.h"
#include "game_services/common/constants.h"
#include "game_services/panels/effects_util.h"
#include "platform/device/url_opener.h"
#include "platform/platform.h"

namespace game {

using namespace engine;

namespace {

// Begins with a slash, because it is appended directly to `storeAddress`.
constexpr char kStorePage[] = "/store/apps/details?id=com.kelvane.purlmoor";

}  // namespace

void RateUsScript::Init() {
  for (int index = 0; index < std::ssize(stars); ++index) {
    stars[index].indexToPass = index;
    // Cleared first, so that another Init does not stack a second handler on a star.
    stars[index].btn->onClick.Clear();
    stars[index].btn->onClick.Add(*this, [this, index] { EnableAndDisableStar(index); });
  }
  rate->onClick.Add(*this, &RateUsScript::ReviewGame);
  later->onClick.Add(*this, &RateUsScript::LaterClicked);
  // `initRating` counts from one and the index from zero: 3 lights stars 0, 1 and 2, and 0 becomes
  // -1, which lights none.
  EnableAndDisableStar(initRating - 1);
}

void RateUsScript::EnableAndDisableStar(int index) {
  Debug::Log("index" + std::to_string(index));
  for (const StarButton& star : stars) {
    star.on->SetActive(star.indexToPass <= index);
    star.off->SetActive(star.indexToPass > index);
  }
}

void RateUsScript::ReviewGame() {
  const auto review = [this] {
    platform::Get<platform::UrlOpener>().Open(storeAddress + kStorePage);
    Prefs::SetInt(Generic::Constants::PLAYERPREFS_RateClick, 0);
    Dismiss();
  };
  EffectsUtil::ButtonClickEffect(rate->Owner(), review, EffectsUtil::kClickSeconds);
}

void RateUsScript::LaterClicked() {
  EffectsUtil::ButtonClickEffect(later->Owner(), [this] { Dismiss(); }, EffectsUtil::kClickSeconds);
}

void RateUsScript::Dismiss() {
  Close();
  AudioManager::Instance().OnButton_Play();
}

}  // namespace game
