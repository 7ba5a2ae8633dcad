/*
 * Starts the same level three times: putting the question off brings it back, while going to the
 * store ends it.
 */
#include "harness/game_test.h"
#include "screens/popups/rate_us_script.h"

namespace game {
namespace {

using RateUsTest = harness::GameTest;

int LitStars() {
  return std::ranges::count_if(engine::GameObject::FindComponent<RateUsScript>()->stars,
                               [](const StarButton& star) { return star.on->ActiveSelf(); });
}

TEST_F(RateUsTest, AsksAgainUntilThePlayerHasGoneToTheStore) {
  constexpr int kFirstLevelThatAsks = 21;
  StartClassic(kFirstLevelThatAsks);
  Press("later");
  EXPECT_FALSE(Look().HasScreen("RateUs"));

  StartClassic(kFirstLevelThatAsks);
  Wait(1);
  EXPECT_EQ(LitStars(), 5);
  const driver::View view = Look();
  // The stars share one name, so this taps the first in the view. All five are lit beforehand, and
  // exactly one must remain.
  session->Tap(std::ranges::find(view.buttons, "btn", &driver::ButtonView::name)->at);
  EXPECT_EQ(LitStars(), 1);
  Press("rate");
  EXPECT_FALSE(Look().HasScreen("RateUs"));
  EXPECT_THAT(session->Phone().Journal().Take(),
              testing::Contains(desktop::CallJournal::Entry{
                  "UrlOpener", "Open",
                  R"(["http://127.0.0.1:8765/store/apps/details?id=com.kelvane.purlmoor"])"}));

  // The choice to rate must outlast a new start of the level that asks.
  StartClassic(kFirstLevelThatAsks);
  EXPECT_FALSE(Look().HasScreen("RateUs"));
}

}  // namespace
}  // namespace game
