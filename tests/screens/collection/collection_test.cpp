/*
 * Tests the shop for spool skins and backgrounds, as a grid and as a carousel, and the flying
 * spool that offers a skin during a level. Most tests start with a chosen wallet, press the
 * screen's own buttons and compare the cells, the coins and the level behind them. The flying
 * spool is also followed frame by frame: FlyingSpoolOutline finds its visible pixels, BoxAround
 * encloses them, and CoveredBy names what lies under that box. The stored currency is written as a
 * fraction and a power of ten, so 0.25-3 is 250 coins.
 */
#include "content/panels/collection_panels.h"
#include "engine/physics/physics.h"
#include "engine/storage/prefs.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/inspection.h"
#include "engine/ui/layout/placement.h"
#include "game_services/currency/currency_handler.h"
#include "game_services/panels/load_panel.h"
#include "gameplay/control/game_manager.h"
#include "gameplay/data/data_holder.h"
#include "gameplay/sorting/thread_roll.h"
#include "harness/game_test.h"
#include "screens/collection/collection_panel.h"
#include "screens/collection/collection_panel_old.h"
#include "screens/collection/flying_spool_script.h"

namespace game {
namespace {

using namespace engine;
using testing::Each;

constexpr char kScreen[] = "Collection_ui_Panel_old";
constexpr char kOffer[] = "FlyingSpoolPanel";

/// In both shipped lists, item 1 costs 200 coins, item 2 is a reward and item 3 costs 400.
class CollectionTest : public harness::GameTest {
 protected:
  void OpenWith(const char* button) {
    Press(button);
    Wait(0.4);
  }

  // Cells count from 0 in the order in which the view lists their buttons. An index past the last
  // one throws.
  void TapCell(int index) {
    auto cells = Look().buttons;
    std::erase_if(cells, [](const auto& button) { return button.name != "click_btn"; });
    session->Tap(cells.at(index).at);
    Wait(0.3);
  }

  /// What the first four cells offer: in use (*), equip (e), buy ($), reward (r) or nothing (-).
  static std::string Controls() {
    std::string controls;
    for (const CollectionItem* cell : GameObject::FindComponents<CollectionItem>()) {
      // The first active object decides, so the order matters for a cell that has more than one of
      // them active.
      controls += cell->selected_obj->ActiveSelf() ? '*'
                  : cell->select_obj->ActiveSelf() ? 'e'
                  : cell->buy_obj->ActiveSelf()    ? '$'
                  : cell->rv_obj->ActiveSelf()     ? 'r'
                                                   : '-';
    }
    return controls.substr(0, 4);
  }

  /// The skin that each spool of the level shows.
  static std::vector<int> ShownSkins() {
    std::vector<int> skins;
    for (const ThreadRoll* spool : GameObject::FindComponents<ThreadRoll>()) {
      const auto shown = std::ranges::find_if(
          spool->standData, [](const auto& skin) { return skin.standGameObj->ActiveSelf(); });
      // A spool with no active stand gives the size of the list, which is no valid skin and so
      // fails the comparison.
      skins.push_back(shown - spool->standData.begin());
    }
    // Each() accepts an empty list, so a level without spools would pass unnoticed if it weren't
    // caught here.
    EXPECT_FALSE(skins.empty());
    return skins;
  }

  static bool ShowsBackground(int index) {
    const GameManager& manager = GameManager::Instance();
    return manager._BGmat->SharedMaterial()->GetTexture() == manager.textures.at(index);
  }

