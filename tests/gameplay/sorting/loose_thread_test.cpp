#include "engine/physics/collider.h"
#include "engine/render/renderers/blend_shape_renderer.h"
#include "engine/render/view/camera.h"
#include "engine/ui/layout/placement.h"
#include "game_services/common/constants.h"
#include "gameplay/control/game_manager.h"
#include "gameplay/sorting/thread_loose.h"
#include "harness/game_test.h"

namespace game {
namespace {

using namespace engine;
using Generic::Constants::Panel_GamePlay;

constexpr Bounds kNothing{Vec3(std::numeric_limits<float>::max()),
                          Vec3(std::numeric_limits<float>::lowest())};

bool IsBelow(const GameObject& object, const GameObject& root) {
  for (const GameObject* above = &object; above; above = above->Parent()) {
    if (above == &root) return true;
  }
  return false;
}

/// The box in the world around every mesh that the spool shows; for the locked extra spool, which
/// shows only its pale face, the box that takes its taps.
Bounds SpoolBox(const ThreadRoll& spool) {
  Bounds box = kNothing;
  for (const MeshRenderer* renderer : GameObject::FindComponents<MeshRenderer>()) {
    if (!renderer->IsActiveAndEnabled() || !IsBelow(renderer->Owner(), spool.Owner())) continue;
    for (const Vertex& vertex : renderer->GetMesh()->Vertices()) {
      const Vec3 point = renderer->Owner().TransformPoint(vertex.position);
      box.min = glm::min(box.min, point);
      box.max = glm::max(box.max, point);
    }
  }
  if (spool.extraSpool_ui->ActiveInHierarchy()) {
    const auto& face = *spool.extraSpool_ui->Get<BoxCollider>();
    const Bounds tapBox{face.center - face.size / 2.0f, face.center + face.size / 2.0f};
    const Bounds seen = tapBox.Transformed(spool.extraSpool_ui->WorldMatrix());
    box = {glm::min(box.min, seen.min), glm::max(box.max, seen.max)};
  }
  return box;
}

/// Whether the segment from a to b passes through the inside of the box.
bool Crosses(const Bounds& box, Vec3 a, Vec3 b) {
  float enter = 0, leave = 1;
  for (int axis = 0; axis < 3; ++axis) {
    const float step = b[axis] - a[axis];
    if (std::abs(step) < 1e-7f) {
      if (a[axis] <= box.min[axis] || a[axis] >= box.max[axis]) return false;
      continue;
    }
    float near = (box.min[axis] - a[axis]) / step, far = (box.max[axis] - a[axis]) / step;
    if (near > far) std::swap(near, far);
    enter = std::max(enter, near);
    leave = std::min(leave, far);
    if (enter >= leave) return false;
  }
  return true;
}

/// The edges of the ribbon that the thread is drawn as in this frame, as the main camera sees it.
std::vector<std::pair<Vec3, Vec3>> StrandEdges(const ThreadLoose& thread) {
  DrawList list;
  list.Begin(Viewpoint::Of(*Camera::Main()));
  const Material& material = *thread._mat->SharedMaterial();
  thread._mat->Submit(list, material);
  const std::vector<Vertex>& corners = list.Batch(material).vertices;
  // Each piece of the ribbon is a quad: two corners where it begins, two where it ends.
  std::vector<std::pair<Vec3, Vec3>> edges;
  for (size_t quad = 0; quad + 4 <= corners.size(); quad += 4) {
    edges.emplace_back(corners[quad].position, corners[quad + 3].position);
    edges.emplace_back(corners[quad + 1].position, corners[quad + 2].position);
    edges.emplace_back(corners[quad].position, corners[quad + 1].position);
  }
  return edges;
}

/// The rows of the screen, in pixels from the bottom, that the HUD leaves to the board: from the
/// top of its lowest buttons to the bottom of the bar along the top edge, wallet and cog included.
struct Board {
  float bottom = 0;
  float top = std::numeric_limits<float>::max();
};

Board BoardBetweenTheBars() {
  const Vec2 screen = Camera::Main()->PixelSize();
  Board board;
  for (const Canvas* canvas : Canvas::All()) {
    if (canvas->IsInWorld()) continue;
    VisitElements(*canvas, [&](GameObject& element, const Placement& placement) {
      bool ofTheHud = false;
      for (const GameObject* above = &element; above; above = above->Parent()) {
        ofTheHud = ofTheHud || above->Name() == Panel_GamePlay || above->Name() == "defaultPanel";
      }
      const Rect seen = placement.VisibleRect();
      if (!ofTheHud || !placement.IsVisible() || seen.Size().y > screen.y / 4) return;
      const float middle = (seen.min.y + seen.max.y) / 2;
      if (middle > screen.y * 3 / 4) board.top = std::min(board.top, seen.min.y);
      if (middle < screen.y / 4) board.bottom = std::max(board.bottom, seen.max.y);
    });
  }
  return board;
}

class LooseThreadTest : public harness::GameTest {
 protected:
  static const ThreadRolls& Spools() {
    return GameManager::Instance().CurrentLevel()->_currentThreadRolls;
  }

