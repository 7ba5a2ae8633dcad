#include "desktop/phone.h"

#include "desktop/ads/mediation_stand_in.h"
#include "desktop/analytics/attribution_stand_in.h"
#include "desktop/analytics/firebase_stand_ins.h"
#include "desktop/analytics/play_analytics_stand_in.h"
#include "desktop/analytics/social_network_stand_in.h"
#include "desktop/android/containers.h"
#include "desktop/android/system_classes.h"
#include "desktop/device/device_stand_ins.h"
#include "desktop/privacy/advertising_id_stand_ins.h"
#include "desktop/privacy/privacy_popup.h"
#include "desktop/webview/web_view_stand_ins.h"
#include "engine/core/app.h"
#include "platform/platform.h"

namespace desktop {

Phone::Phone(DeviceProfile profile, Mode mode)
    : handset_(std::make_shared<Handset>(std::move(profile), mode)) {
  // Provided first, and sharing the whole handset, so that it outlives every stand-in.
  platform::Provide(std::shared_ptr<platform::JavaRuntime>(handset_, &handset_->java));
  // The platform thread is joined as the app stops. Phone's destructor may stop it again, which
  // does no harm because Stop joins only a joinable thread.
  engine::App::Stopping().Add(engine::App::Owner(),
                              [&thread = handset_->thread] { thread.Stop(); });

  InstallDevice(*handset_);
  InstallNotifications(*handset_);
  InstallContainers(*handset_);
  InstallSystemClasses(*handset_);
  InstallAdvertisingId(*handset_);
  InstallPrivacyPopup(*handset_);
  InstallFirebase(*handset_);
  InstallPlayAnalytics(*handset_);
  InstallAttribution(*handset_);
  InstallSocialNetwork(*handset_);
  InstallMediation(*handset_);
  InstallWebViews(*handset_);
}

Phone::~Phone() { Stop(); }

void Phone::SetNetwork(platform::NetworkReachability network) {
  // Works on a copy and sets it back whole, so every field but the network keeps its value.
  DeviceProfile profile = Profile();
  profile.network = network;
  SetProfile(std::move(profile));
}

void Phone::DeliverPush(std::string messageJson) {
  DeliverPushMessage(*handset_, std::move(messageJson));
}

void Phone::RenewPushToken(std::string token) { DeliverPushToken(*handset_, std::move(token)); }

}  // namespace desktop