  static std::string Coins() { return CurrencyHandler::Instance().CurrencyText->text; }
};

TEST_F(CollectionTest, SellsForExactlyThePriceAndRemembersIt) {
  // This comes to a hair under 400 coins. The item at 400 must still sell, and the wallet must
  // then read 0.
  StartAtHome({{"Currency", "0.39999999999999997-3"}});
  OpenWith("collection_btn");
  EXPECT_EQ(Controls(), "*$r$");
  TapCell(3);
  EXPECT_EQ(Controls(), "e$r*");
  EXPECT_EQ(std::ranges::count(Look().texts, "0"), 2) << "the wallet, and the screen's copy of it";

  // Item 1 costs 200 and the wallet is empty, so the tap changes no cell and only brings up a
  // message, which is gone a second later.
  TapCell(1);
  EXPECT_EQ(Controls(), "e$r*");
  EXPECT_TRUE(Look().HasText("Not enough coins"));
  Wait(1);
  EXPECT_FALSE(Look().HasText("Not enough coins"));
  TapCell(0);

  // A new start has to find both the purchase and the later choice: item 3 is still owned, but
  // item 0 is the one in use.
  Start();
  OpenWith("collection_btn");
  EXPECT_EQ(Controls(), "*$re");
  EXPECT_EQ(Coins(), "0");
  Press("close_btn");
  EXPECT_FALSE(Look().HasScreen(kScreen));
}

TEST_F(CollectionTest, WhatIsEquippedShowsAtOnceInTheLevel) {
  StartClassic(5, {{"Currency", "0.25-3"}});
  OpenWith("collections_btn");
  // Item 2 is a reward, so taking it leaves the 250 coins alone. The background bought further
  // down costs 200 and leaves 50.
  TapCell(2);
  EXPECT_THAT(ShownSkins(), Each(2));
  EXPECT_EQ(Coins(), "250");

  Press("theamLoad_btn");
  EXPECT_EQ(Controls(), "*$r$");
  TapCell(1);
  EXPECT_TRUE(ShowsBackground(1));
  EXPECT_EQ(Coins(), "50");
  // Backgrounds and spools keep separate choices, so the skin picked earlier is still in use after
  // the visit to the other list.
  Press("spoolLoad_btn");
  EXPECT_EQ(Controls(), "e$*$");
}

TEST_F(CollectionTest, TheListScrollsToItsLastItemWithoutBuyingOnTheWay) {
  StartAtHome({{"Currency", "0.15-4"}});
  OpenWith("collection_btn");
  // The finger goes from 700 to 340 in steps of 40 and lifts in a separate touch. The wallet of
  // 1500 could pay for the cells it passes, so unchanged coins show that a drag doesn't count as a
  // tap.
  for (float y = 700; y > 300; y -= 40) session->Touch({{270, y}});
  session->Touch({});
  Wait(1);
  EXPECT_EQ(Coins(), "1.5K");
  session->Tap(Look().Button("click_btn")->at);
  Wait(0.3);
  EXPECT_EQ(Prefs::GetInt("selectedSpoolIndex"), 9);
}

TEST_F(CollectionTest, ABackgroundThatOnlyTheOtherModeHasShowsAsTheFirst) {
  StartAtHome({{"PlayerPrebs_currentLevel", 9}, {"selectedThemeIndex", 7}});
  auto& themes = DataHolder::Instance().challenge_collectionData.themeData;
  // Only indices 0 to 3 are left in this mode, so the stored choice of 7 points past the end.
  themes.resize(4);
  // Item 3 is marked as selected in the data without being the one in use, so its cell offers
  // nothing, the dash expected below.
  themes[3].state = Generic::EnumClass::CurrentState::selected;
  Press("challenege_btn");
  Press("Play_challenge_btn");
  OpenWith("collections_btn");
  Press("theamLoad_btn");
  EXPECT_EQ(Controls(), "*$r-");
  // Showing the first background in place of the missing one must not overwrite the stored choice,
  // which still holds for the other mode.
  EXPECT_EQ(Prefs::GetInt("selectedThemeIndex"), 7);

  TapCell(2);
  EXPECT_TRUE(ShowsBackground(2));
  // Each mode has its own list, so the reward counts as owned in the challenge list only.
  EXPECT_TRUE(themes[2].AlreadyBuy());
  EXPECT_FALSE(DataHolder::Instance().clasic_collectionData.themeData[2].AlreadyBuy());
}

TEST_F(CollectionTest, TheCarouselOffersTheSameOneItemAtATime) {
  StartClassic(5, {{"Currency", "0.2-3"}});
  // Changes what is built under the panel's resource name, so it has to come before the button
  // that opens the panel.
  Templates::Register(LoadPanel::ResourceName(kScreen), content::BuildCollectionCarousel);
  OpenWith("collections_btn");
  const auto& carousel = *GameObject::FindComponent<CollectionPanel>();
  EXPECT_FALSE(Look().Button("preArrow_btn") || Look().Button("Selected_btn"));
  EXPECT_THAT(LayoutProblems(), testing::IsEmpty());

  // The 200 coins pay for item 1 exactly, and item 2 comes as a reward with the wallet empty.
  for (const char* button : {"nextArrow_btn", "buy_btn", "nextArrow_btn", "rv_button"})
    Press(button);
  EXPECT_THAT(ShownSkins(), Each(2));
  EXPECT_TRUE(carousel.Selected_btn->Owner().ActiveSelf());
  // Item 3 costs 400, so buying it fails. Two steps back from there is item 1, which is owned and
  // can be equipped.
  for (const char* button : {"nextArrow_btn", "buy_btn"}) Press(button);
  EXPECT_TRUE(Look().HasText("Not enough coins") && Look().HasText("400"));
  for (const char* button : {"preArrow_btn", "preArrow_btn", "equip_btn"}) Press(button);
  EXPECT_THAT(ShownSkins(), Each(1));

  Press("theamLoad_btn");
  // Seven steps from the first background reach the last one, where the arrow onward has to
  // disappear.
  for (int step = 0; step < 7; ++step) Press("nextArrow_btn");
  EXPECT_EQ(carousel.main_image->sprite, carousel.currentItemDatas.back().image);
  EXPECT_FALSE(Look().Button("nextArrow_btn") || carousel.next_image->Owner().ActiveSelf());
}

TEST_F(CollectionTest, TheFlyingSpoolGivesTheFirstSkinThatIsNotOwned) {
  // With spool_daisy owned, the offer has to pass over item 1 and give item 2, spool_toadstool.
  StartClassic(4, {{"spool_daisy", 1}});
  Wait(14.5);
  EXPECT_FALSE(Look().Button("Flying_btn"));
  Wait(3);
  Press("Flying_btn");
  Press("unlock_button");
  EXPECT_THAT(ShownSkins(), Each(2));
  EXPECT_EQ(Prefs::GetInt("spool_toadstool"), 1);
  EXPECT_FALSE(Look().HasScreen(kOffer));
}

TEST_F(CollectionTest, TheFlyingSpoolFliesByAndMayBeRefused) {
  StartClassic(4);
  std::vector<float> places;
  // The offer's screen is open before its spool shows; otherwise the wait would end at once with
  // no places gathered. The condition doubles as the recorder, noting the spool's place each time
  // it is checked.
  player->WaitUntil("the flight to end", [&](const driver::View& view) {
    if (const auto* spool = view.Button("Flying_btn")) places.push_back(spool->at.x);
    return !view.HasScreen(kOffer);
  });
  ASSERT_FALSE(places.empty());
  EXPECT_GT(std::abs(places.back() - places.front()), 250);

  // Restarting the level brings the offer back, this time to be refused. Refusing must store
  // nothing for the skin.
  Press("suffle_btn");
  Wait(18);
  Press("Flying_btn");
  Press("nnoThanks_button");
  EXPECT_FALSE(Look().HasScreen(kOffer));
  EXPECT_FALSE(Prefs::HasKey("spool_daisy"));

  // Once every skin is owned there is nothing left to give, so no spool may appear.
  for (const auto& spool : CollectionShop::Items(CollectionType::spool)) spool.SetAlreadyBuy(true);
  Press("suffle_btn");
  Wait(20);
  EXPECT_FALSE(Look().Button("Flying_btn"));
}

/// Where the flying spool shows: every pixel of its pictures that isn't clear, wings and rays
/// included, in pixels from the bottom left of the screen; none while it is hidden. Each picture
/// is drawn once, and then only moved, scaled and turned as its element is.
class FlyingSpoolOutline {
 public:
  std::vector<Vec2> OnScreen() {
    std::vector<Vec2> shown;
    const auto offer = GameObject::FindComponents<FlyingSpoolScript>();
    // An empty result means that there is no offer or that its button is hidden; callers have to
    // check for it before they measure.
    if (offer.empty() || !offer[0]->Flying_btn->Owner().ActiveInHierarchy()) return shown;
    const GameObject& balloon = offer[0]->Flying_btn->Owner();
    VisitElements(*balloon.GetInParent<Canvas>(), [&](GameObject& object, const Placement& placed) {
      const Image* image = object.Get<Image>();
      if (!image || !image->sprite || !IsWithin(object, balloon)) return;
      for (const Vec2 point : Drawn(*image, placed.rect)) shown.push_back(placed.ToScreen(point));
    });
    return shown;
  }

