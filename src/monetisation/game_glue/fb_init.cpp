/*
 * Tells the social SDK on waking that the app is active, initialising it first if that hasn't been
 * done yet.
 */
#include "monetisation/game_glue/fb_init.h"

#include "engine/core/debug.h"
#include "platform/analytics/social_network.h"
#include "platform/platform.h"

namespace game {

void FBInit::OnWake() {
  auto& social = platform::Get<platform::SocialNetwork>();
  if (social.IsInitialized()) return social.ActivateApp();
  social.Initialize(*this, [&social] {
    // Asked again because the callback has to handle a failed initialisation too.
    if (social.IsInitialized()) {
      social.ActivateApp();
    } else {
      engine::Debug::Log("Failed to initialize the social SDK");
    }
  });
}

}  // namespace game
