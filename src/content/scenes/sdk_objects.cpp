#include "content/scenes/sdk_objects.h"

#include "content/panels/boot_panels.h"
#include "engine/ui/layout/canvas.h"
#include "gameplay/control/game_manager.h"
#include "monetisation/game_glue/bvsdk_consent.h"
#include "monetisation/game_glue/bvsdk_manager.h"
#include "monetisation/game_glue/fb_init.h"
#include "monetisation/game_glue/ga_event_manager.h"
#include "screens/reminders/notification_content_data.h"

namespace content {

using namespace engine;
using namespace game;

namespace {

constexpr int kCurtainOrder = canvas_order::kModal - 2;

/// Takes away what stood behind the privacy popup once the main object has more to show. Play opens
/// its HUD at once and deals its level a moment later; until the level is there, the curtain stays
/// over both, so that no frame shows the HUD without its level's name and spools. Late, so that the
/// main object's start hooks have chosen what it shows. Once it is raised, the game is open.
class CurtainRaiser : public Component {
 public:
  explicit CurtainRaiser(GameObject& curtain) : curtain_(curtain) {}

 private:
  void OnLateUpdate() override {
    const GameManager* play = GameObject::FindComponent<GameManager>();
    if (play && !play->CurrentLevel()) return;
    if (curtain_) curtain_->Destroy();
    SetEnabled(false);
    BVSDKConsent::ReportGameOpen();
  }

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
  // Over the main object's screens as they open, and beneath the popup.
  Canvas::AddToScreen(curtain, kCurtainOrder);
  AddBootBackdrop(curtain);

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