 private:
  // Climbs from the object through its parents, so the root counts as within itself.
  static bool IsWithin(const GameObject& object, const GameObject& root) {
    for (const GameObject* above = &object; above; above = above->Parent()) {
      if (above == &root) return true;
    }
    return false;
  }

  /// The picture's pixels that show, in its element's own units.
  const std::vector<Vec2>& Drawn(const Image& image, Rect rect) {
    const Sprite& sprite = image.sprite;
    const std::string key = fmt::format("{} {} {}", sprite.Id(), rect.Size().x, rect.Size().y);
    if (const auto known = drawn_.find(key); known != drawn_.end()) return known->second;
    // The bleed is a margin around the picture proper, so it is taken off on both sides.
    const Vec2 inside = sprite.Size() - 2 * sprite.Slices().bleed;
    if (image.preserveAspect) {
      // The smaller scale makes the picture fit both ways. A 100 by 50 picture in a 200 by 200 box
      // has the scales 2 and 4; it takes 2 and becomes 200 by 100, centred.
      const Vec2 scale = rect.Size() / inside;
      const Vec2 half = inside * std::min(scale.x, scale.y) / 2.0f;
      rect = {rect.Center() - half, rect.Center() + half};
    }
    // The margin grows with the picture: a bleed of 4 on a picture 100 wide that is shown 200 wide
    // adds 8 on each side.
    const Vec2 bleed = sprite.Slices().bleed * rect.Size() / inside;
    rect = {rect.min - bleed, rect.max + bleed};
    // Rounding could give a size of 0 for a very small element, so at least one pixel is drawn
    // each way.
    const Bitmap picture = sprite.Rasterise(glm::max(Pixels(glm::round(rect.Size())), Pixels(1)));
    const Vec2 pixel = rect.Size() / Vec2(picture.size);
    // However the element is turned, the outermost pixels of a row are the ones that can be the
    // outermost of all.
    std::vector<Vec2>& points = drawn_[key];
    for (int row = 0; row < picture.size.y; ++row) {
      std::vector<int> shown;
      for (int column = 0; column < picture.size.x; ++column) {
        const size_t at = (size_t(row) * picture.size.x + column) * Bitmap::kChannels;
        // The fourth byte of a pixel is its alpha.
        if (picture.rgba[at + 3] >= kFaintest) shown.push_back(column);
      }
      if (shown.empty()) continue;
      for (const int column : {shown.front(), shown.back()}) {
        // Row 0 is the top of the picture while y grows upward, so rows count down from the upper
        // edge. The added half takes the middle of the pixel.
        points.push_back(
            {rect.min.x + (column + 0.5f) * pixel.x, rect.max.y - (row + 0.5f) * pixel.y});
      }
    }
    return points;
  }

