/*
 * Plays the embedded square's videos into a texture and checks their order, the events, and the
 * effect of its settings and of clicks. Prepare starts the service with two apps and subscribes to
 * the square's events; Show then puts it on a host object. The tests let simulated seconds pass
 * and compare the list of events, in which an app's id stands for a Shown event. Prepare can be
 * called again for another configuration.
 */
#include "engine/media/video_player.h"
#include "engine/scene/game_object.h"
#include "monetisation/crosspromo/cross_promo_test.h"
#include "monetisation/crosspromo/square/embedded_square.h"
#include "support/pictures.h"

namespace Halvex::CrossPromo {
namespace {

using namespace engine;

constexpr float kVideoSeconds = 5;

class SquareTest : public CrossPromoTest {
 protected:
  void Prepare(const std::string& onClick = "ShowNextVideo") {
    Offer("video", {App("a", "tumbloo.mp4"), App("b", "plinket.mp4")});
    Start(R"("embeddedSquareConfiguration": {"behaviourOnClick": ")" + onClick + "\"}");
    ASSERT_TRUE(AwaitAd(AdUnit::EmbeddedSquare));
    // Cleared after Start, since the shutdown of an earlier run comes first and its square still
    // reports here.
    events.clear();
    host = GameObject::Create("tile");
    square = Service().GetAd<EmbeddedSquare>();
    square->Shown.Add(
        owner, [this] { events.push_back(square->CurrentlyDisplayedAdInfo().promotedAppId); });
    square->Clicked.Add(owner, [this] { events.push_back("Clicked"); });
    square->Hidden.Add(owner, [this] { events.push_back("Hidden"); });
    square->ShowFailed.Add(owner, [this] { events.push_back("ShowFailed"); });
  }
  void Show(GameObject* on) {
    // "Removed" comes from the callback given to this one Show, apart from the Hidden event, which
    // it precedes.
    square->Show(texture, on, [this](EmbeddedSquare&) { events.push_back("Removed"); });
  }
  bool AwaitSecondVideo() { return AwaitLog("Received asset " + server.Url("/b")); }
  Color Corner() const { return texture->ReadPixels().At({0, 0}); }

  std::shared_ptr<RenderTexture> texture = std::make_shared<RenderTexture>(Pixels(64));
  Handle<GameObject> host;
  std::shared_ptr<EmbeddedSquare> square;
  Lines events;
  Lifetime owner;
};

TEST_F(SquareTest, PlaysOneVideoAfterAnotherUntilNoAppIsLeft) {
  Prepare();
  // Show may be called from another thread. Nothing has happened when it returns, because the work
  // waits for the main thread's frames.
  std::jthread([this, on = host.Get()] { Show(on); }).join();
  EXPECT_THAT(events, IsEmpty());
  ASSERT_TRUE(AwaitSecondVideo());
  // About 4.8 seconds in, the first clip still fills the corner; at 5.2 the second one does. The
  // next 5 seconds lead into "a" again.
  RunSeconds(kVideoSeconds - 0.2f);
  EXPECT_THAT(Corner(), support::IsColor(Color::Rgb(0x6cc6ff), 0.04f));
  RunSeconds(0.4f);
  EXPECT_THAT(Corner(), support::IsColor(Color::Rgb(0x1f8a86), 0.04f));
  RunSeconds(kVideoSeconds);

  // With both apps installed the clip that is running still finishes, but nothing can follow it.
  // So the square hides, and asking for the next one fails.
  profile.installedApps = {"a", "b"};
  phone->SetProfile(profile);
  RunSeconds(kVideoSeconds);
  square->Next();
  EXPECT_THAT(events, ElementsAre("a", "b", "a", "Removed", "Hidden", "ShowFailed"));
  EXPECT_EQ(host->Get<VideoPlayer>(), nullptr);
  EXPECT_TRUE(AwaitRequests("/api/event", 3));
}

TEST_F(SquareTest, InManualModeItLoopsOrHidesAndReportsOnlyWhenTold) {
  // The looping case comes last because the checks after the loop need its video still playing.
  for (const bool loops : {false, true}) {
    Prepare();
    square->SetAutoDisplayNextCreation(false);
    square->SetAutoExecuteImpression(false);
    square->SetLoopCreationInManualMode(loops);
    // Without a host the call is only logged; it raises no event, not even ShowFailed.
    Show(nullptr);
    EXPECT_TRUE(log.Contains("host"));
    Show(host.Get());
    // One second past the clip's end, when it has either begun again or been hidden.
    RunSeconds(kVideoSeconds + 1);
    EXPECT_EQ(events, loops ? Lines{"a"} : (Lines{"a", "Removed", "Hidden"}));
  }
  EXPECT_TRUE(host->Get<VideoPlayer>()->IsPlaying());
  EXPECT_THAT(server.Requests("/api/event"), IsEmpty());
  // Impressions made by hand are not merged: two calls send two events.
  square->Impress();
  square->Impress();
  EXPECT_TRUE(AwaitRequests("/api/event", 2));
}

TEST_F(SquareTest, AClickActsAsConfiguredAndASecondOneWaitsForTheChain) {
  // Keeps the first click's chain open, so that the second click falls within it.
  server.On("/click", Reply{.body = "slow", .mishap = Mishap::Stall});
  const std::pair<std::string, Lines> cases[] = {{"ShowNextVideo", {"a", "Clicked", "b"}},
                                                 {"DoNothing", {"a", "Clicked"}},
                                                 {"Hide", {"a", "Clicked", "Removed", "Hidden"}}};
  for (const auto& [behaviour, expected] : cases) {
    Prepare(behaviour);
    Show(host.Get());
    // ShowNextVideo needs the second clip on hand when the click comes.
    ASSERT_TRUE(AwaitSecondVideo());
    square->Click();
    square->Click();
    // No frames run in between, so the configured action takes place within Click itself.
    EXPECT_EQ(events, expected);
  }
}

}  // namespace
}  // namespace Halvex::CrossPromo
