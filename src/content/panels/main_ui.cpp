/*
 * Builds the UI that outlasts single screens: event system, touch receiver, panel layers, wallet
 * and settings. AddMainUi creates the layers first, then puts the wallet and the settings on the
 * default one, and returns references to what other code has to reach. The place functions at the
 * end are shared, so that the wallet's coin and the settings button are positioned by one
 * definition each.
 */
#include "content/panels/main_ui.h"

#include "content/widgets/buttons.h"
#include "content/widgets/labels.h"
#include "content/widgets/motion.h"
#include "content/widgets/surfaces.h"
#include "engine/ui/events/event_system.h"
#include "engine/ui/layout/canvas.h"
#include "game_services/currency/currency_handler.h"
#include "gameplay/input/touch_script.h"
#include "screens/language/language_panel_loader.h"

namespace content {

using namespace engine;
using game::SettingController;

namespace {

/// The middle of the top bar, from the top of the screen.
constexpr float kBarY = -46;
constexpr float kToggleSize = 56;
/// As a share of the tray's width.
constexpr float kToggleStep = 0.225f;

/// It folds out sideways over the level's name, so that it never covers the spools or a dialog.
GameObject& AddSettingsTray(GameObject& parent, SettingController& settings) {
  // Stretches from the middle of the parent to its right edge, plus 30, with its right end 78 from
  // that edge. On a parent 540 wide the tray is 300 wide. The settings button begins 73 from the
  // edge, so 5 stay free between them.
  const Area area{anchor::kTop, anchor::kTopRight, anchor::kRight, {-78, kBarY}, {30, 76}};
  GameObject& tray = AddTag(parent, "Setting_panel", area);
  // Lets a tap between the toggles land on the tray and not on what lies beneath it.
  tray.Get<Image>()->raycastTarget = true;
  PopIn(tray);

  // Spreads four slots evenly about the middle: indices 0 to 3 give shares of 0.1625, 0.3875,
  // 0.6125 and 0.8375.
  const auto slot = [](int index) {
    return Area::At({0.5f + (index - 1.5f) * kToggleStep, 0.5f}, {0, 2}, Vec2(kToggleSize));
  };
  using Kind = SettingController::buttonName;
  // The kind's number doubles as its slot, so the three kinds have to keep the values 0 to 2: slot
  // 3 belongs to the language button.
  const auto addToggle = [&](Kind kind, const char* name, const char* icon) -> Button& {
    const Toggle toggle = AddToggle(tray, name, slot(static_cast<int>(kind)), icon);
    settings.BtnImage.push_back({kind, toggle.on, toggle.off});
    return toggle.button;
  };
  settings.sfxBtn = addToggle(Kind::SFX, "sfxBtn", "sound");
  settings.musicBtn = addToggle(Kind::MUSIC, "musicBtn", "music");
  settings.hapticBtn = addToggle(Kind::HAPTIC, "hapticBtn", "haptic");
  tray.Add<game::LanguagePanelLoader>().languagePanelLoadBtn =
      AddIconButton(tray, "languagePanelLoadBtn", slot(3), tone::kBlue, "globe");
  tray.SetActive(false);
  return tray;
}

SettingController& AddSettings(GameObject& defaultPanel) {
  GameObject& object = AddElement(defaultPanel, "Settings");
  auto& settings = object.Add<SettingController>();
  settings.Setting_panel = AddSettingsTray(object, settings);

  GameObject& button = AddElement(object, "Setting_btn", SettingsButtonArea());
  settings.Setting_btn = button.Add<Button>();
  // Two faces lie on one button. The closing face starts hidden, to match the tray, which starts
  // inactive.
  settings.Setting_on = AddRoundFace(button, "Setting_on", Area::Fill(), tone::kCream, "settings");
  settings.Setting_off = AddRoundFace(button, "Setting_off", Area::Fill(), tone::kRose, "close");
  settings.Setting_off->SetActive(false);
  return settings;
}

}  // namespace

MainUi AddMainUi(GameObject& parent) {
  parent.AddChild("EventSystem").Add<EventSystem>();

  GameObject& touchPanel = parent.AddChild("TouchPanel");
  Canvas::AddToScreen(touchPanel, canvas_order::kBehindWorld);
  touchPanel.Add<game::TouchScript>();

  GameObject& canvas = parent.AddChild("Canvas");
  Canvas::AddToScreen(canvas);
  GameObject& holder = AddElement(canvas, "Panel_holder");
  auto& loadPanel = holder.Add<game::LoadPanel>();
  loadPanel.underDefPanel = AddElement(holder, "underDefPanel");
  // The wallet and the settings lie beneath the screens, so that a dialog dims them too. The
  // screens beneath a dialog keep clear of them.
  GameObject& defaultPanel = AddElement(holder, "defaultPanel");
  // Added after defaultPanel because the order of the siblings decides what lies on top.
  loadPanel.popup_parent = AddElement(holder, "popup_parent");
  loadPanel.top_popupParent = AddElement(holder, "top_popupParent");
  AddElement(canvas, "InGameNotificationParent");

  parent.AddChild("CurrencyHandler").Add<game::CurrencyHandler>().CurrencyText =
      AddWalletDisplay(defaultPanel);
  // AddSettings runs while the result is put together, so the settings join defaultPanel after the
  // wallet.
  return {loadPanel, defaultPanel, AddSettings(defaultPanel), canvas};
}

Text& AddWalletDisplay(GameObject& parent) {
  GameObject& tag = AddTag(parent, "Wallet", Area::At(anchor::kTopLeft, {90, kBarY}, {130, 44}));
  // The coin goes on the parent after the tag, so it overlaps the tag's left end. It reaches to x
  // = 64, and the balance, inset by 40 in a tag that starts at 25, begins at 65.
  AddCoin(parent, WalletCoinArea());
  RichText& balance = AddLabel<RichText>(tag, "CurrencyText", Area::Fill(40, 6, 12, 8));
  balance.wrap = false;
  return balance;
}

// The level complete screen aims its coin flight here too, so a change moves both the coin and the
// flight's target.
Area WalletCoinArea() { return Area::At(anchor::kTopLeft, {38, kBarY}, {52, 52}); }

Area SettingsButtonArea() { return Area::At(anchor::kTopRight, {-44, kBarY}, {58, 58}); }

}  // namespace content