  /// Fainter than this, the rays' glow has faded into the background.
  static constexpr int kFaintest = 24;
  // Drawn returns references into this map, which stay valid when later entries are added.
  std::map<std::string, std::vector<Vec2>> drawn_;
};

Rect BoxAround(const std::vector<Vec2>& points) {
  // The box starts inside out, so the first point sets both corners. Without any points it stays
  // that way, with its minimum above its maximum.
  Rect box{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
  for (const Vec2 point : points) {
    box.min = glm::min(box.min, point);
    box.max = glm::max(box.max, point);
  }
  return box;
}

/// What the area covers that a player may want to tap: a spool, or a button other than its own.
std::vector<std::string> CoveredBy(const Rect& area) {
  std::set<std::string> covered;
  // Eight steps each way give 9 by 9 points, with the edges of the area included.
  constexpr int kProbes = 8;
  for (int i = 0; i <= kProbes; ++i) {
    for (int j = 0; j <= kProbes; ++j) {
      const Vec2 point = area.min + area.Size() * Vec2(i, j) / float(kProbes);
      const auto hit = Physics::Pick(point);
      // Spools are found by picking into the scene, not by a box on a canvas, so they are probed
      // point by point.
      if (hit && hit->object->GetInParent<ThreadRoll>()) covered.insert("a spool");
    }
  }
  for (const Canvas* canvas : Canvas::All()) {
    VisitElements(*canvas, [&](GameObject& object, const Placement& placed) {
      const Button* button = object.Get<Button>();
      if (!button || !button->Interactable() || !placed.IsVisible()) return;
      const Rect rect = placed.VisibleRect();
      const bool overlaps = glm::all(glm::lessThan(rect.min, area.max)) &&
                            glm::all(glm::lessThan(area.min, rect.max));
      if (overlaps && object.Name() != "Flying_btn") covered.insert(object.Name());
    });
  }
  return {covered.begin(), covered.end()};
}

TEST_F(CollectionTest, TheFlyingSpoolStaysWhollyOnTheScreenAndClearOfTheSpoolsAndTheButtons) {
  // Holds true for a flight that began in the left half and false for one from the right, so two
  // entries mean that both were seen.
  std::set<bool> entries;
  FlyingSpoolOutline outline;
  for (const auto& [width, height] : {std::pair{540, 960}, {540, 1260}, {720, 960}}) {
    options.engine.width = width;
    options.engine.height = height;
    const Rect screen{{0, 0}, {width, height}};
    // Every layout that the offer comes with: five, seven, nine, eleven and thirteen spools.
    for (const int level : {4, 8, 28, 40, 80}) {
      // Chance picks the way, so each launch gets a throw of its own.
      options.engine.seed = level;
      StartClassic(level);
      // The restart deals the layout's other variant.
      for (const int variant : {0, 1}) {
        const std::string where =
            fmt::format("{}x{}, level {}, variant {}", width, height, level, variant);
        if (variant == 1) Press("suffle_btn");
        int framesSeen = 0;
        for (int frame = 0; Look().HasScreen(kOffer); ++frame) {
          // The limit of 1200 frames makes an offer that doesn't close fail instead of running on.
          ASSERT_LT(frame, 40 * 30) << where;
          session->RunFrames();
          const std::vector<Vec2> shown = outline.OnScreen();
          // Frames before the spool appears have nothing to measure and don't count as seen.
          if (shown.empty()) continue;
          const Rect area = BoxAround(shown);
          // It sets out from the left end of the top bar, or from the right.
          if (++framesSeen == 1) entries.insert(area.Center().x < width / 2.0f);
          ASSERT_TRUE(screen.Contains(area.min) && screen.Contains(area.max))
              << where << ", frame " << frame << ": the spool shows from "
              << fmt::format("({}, {}) to ({}, {})", area.min.x, area.min.y, area.max.x,
                             area.max.y);
          ASSERT_THAT(CoveredBy(area), testing::IsEmpty()) << where << ", frame " << frame;
          // The taps are tried on the 1st, 46th, 91st visible frame and so on, which spreads them
          // along the flight.
          if (framesSeen % 45 != 1) continue;
          // A tap meant for a spool takes it up, and a second one puts it down.
          const std::vector<driver::SpoolView> spools = Look().spools;
          for (size_t i = 0; i < spools.size(); ++i) {
            if (!spools[i].tappable || spools[i].slots[0] == 0) continue;
            session->Tap(spools[i].at);
            ASSERT_TRUE(Look().spools.at(i).selected) << where << ", spool " << i;
            session->Tap(spools[i].at);
          }
          // Taking the flying spool opens the panel with this button, so its absence shows that
          // none of the taps went to the offer.
          ASSERT_FALSE(Look().Button("unlock_button")) << where;
        }
        // Guards against a flight so short or so hidden that the checks above hardly ran.
        EXPECT_GT(framesSeen, 8 * 30) << where;
      }
    }
  }
  EXPECT_EQ(entries.size(), 2) << "both ways were flown";
}

TEST_F(CollectionTest, TheFlyingSpoolGivesWayToTheSettings) {
  StartClassic(4);
  Wait(20);
  ASSERT_TRUE(Look().Button("Flying_btn"));
  Press("Setting_btn");
  // The open settings hide the spool without ending the offer: pressing the same button again
  // brings it back.
  EXPECT_FALSE(Look().Button("Flying_btn"));
  EXPECT_TRUE(Look().Button("sfxBtn"));
  Press("Setting_btn");
  EXPECT_TRUE(Look().Button("Flying_btn"));
}

}  // namespace
}  // namespace game
