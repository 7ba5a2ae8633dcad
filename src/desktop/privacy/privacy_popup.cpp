/*
 * Shows a modal dialog with the terms and the privacy policy, and tells the app once the player
 * accepts. A Java call carries the texts to the main thread, which opens the popup unless one is
 * there already. Accepting sends the message by way of the platform thread and destroys the popup.
 * If so configured, the game's time stands still in between.
 */
#include "desktop/privacy/privacy_popup.h"

#include "engine/core/app.h"
#include "engine/core/main_thread.h"
#include "engine/core/time.h"
#include "engine/tween/tween.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/layout/rect_transform.h"
#include "engine/ui/overlay/modal_layer.h"
#include "platform/device/url_opener.h"
#include "platform/java/messages.h"
#include "platform/platform.h"

namespace desktop {
namespace {

using namespace engine;

constexpr char kScreenName[] = "PrivacyPopup";
constexpr char kProxyObject[] = "core_default_pp_tos_view";

constexpr Color kInk = Color::Rgb(0x4A3040);
constexpr Color kTitleEdge = Color::Rgb(0x9E2B3A);
constexpr Color kAcceptEdge = Color::Rgb(0x27733A);
constexpr float kDimming = 0.25f;
constexpr float kSmallestText = 14;
constexpr float kNudgeSeconds = 0.4f;

// Filled by position from the arguments of the show call. All members are strings, so a changed
// order would still compile and put words in the wrong place.
struct Content {
  std::string title;
  std::string description;
  std::string tosButton;
  std::string ppButton;
  std::string acknowledgeButton;
  std::string tosUrl;
  std::string ppUrl;
  std::string cancelMessage;
};

Image& AddPicture(GameObject& parent, std::string name, const Area& area,
                  const std::string& sprite) {
  Image& image = AddElement(parent, std::move(name), area).Add<Image>();
  image.sprite = Sprite::Load(sprite);
  return image;
}

/// In ink, or in white when it has an edge.
void AddWords(GameObject& parent, const Area& area, const std::string& words, float size,
              std::optional<Color> edge = std::nullopt) {
  auto& label = AddElement(parent, "Label", area).Add<PlainText>();
  label.text = words;
  label.fontSize = size;
  label.minFontSize = kSmallestText;
  label.color = edge ? kWhite : kInk;
  // Words without an edge are done here; the rest get an outline and a shadow in the same colour.
  if (!edge) return;
  label.outlineWidth = 2.5f;
  label.outlineColor = label.shadowColor = *edge;
  label.shadowOffset = {0, -2};
}

class PrivacyPopup : public Component {
 public:
  PrivacyPopup(Content content, bool pausesGame, PlatformThread& thread)
      : content_(std::move(content)), pausesGame_(pausesGame), thread_(thread) {}

 private:
  void OnWake() override {
    if (pausesGame_) {
      // The old scale is kept rather than taken to be 1: a game running at 0.5 goes on at 0.5
      // after the popup.
      resumeScale_ = Time::Scale();
      Time::SetScale(0);
    }
    AddSurround();
    AddDialog();
  }

  void OnDisable() override {
    if (pausesGame_) Time::SetScale(resumeScale_);
  }

  /// A tap beside the dialog is an attempt to leave without accepting.
  void AddSurround() {
    struct Surround : Image, IPointerClickHandler {
      void OnPointerClick(const PointerEventData&) override { clicked(); }
      Action clicked;
    };
    auto& surround = AddElement(Owner(), "Surround").Add<Surround>();
    surround.color = kInk.WithAlpha(kDimming);
    surround.clicked = [this] { Refuse(); };

    // The tag is 64 high around -330, so its top is at -298. The dialog ends at -270, which leaves
    // 28 between them. It is built now but hidden until the first refusal.
    refusal_ =
        AddPicture(Owner(), "Refusal", Area::Centered({0, -330}, {480, 64}), "ui/tag").Owner();
    AddWords(*refusal_, Area::Fill(24, 8, 24, 8), content_.cancelMessage, 18);
    refusal_->SetActive(false);
  }

