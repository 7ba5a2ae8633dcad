/*
 * Renders a spool through a flat camera and judges its looks from captured pixels, mostly by
 * painting one part green and counting the green pixels. The fixture builds the camera and the
 * spool's parts for each test, which then switches renderers, sets weights or material values and
 * captures again. One test flood-fills the picture to measure gaps in the yarn, and another
 * compares whole pictures of the collection's items. As the counts come from the entire screen, a
 * test has to hide whatever else could show green.
 */
#include <nlohmann/json.hpp>

#include "content/spools/backdrop.h"
#include "content/spools/flying_thread.h"
#include "content/spools/spool_parts.h"
#include "content/spools/stand_skins.h"
#include "engine/core/asset_error.h"
#include "engine/storage/resources.h"
#include "support/engine_test.h"
#include "support/pictures.h"

namespace content {
namespace {

using namespace engine;

constexpr Color kGreen{0, 1, 0};

class SpoolLookTest : public support::EngineTest {
 protected:
  SpoolLookTest() {
    camera->orthographicSize = 1.5f;
    // The rotation has to come first, as the position is worked out from it: ten units back along
    // the camera's own forward from kUp, which puts the point kUp in the middle of the view.
    camera->Owner().SetLocalEulerAngles({20, 0, 0});
    camera->Owner().SetPosition(kUp - camera->Owner().Rotation() * kForward * 10.0f);
    GameObject::Create("Spool", nullptr, [this](GameObject& root) { spool = AddSpoolParts(root); });
  }

  static int GreenPixels() {
    const auto rgba = Graphics::Capture().rgba;
    int count = 0;
    // Goes pixel by pixel over interleaved bytes, with red at i and green at i + 1. The bytes are
    // widened to int, so red 250 gives 270 rather than wrapping round. The margin of 20 keeps
    // greys and faint tints out of the count.
    for (std::size_t i = 0; i < rgba.size(); i += Bitmap::kChannels)
      count += rgba[i + 1] > rgba[i] + 20;
    return count;
  }