  /// Makes the move by touch, and follows its thread at every frame until it has landed. What it
  /// passes through on the way, other than the spools at its two ends, is a failure, and so is a
  /// row that it is drawn on under the bars at the top and the bottom of the screen.
  void FlyAndWatch(int from, int to, const std::string& where) {
    const Board board = BoardBetweenTheBars();
    ASSERT_GT(board.top, board.bottom) << where;
    std::vector<Bounds> boxes;
    for (const auto& spool : Spools()) boxes.push_back(spool ? SpoolBox(*spool) : kNothing);
    player->Move(from, to);
    int framesDrawn = 0;
    for (int frame = 0; !GameObject::FindComponents<ThreadLoose>().empty(); ++frame) {
      ASSERT_LT(frame, 30) << where;
      for (const ThreadLoose* thread : GameObject::FindComponents<ThreadLoose>()) {
        const auto edges = StrandEdges(*thread);
        framesDrawn += !edges.empty();
        for (const auto& [a, b] : edges) {
          for (const Vec3 corner : {a, b}) {
            const float row = Camera::Main()->WorldToScreenPoint(corner).y;
            ASSERT_LT(row, board.top) << where << ", frame " << frame << ": under the top bar";
            ASSERT_GT(row, board.bottom) << where << ", frame " << frame << ": under the buttons";
          }
        }
        for (size_t k = 0; k < boxes.size(); ++k) {
          if (std::cmp_equal(k, from) || std::cmp_equal(k, to)) continue;
          for (const auto& [a, b] : edges) {
            ASSERT_FALSE(Crosses(boxes[k], a, b))
                << where << ", frame " << frame << ": through spool " << k << " at "
                << fmt::format("({:.2f}, {:.2f}, {:.2f})", a.x, a.y, a.z);
          }
        }
      }
      session->RunFrames();
    }
    EXPECT_GT(framesDrawn, 10) << where;
    player->WaitUntil("rest", [](const driver::View& view) { return !view.moving; });
  }
};

TEST_F(LooseThreadTest, TheThreadFliesClearOfEverySpoolBetweenItsEnds) {
  for (const auto& [width, height] : {std::pair{540, 960}, {540, 1260}, {720, 960}}) {
    options.engine.width = width;
    options.engine.height = height;
    // Three spools in a row, and from five to thirteen in rows above each other.
    for (const int level : {2, 4, 8, 28, 40, 44, 80}) {
      StartClassic(level);
      Wait(0.5);
      if (level == 2) {
        // The hand leads from the left spool past the middle one to the empty one on the right.
        ASSERT_NO_FATAL_FAILURE(FlyAndWatch(0, 2, fmt::format("{}x{}, level 2", width, height)));
        ASSERT_NO_FATAL_FAILURE(FlyAndWatch(1, 0, fmt::format("{}x{}, level 2", width, height)));
      }
      // The restart deals the layout's other variant; a level that the hand teaches has none.
      for (const int variant : {0, 1}) {
        if (variant == 1 && !Look().Button("suffle_btn")) break;
        if (variant == 1) Press("suffle_btn");
        Wait(0.5);
        std::vector<Slots> dealt;
        std::vector<ThreadType> colours;
        for (const auto& spool : Spools()) {
          dealt.push_back(spool->GetSlots());
          for (const ThreadType colour : dealt.back()) {
            if (colour != ThreadType::none && std::ranges::count(colours, colour) == 0) {
              colours.push_back(colour);
            }
          }
        }
        ASSERT_GE(colours.size(), 2);
        const std::vector<driver::SpoolView> seen = Look().spools;
        // Every pair, one thread at a time: from the top of one to four windings, to any height.
        for (int from = 0; from < std::ssize(seen); ++from) {
          for (int to = 0; to < std::ssize(seen); ++to) {
            if (from == to || seen[from].locked || seen[to].locked) continue;
            for (size_t k = 0; k < dealt.size(); ++k) Spools()[k]->SetSlots(dealt[k]);
            Slots giving{}, taking{};
            const int given = 1 + (from + to) % 4;
            for (int slot = 0; slot < given; ++slot) giving[slot] = colours[(given - slot + 1) % 2];
            for (int slot = 0; slot < (from + 2 * to) % 4; ++slot) taking[slot] = colours[1];
            Spools()[from]->SetSlots(giving);
            Spools()[to]->SetSlots(taking);
            ASSERT_NO_FATAL_FAILURE(
                FlyAndWatch(from, to,
                            fmt::format("{}x{}, level {}, variant {}, spool {} to {}", width,
                                        height, level, variant, from, to)));
          }
        }
      }
    }
  }
}

}  // namespace
}  // namespace game
