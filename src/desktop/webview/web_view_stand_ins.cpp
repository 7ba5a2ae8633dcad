/*
 * Lets the app's Java calls open and close web views and reports what happens to them. Show loads
 * the creative on the platform thread and opens it on the main one; Hide and Unload take the same
 * path and so can't overtake it. Events return through the platform thread to the listener.
 */
#include "desktop/webview/web_view_stand_ins.h"

#include "desktop/webview/web_view.h"
#include "engine/core/main_thread.h"
#include "engine/scene/game_object.h"

namespace desktop {

using namespace engine;

namespace {

using Format = WebView::Format;

/// One class's web view. Calls pass through the platform thread to the main one, so they keep their
/// order however long a creative takes to load.
class WebViewStandIn : public Lifetime {
 public:
  WebViewStandIn(Handset& handset, Format format) : thread_(handset.thread), format_(format) {}

  void SetListener(platform::JavaObject listener) { listener_.Set(std::move(listener)); }

  void Show(const std::string& id, const std::string& hostPage, const std::string& content) {
    thread_.Post([=, this] {
      // The capture runs Load here, on the platform thread, before the main thread is given the
      // finished creative.
      MainThread::Post(
          *this, [=, this, creative = Creative::Load(hostPage, content)] { Open(id, creative); });
    });
  }

  void Hide() {
    thread_.AnswerOnMainThread(*this, [this] {
      // The id is kept, so a hidden banner can still be unloaded and reported.
      if (Close()) Report(currentId_, "hidden");
    });
  }

  void Unload() {
    thread_.AnswerOnMainThread(*this, [this] {
      Close();
      // Taking the id out makes a second unload report nothing.
      if (!currentId_.empty()) Report(std::exchange(currentId_, {}), "unloaded");
    });
  }

 private:
  void Open(const std::string& id, const std::optional<Creative>& creative) {
    const bool wasOpen = Close();
    // If a banner "a" is replaced by "b", "a" gets "override" even if hidden. A full-screen "a"
    // gets "hidden" only if still open, since its own close button has reported it otherwise.
    // Showing the same id again reports no end.
    if (!currentId_.empty() && currentId_ != id) {
      if (format_ == Format::Banner) {
        Report(currentId_, "override");
      } else if (wasOpen) {
        Report(currentId_, "hidden", false);
      }
    }
    // Set even when the creative failed to load, so a later Unload still names this id.
    currentId_ = id;
    if (!creative) return Report(id, "shown", false);

    view_ = WebView::Open(format_, *creative);
    // The handlers keep the id they were opened with, whatever currentId_ becomes later.
    view_->loaded.Add(*this, [=, this](bool success) { Report(id, "shown", success); });
    view_->clicked.Add(*this, [=, this] { Report(id, "click"); });
    view_->closed.Add(*this, [=, this](bool watched) { Report(id, "hidden", watched); });
  }

  /// False when nothing was on the screen.
  bool Close() {
    const Handle<WebView> view = std::exchange(view_, nullptr);
    if (view) view->Owner().Destroy();
    return static_cast<bool>(view);
  }

  void Report(const std::string& id, const char* event, std::optional<bool> result = {}) {
    // The job keeps these pointers and not copies of the text, so event and data must be string
    // literals, which are still there when it runs.
    const char* data = !result ? "" : *result ? "true" : "false";
    thread_.Post([=, this] { listener_.Notify("OnAdEventReceived", id, event, data); });
  }

  PlatformThread& thread_;
  const Format format_;
  JavaListener listener_;
  // These two belong to the main thread.
  std::string currentId_;
  Handle<WebView> view_;
};

void Install(Handset& handset, Format format, std::string_view showMethod) {
  const auto standIn = std::make_shared<WebViewStandIn>(handset, format);
  platform::JavaMembers& members =
      handset.java.Define("com.tenvora.crosspromotion." + WebView::NameOf(format));
  members
      .Method("SetAdEventListener",
              [standIn](platform::JavaObject listener) { standIn->SetListener(listener); })
      .Method(showMethod, [standIn](std::string id, std::string hostPage, std::string content) {
        standIn->Show(id, hostPage, content);
      });
  // The full-screen formats have a close button and get no methods for hiding or unloading.
  if (format != Format::Banner) return;
  members.Method("HideBanner", [standIn] { standIn->Hide(); });
  members.Method("UnloadBanner", [standIn] { standIn->Unload(); });
}

}  // namespace

void InstallWebViews(Handset& handset) {
  Install(handset, Format::Banner, "ShowBanner");
  Install(handset, Format::Interstitial, "ShowInterstitial");
  Install(handset, Format::Rewarded, "ShowRewarded");
}

}  // namespace desktop
