/*
 * Builds the rating prompt and two kinds of toast, and reads the store's address that the prompt
 * needs. Both toasts get their look from AddToastLook and differ in height and in the component
 * that drives them. The one that stays for a while is not built here at once: its builder is
 * handed to InGameNotification as a prefab.
 */
#include "content/panels/popups.h"

#include "content/widgets/buttons.h"
#include "content/widgets/labels.h"
#include "content/widgets/motion.h"
#include "content/widgets/surfaces.h"
#include "engine/core/app_state.h"
#include "engine/storage/json_asset.h"
#include "game_services/panels/in_game_notification.h"
#include "game_services/panels/notify.h"
#include "screens/popups/rate_us_script.h"

namespace content {

using namespace engine;
using namespace game;

namespace {

constexpr int kStars = 5;
constexpr float kStarSize = 72;
constexpr float kStarPopSeconds = 0.08f;

StarButton AddStar(GameObject& dialog, int index) {
  // The whole-number division makes the middle star index 2, so the five stand at -148, -74, 0, 74
  // and 148. An even count would sit off centre.
  const Vec2 place{(index - kStars / 2) * (kStarSize + 2), 10};
  GameObject& star = AddElement(dialog, "btn", Area::Centered(place, Vec2(kStarSize)));
  // Staggers the stars from left to right, with delays from 0.08 to 0.4.
  PopIn(star, kStarPopSeconds * (index + 1));
  return {.btn = star.Add<Button>(),
          .on = AddImage(star, "on", Area::Fill(), "ui/star_on").Owner(),
          .off = AddImage(star, "off", Area::Fill(), "ui/star_off").Owner()};
}

Text& AddToastLook(GameObject& root, float y) {
  // Resizes the root itself, so the toast takes up only 420 by 68. The face is inset by 3, which
  // leaves the paper pill behind it showing as a rim.
  RectTransform::Of(root).SetArea(Area::Centered({0, y}, {420, 68}));
  AddImage(root, "Rim", Area::Fill(), "ui/pill", theme::kPaper);
  AddImage(root, "Face", Area::Fill(3), "ui/pill", theme::kInk);
  return AddLabel<RichText>(root, "Message", Area::Fill(26, 8, 26, 8), {26, kWhite});
}

void BuildDelayedToast(GameObject& root) {
  root.Add<NotificationPrefab>().notificationText = AddToastLook(root, 300);
  PopIn(root);
}

}  // namespace

const std::string& StoreAddress() {
  // The type is local, so this function is the one way to the state. The file is read when the
  // state is first made, and the returned reference points into that state.
  struct Store {
    std::string address = JsonAsset::Load("store.json")["address"].AsString();
  };
  return AppState<Store>().address;
}

void BuildRateUs(GameObject& root) {
  auto& prompt = root.Add<RateUsScript>();
  prompt.storeAddress = StoreAddress();
  // The prompt starts with the full rating, so this has to stay within the number of stars added
  // below.
  prompt.initRating = kStars;
  GameObject& dialog = AddDialog(root, {460, 440}, "Rate_Title");
  AddTranslatedLabel(dialog, "Rate_Body", Area::Centered({0, 104}, {380, 84}));
  for (int index = 0; index < kStars; ++index) prompt.stars.push_back(AddStar(dialog, index));
  prompt.rate = AddTextButton(dialog, "rate", Area::Centered({0, -82}, {300, 76}), tone::kGreen,
                              "Rate_Button")
                    .button;
  prompt.later = AddTextButton(dialog, "later", Area::Centered({0, -158}, {220, 56}), tone::kCream,
                               "Common_Later")
                     .button;
}

void BuildNotifyPanel(GameObject& root) {
  root.Add<Notify>().notifyMsg_normaltext = AddToastLook(root, 0);
}

void AddInGameNotification(GameObject& scene) {
  auto& toasts = scene.AddChild("InGameNotification").Add<InGameNotification>();
  toasts.delayTime = 2;
  toasts.notificationPrefab = {"NotificationPrefab", BuildDelayedToast};
}

}  // namespace content
