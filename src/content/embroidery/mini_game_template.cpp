#include "content/embroidery/mini_game_template.h"

#include "content/embroidery/hoop.h"
#include "content/embroidery/pattern.h"
#include "engine/render/renderers/line_renderer.h"
#include "gameplay/stitching/mini_game_thread_data_holder.h"

using namespace engine;
using namespace game;

namespace content {
namespace {

// The hoop lies behind the wool balls, so the yarn passes over its rim on the way down.
constexpr Vec3 kHoopCentre{0, 1.22f, 0.5f};
constexpr float kPictureWidth = 4.5f;
constexpr float kWorldPerUnit = kPictureWidth / kPictureSize;
// A line sets its points 0.1 behind its curves.
constexpr float kCurveDepth = -0.3f;
// The floss fills this much of a line's width; see stitch.glsl.
constexpr float kFlossShare = 0.72f;

StitchCurve CurveThrough(const Polyline& rail) {
  std::vector<Vec3> knots;
  knots.reserve(rail.size());
  for (const Vec2& point : rail) {
    knots.emplace_back(kHoopCentre.x + (point.x - kPictureSize / 2) * kWorldPerUnit,
                       kHoopCentre.y - (point.y - kPictureSize / 2) * kWorldPerUnit,
                       kHoopCentre.z + kCurveDepth);
  }
  return StitchCurve(std::move(knots));
}

GameObject& AddLine(GameObject& parent, const StitchRow& row) {
  GameObject& object = parent.AddChild("Line");
  object.SetActive(false);
  object.Add<LineRenderer>().width = kThreadWidth * kWorldPerUnit / kFlossShare;
  auto& line = object.Add<FollowHandler>();
  line.path1 = CurveThrough(row.rail1);
  line.path2 = CurveThrough(row.rail2);
  line.segments = FollowHandler::SegmentsFor(row.PointCount());
  return object;
}

LevelDetails AddLines(GameObject& parent, const Embroidery::Plan& plan) {
  LevelDetails details;
  for (const StitchRow& row : plan.rows) details._totalStitches.push_back(AddLine(parent, row));

  const auto record = [&](const Embroidery::Work& work) {
    EnableStitchData stitch{work.type};
    for (const RowShare& share : work.shares) {
      const auto points = static_cast<float>(plan.rows[share.row].PointCount());
      stitch.stitchList.push_back({details._totalStitches[share.row]->Get<FollowHandler>(),
                                   Vec2(share.from, share.to) / points});
    }
    return stitch;
  };
  for (const auto& work : plan.earlier)
    details._previousPreFillStitchesData.push_back(record(work));
  for (const auto& work : plan.current) details.CurrentLevelStitch.push_back(record(work));
  return details;
}

// The heights of the balls' places: in one row, or in two.
constexpr float kOnlyRow = -2.6f;
constexpr float kUpperRow = -2.27f;
constexpr float kLowerRow = -3.55f;

struct BallLayout {
  ThreadPosType type;
  float spacing;
  /// Each place's column, counted in spacings from the middle, and its row.
  std::vector<Vec2> places;
};

std::vector<Vec2> Rows(int upper, int lower) {
  std::vector<Vec2> places;
  for (const auto& [count, y] :
       {std::pair(upper, lower > 0 ? kUpperRow : kOnlyRow), std::pair(lower, kLowerRow)}) {
    for (int i = 0; i < count; ++i) places.emplace_back(i - (count - 1) / 2.0, y);
  }
  return places;
}

/// `three` also serves 4, 6, 8 and 10 balls, so it is a honeycomb that grows from the middle and is
/// even at each of those counts.
std::vector<Vec2> Honeycomb() {
  constexpr float kBetween = (kUpperRow + kLowerRow) / 2;
  return {{-1, kBetween}, {0, kUpperRow},  {1, kBetween},  {0, kLowerRow}, {-2, kUpperRow},
          {2, kUpperRow}, {-2, kLowerRow}, {2, kLowerRow}, {-3, kBetween}, {3, kBetween}};
}

Template HolderOf(BallLayout layout) {
  return {"WoolBallPlaces", [layout = std::move(layout)](GameObject& root) {
            auto& holder = root.Add<MiniGameThreadDataHolder>();
            for (const Vec2& place : layout.places) {
              holder.pos.push_back(root.AddChild("Place", {place.x * layout.spacing, place.y, 0}));
            }
          }};
}

}  // namespace

MiniGame& BuildMiniGame(GameObject& root, const Embroidery& embroidery, int level) {
  MeshRenderer& cloth = BuildHoop(root.AddChild("Hoop", kHoopCentre), kPictureWidth);
  cloth.OwnMaterial()->SetTexture("_Pattern",
                                  std::make_shared<Texture>(PrintPattern(embroidery.GetPicture())));

  auto& miniGame = root.Add<MiniGame>();
  miniGame.planeMat = cloth;
  miniGame._lvlDetails = AddLines(root.AddChild("Stitches"), embroidery.PlanFor(level));
  return miniGame;
}

std::shared_ptr<Material> StitchLineMaterial() {
  // Stitches all lie at one depth. Writing it keeps the yarn, which is nearer, on top of them.
  RenderState state = kDecal;
  state.depthWrite = true;
  return Material::Create("stitch", state);
}

std::vector<MiniGameThreadPos> WoolBallLayouts() {
  const BallLayout layouts[] = {
      {ThreadPosType::one, 0, Rows(1, 0)},        {ThreadPosType::two, 1.7f, Rows(2, 0)},
      {ThreadPosType::three, 0.81f, Honeycomb()}, {ThreadPosType::five, 1.4f, Rows(3, 2)},
      {ThreadPosType::seven, 1.3f, Rows(4, 3)},   {ThreadPosType::nine, 1.14f, Rows(5, 4)},
      {ThreadPosType::eleven, 0.96f, Rows(6, 5)}};
  std::vector<MiniGameThreadPos> entries;
  for (const BallLayout& layout : layouts) entries.push_back({layout.type, HolderOf(layout)});
  return entries;
}

}  // namespace content