  void AddDialog() {
    Image& panel = AddPicture(Owner(), "Dialog", Area::Centered({0, 0}, {460, 540}), "ui/panel");
    // The dialog takes touches itself, so that a tap between its buttons doesn't count as a
    // refusal.
    panel.raycastTarget = true;
    GameObject& dialog = panel.Owner();

    const Area ribbonArea = Area::At(anchor::kTop, {0, -12}, {430, 84});
    GameObject& ribbon = AddPicture(dialog, "Ribbon", ribbonArea, "ui/ribbon").Owner();
    RectTransform::Of(ribbon).crossesEdge = true;
    AddWords(ribbon, Area::Fill(46, 14, 46, 30), content_.title, 30, kTitleEdge);
    AddPicture(dialog, "Yarn", Area::Centered({0, 174}, {84, 84}), "ui/yarn_ball");
    AddWords(dialog, Area::Centered({0, 72}, {380, 104}), content_.description, 22);
    // The two links are 58 high and their centres are 68 apart, which leaves a gap of 10.
    AddLink(dialog, "termsOfService", -20, content_.tosButton, content_.tosUrl);
    AddLink(dialog, "privacyPolicy", -88, content_.ppButton, content_.ppUrl);

    GameObject& accept =
        AddPicture(dialog, "accept", Area::Centered({0, -188}, {380, 88}), "ui/button_green")
            .Owner();
    AddWords(accept, Area::Fill(26, 14, 26, 24), content_.acknowledgeButton, 29, kAcceptEdge);
    accept.Add<Button>().onClick.Add(*this, &PrivacyPopup::Accept);
  }

  void AddLink(GameObject& dialog, std::string name, float y, const std::string& words,
               const std::string& url) {
    GameObject& link =
        AddPicture(dialog, std::move(name), Area::Centered({0, y}, {300, 58}), "ui/button_cream")
            .Owner();
    AddWords(link, Area::Fill(20, 9, 20, 15), words, 20);
    // Opening a link leaves the popup as it is, so the player still has to accept. The handler has
    // its own copy of the address.
    link.Add<Button>().onClick.Add(*this,
                                   [url] { platform::Get<platform::UrlOpener>().Open(url); });
  }

  // May run again while the last nudge is still moving. That tween is cancelled and the scale set
  // back to 1 first, or quick taps would each start from a tag that is already enlarged.
  void Refuse() {
    Tween::Cancel(*refusal_);
    refusal_->SetActive(true);
    refusal_->SetLocalScale(Vec3(1));
    // With the game paused the time scale is 0, and a tween that followed it would never move.
    Tween::PunchScale(*refusal_, Vec3(1.08f), kNudgeSeconds).IgnoreTimeScale();
  }

  void Accept() {
    // The job captures nothing of the popup, so it may run after the popup has been destroyed.
    thread_.Post([] { platform::SendMessage(kProxyObject, "NativePopupClosed"); });
    Owner().Destroy();
  }

  const Content content_;
  const bool pausesGame_;
  // Belongs to the handset, which has to outlive the popup.
  PlatformThread& thread_;
  float resumeScale_ = 1;
  Handle<GameObject> refusal_;
};

}  // namespace

void InstallPrivacyPopup(Handset& handset) {
  // Shared by the two Java methods and atomic, as one writes it during its call and the other's
  // work reads it on the main thread. The popup copies the value when it opens, so a later change
  // affects only the next one.
  const auto pausesGame = std::make_shared<std::atomic<bool>>(false);
  // Runs on the main thread only. Looking for a popup and opening one therefore can't interleave
  // with another request.
  const auto show = [&handset, pausesGame](const Content& content) {
    // Whoever asks while it is open is answered by the same acceptance.
    if (GameObject::FindComponent<PrivacyPopup>()) return;
    ModalLayer::Open(kScreenName).Add<PrivacyPopup>(content, *pausesGame, handset.thread);
  };
  using Text = const std::string&;
  handset.java.Define("com.tenvora.privacy.PrivacyPopup")
      .Method("ConfigureTosAndPrivacyPolicyPopup",
              [pausesGame](bool pause) { *pausesGame = pause; })
      .Method("ShowTosAndPrivacyPolicyPopup", [show](Text title, Text description, Text tosButton,
                                                     Text ppButton, Text acknowledgeButton,
                                                     Text tosUrl, Text ppUrl, Text cancelMessage) {
        // Copies the strings, so the work for the main thread doesn't depend on references that
        // belong to this call.
        const Content content{title,  description, tosButton,    ppButton, acknowledgeButton,
                              tosUrl, ppUrl,       cancelMessage};
        MainThread::Run(App::Owner(), [show, content] { show(content); });
      });
}

}  // namespace desktop