  Handle<Camera> camera = support::AddFlatCamera();
  SpoolParts spool;
};

TEST_F(SpoolLookTest, RevealUsesYarnUpAndACageHidesItWholly) {
  for (MeshRenderer* yarn : {spool.windings[1], spool.woolBall}) {
    yarn->SetEnabled(true);
    yarn->OwnMaterial()->SetColor(kGreen);
    // Starting at INT_MAX lets the first reveal pass with any count. From then on each step must
    // show strictly fewer green pixels than the one before, down to none at 1.
    int before = INT_MAX;
    for (const float reveal : {0.0f, 0.3f, 0.6f, 1.0f}) {
      yarn->OwnMaterial()->SetFloat("_Reveal", reveal);
      const int seen = GreenPixels();
      EXPECT_LT(seen, before) << yarn->Owner().Name() << " at " << reveal;
      before = seen;
    }
    EXPECT_EQ(before, 0);
  }

  // The loop left the reveal at 1, where nothing shows. Without going back to 0, the last check
  // would pass even if the cage hid nothing.
  spool.windings[1]->OwnMaterial()->SetFloat("_Reveal", 0);
  spool.cages[1]->SetActive(true);
  spool.windings[1]->Owner().SetLocalScale(1.4f);
  EXPECT_EQ(GreenPixels(), 0);
}

TEST_F(SpoolLookTest, TheRolledUpRollIsTheWoolBall) {
  for (MeshRenderer* winding : spool.windings) winding->SetEnabled(false);
  spool.fullRoll->Owner().SetActive(true);
  spool.fullRoll->OwnMaterial()->SetColor(kGreen);
  spool.fullRoll->SetBlendShapeWeight(0, 100);
  RunFrames();
  const int roll = GreenPixels();

  // The roll and the reel's objects are taken out of the picture, so the second count comes from
  // the wool ball alone.
  spool.fullRoll->SetEnabled(false);
  spool.reelObjects->SetLocalScale(0);
  spool.woolBall->SetEnabled(true);
  spool.woolBall->OwnMaterial()->SetColor(kGreen);
  // The lower bound keeps the comparison below from passing on two empty pictures.
  EXPECT_GT(roll, 500);
  EXPECT_NEAR(GreenPixels(), roll, 10);
}

/// The largest patch of the magenta background, or of the wooden peg, that shows through the
/// yarn: one that the outside cannot reach without crossing something else.
int LargestHoleIn(const Bitmap& picture) {
  const Pixels size = picture.size;
  // Magenta (1, 0, 1) counts as background because red and blue both lead green by more than 0.25.
  // Wood needs red ahead of green by 0.1 and of blue by 0.25. Pure green yarn meets neither
  // condition.
  const auto isSeenThrough = [&](Pixels at) {
    const Color seen = picture.At(at);
    const bool background = seen.r > seen.g + 0.25f && seen.b > seen.g + 0.25f;
    const bool wood = seen.r > seen.g + 0.1f && seen.r > seen.b + 0.25f;
    return background || wood;
  };
  // Shared by all the fills below, so a pixel is counted in one patch only and scanning every
  // start point stays cheap.
  std::vector<char> reached(size.x * size.y);
  // How many pixels a patch has that none before it took.
  const auto fill = [&](std::vector<Pixels> open) {
    int pixels = 0;
    while (!open.empty()) {
      const Pixels at = open.back();
      open.pop_back();
      // Neighbours are pushed unchecked, so the bounds test has to stand before the index into
      // reached.
      if (at.x < 0 || at.y < 0 || at.x >= size.x || at.y >= size.y) continue;
      char& seen = reached[at.y * size.x + at.x];
      if (seen || !isSeenThrough(at)) continue;
      seen = 1;
      ++pixels;
      open.insert(open.end(),
                  {{at.x + 1, at.y}, {at.x - 1, at.y}, {at.x, at.y + 1}, {at.x, at.y - 1}});
    }
    return pixels;
  };
  // Filling from the border first uses up the open background around the yarn, and that count is
  // dropped. Only enclosed patches are left for the scan below. Corners entering the list twice do
  // no harm, as the second visit finds them marked.
  std::vector<Pixels> edge;
  for (int x = 0; x < size.x; ++x) edge.insert(edge.end(), {{x, 0}, {x, size.y - 1}});
  for (int y = 0; y < size.y; ++y) edge.insert(edge.end(), {{0, y}, {size.x - 1, y}});
  fill(edge);
  int largest = 0;
  for (int y = 0; y < size.y; ++y) {
    // A start on yarn or on a pixel already taken gives 0, so only the first pixel met in a patch
    // yields its size.
    for (int x = 0; x < size.x; ++x) largest = std::max(largest, fill({{x, y}}));
  }
  return largest;
}

TEST_F(SpoolLookTest, TheRollStaysClosedAllTheWayIntoTheBall) {
  Screen::SetSize(400, 400);
  camera->backgroundColor = {1, 0, 1};
  for (MeshRenderer* winding : spool.windings) winding->SetEnabled(false);
  spool.fullRoll->Owner().SetActive(true);
  spool.fullRoll->OwnMaterial()->SetColor(kGreen);
  // Seen from where the game's camera sees the balls, and from a little to either side.
  for (const float turn : {0.0f, -30.0f, 30.0f}) {
    spool.reel->SetLocalEulerAngles({0, turn, 0});
    spool.reelObjects->SetLocalScale(1);
    for (int weight = 0; weight <= 100; weight += 5) {
      spool.fullRoll->SetBlendShapeWeight(0, float(weight));
      RunFrames();
      // A speck where two belts cross at the edge is no hole.
      EXPECT_LE(LargestHoleIn(Graphics::Capture()), 8)
          << "turned " << turn << ", at weight " << weight;
    }
  }
}

TEST_F(SpoolLookTest, AStandSpinsWithItsReelAndThenFacesFrontAgain) {
  for (int frame = 0; frame < 10; ++frame) {
    spool.reel->Rotate(kUp, 15);
    RunFrames();
  }
  // Ten turns of 15 degrees make 150, which the reel's objects must have followed.
  EXPECT_NEAR(spool.reelObjects->EulerAngles().y, 150, 0.1f);
  // With the reel no longer turning, one second must be enough to bring them back. Comparing
  // directions avoids the jump between 0 and 360 degrees.
  RunSeconds(1);
  EXPECT_LT(glm::distance(spool.reelObjects->Rotation() * kForward, kForward), 0.001f);
}

TEST_F(SpoolLookTest, TheFlyingThreadShowsOnlyBetweenTwoDifferentEnds) {
  const FlyingThreadParts thread = AddFlyingThreadParts(GameObject::Create("Thread"));
  thread.strand->OwnMaterial()->SetColor(kGreen);
  // Both ends are still where they were created, so there is no span to draw.
  EXPECT_EQ(GreenPixels(), 0);

  thread.start->SetPosition({-1.2f, 0.5f, 0});
  thread.end->SetPosition({1.2f, 0.5f, 0});
  const int slack = GreenPixels();
  EXPECT_GT(slack, 200);
  thread.strand->SetBlendShapeWeight(0, 15);
  EXPECT_GT(GreenPixels(), slack);
}

TEST_F(SpoolLookTest, EveryCollectionItemHasAPictureAndLooksDifferentInPlay) {
  const auto collection = nlohmann::json::parse(Resources::Read("collection.json"));
  Material& backdrop = *AddBackdrop(GameObject::Create("Backdrop")).OwnMaterial();
  // Holds whole pictures. Inserting one that is already there returns false, so an item must
  // differ from those of the other lists as well as its own.
  std::set<std::vector<std::uint8_t>> looks;
  for (const auto& [list, items] : collection.items()) {
    for (const auto& item : items) {
      EXPECT_NO_THROW(Texture::Load(item.at("image"))->Size());
      GameObject* skin =
          list == "spools" ? &AddStandSkin(*spool.reelObjects, item.at("name")) : nullptr;
      skin ? skin->SetActive(true) : backdrop.SetTexture(Texture::Load(item.at("texture")));
      EXPECT_TRUE(looks.insert(Graphics::Capture().rgba).second) << item;
      // The skin has to go before the next item is captured, or two would be seen at once. A
      // backdrop texture simply stays until another replaces it.
      if (skin) skin->Destroy();
    }
  }
  EXPECT_THROW(AddStandSkin(*spool.reelObjects, "Unheard of"), AssetError);
}

}  // namespace
}  // namespace content
