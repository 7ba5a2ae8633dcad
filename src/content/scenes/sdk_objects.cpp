#include "content/scenes/sdk_objects.h"

#include "content/widgets/surfaces.h"
#include "engine/ui/layout/canvas.h"
#include "monetisation/game_glue/bvsdk_consent.h"
#include "monetisation/game_glue/bvsdk_manager.h"
#include "monetisation/game_glue/fb_init.h"
#include "monetisation/game_glue/ga_event_manager.h"
#include "screens/reminders/notification_content_data.h"

namespace content {

using namespace engine;
using namespace game;

namespace {

/// Takes away what stood behind the privacy popup, as soon as the main object has more to show.
class CurtainRaiser : public Component {
 public:
  explicit CurtainRaiser(GameObject& curtain) : curtain_(curtain) {}

 private:
  void OnWake() override { curtain_->Destroy(); }

  Handle<GameObject> curtain_;
};

NotificationContentData::NotificationDataJson Reminder(std::string title, std::string data) {
  return {.title = std::move(title),
          .smallIcon = "icon_small",
          .largeIcon = "icon_large",
          .data = std::move(data)};
}

GameObject& AddReminders(GameObject& main) {
  GameObject& object = main.AddChild("LocalNotifications");
  object.SetActive(false);
  auto& manager = object.Add<Packages::LocalNotification::MobileNotificationManager>();
  auto& content = object.Add<NotificationContentData>();
  content.mobileNotificationManager = manager;
  content.notificationDatas = {
      Reminder("Brrr!", "cold"),
      Reminder("What a tangle!", "tangle"),
      Reminder("Puzzle time", "puzzle"),
      Reminder("Sharp as a needle", "needle"),
  };
  return object;
}

}  // namespace

GameObject& AddGatedMainObject(GameObject& scene) {
  GameObject& curtain = scene.AddChild("Curtain");
  Canvas::AddToScreen(curtain);
  AddScreenBackdrop(curtain);
  AddImage(curtain, "Logo", Area::Centered({0, 385}, {340, 114}), "ui/logo");

  auto& gate = scene.AddChild("BVSDKConsent").Add<BVSDKConsent>();
  GameObject& main = scene.AddChild("Main");
  main.SetActive(false);
  main.Add<CurtainRaiser>(curtain);
  gate.mainObject = main;
  return main;
}

void AddSdkObjects(GameObject& main) {
  main.AddChild("GA_init").Add<GA_init>();
  main.AddChild("FBInit").Add<FBInit>();
  auto& manager = main.AddChild("BVSDKManager").Add<BVSDKManager>();
  manager.InterstitialDisplayLevel_Default = {0, 0, 0, 0, 1};
  manager.InterstitialDisplayLevel_Default_Challenge = {0, 0, 1, 0, 1};
  manager.loacl_push_notification_obj = AddReminders(main);
}

}  // namespace content
