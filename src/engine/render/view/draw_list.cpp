/*
 * Collects one view's draws, then culls, sorts and issues them. Begin starts a list, Add and Batch
 * fill it, DropWhatIsOutOfView and Draw follow. Items hold bare pointers to meshes and materials,
 * which must therefore live until the list has been drawn. Batches are meshes that the list owns
 * and reuses, filled with world-space vertices by several renderers.
 */
#include "engine/render/view/draw_list.h"

#include <algorithm>

#include "engine/core/app_state.h"
#include "engine/render/view/camera.h"
#include "engine/scene/game_object.h"

namespace engine {
namespace {

/// Whether all of a box lies beyond one side of the view.
bool IsOutOfView(const Bounds& box, const Mat4& toClipSpace) {
  // Sums and differences of the matrix rows give the planes of the view's left, right, bottom and
  // top. Near and far are not tested.
  const Mat4 rows = glm::transpose(toClipSpace);
  const Vec4 center(box.Center(), 1);
  const Vec3 reach = box.Size() * 0.5f;
  for (const Vec4 side :
       {rows[3] + rows[0], rows[3] - rows[0], rows[3] + rows[1], rows[3] - rows[1]}) {
    // This is the box corner farthest inwards. With an identity matrix, the left side is (1, 0, 0,
    // 1): a box at x = -3 with half size 1 gives -3 + 1 + 1 = -1 and is out, while one at -1.5
    // gives 0.5 and stays.
    if (glm::dot(side, center) + glm::dot(glm::abs(Vec3(side)), reach) < 0) return true;
  }
  return false;
}

struct ScreenQuad {
  ScreenQuad() {
    mesh.Edit().AddQuad({.position{-1, -1, 0}, .uv{0, 0}}, {.position{-1, 1, 0}, .uv{0, 1}},
                        {.position{1, 1, 0}, .uv{1, 1}}, {.position{1, -1, 0}, .uv{1, 0}});
  }
  Mesh mesh;
};

}  // namespace

Viewpoint Viewpoint::Of(const Camera& camera) {
  return {camera.ProjectionMatrix() * camera.ViewMatrix(), camera.Owner().Position(),
          camera.Owner().Rotation(), camera.PixelSize()};
}

void DrawList::Begin(const Viewpoint& viewpoint) {
  viewpoint_ = viewpoint;
  // A batch keeps its memory from frame to frame, but not an embroidery's worth for a few shadows.
  std::erase_if(batches_, [this](const std::unique_ptr<Mesh>& batch) {
    constexpr std::size_t kSpareVertices = 4096;
    const auto& vertices = batch->Edit().vertices;
    const bool wasDrawn = std::ranges::count(items_, batch.get(), &Item::mesh) > 0;
    // This must run before the items are cleared, as they tell which batches were used. A batch of
    // 1000 vertices is kept up to a capacity of 8096.
    return !wasDrawn || vertices.capacity() > 4 * vertices.size() + kSpareVertices;
  });
  items_.clear();
  batchItems_.clear();
}

void DrawList::Add(const Mesh& mesh, const Material& material, const Mat4& model, int order) {
  const Vec3 center(model * Vec4(mesh.LocalBounds().Center(), 1));
  items_.push_back({&mesh, &material, model, order, glm::distance(center, viewpoint_.position)});
}

Geometry& DrawList::Batch(const Material& material, int order) {
  for (std::size_t i = 0; i < batchItems_.size(); ++i) {
    const Item& item = items_[batchItems_[i]];
    // Colour may differ because it is stored in the vertices. The order must match, since a batch
    // is sorted as one item.
    if (item.order == order && item.material->DiffersOnlyInColor(material)) {
      return batches_[i]->Edit();
    }
  }
  // Entry i of batchItems_ belongs to batch i, so the first batch without an entry is free.
  // Growing the vector moves only the pointers, so Geometry references handed out earlier stay
  // valid.
  if (batches_.size() == batchItems_.size()) batches_.push_back(std::make_unique<Mesh>());
  Mesh& mesh = *batches_[batchItems_.size()];
  // The index of the item pushed next.
  batchItems_.push_back(items_.size());
  items_.push_back({&mesh, &material, Mat4(1), order, 0, true});
  Geometry& geometry = mesh.Edit();
  geometry.vertices.clear();
  geometry.indices.clear();
  return geometry;
}

void DrawList::DropWhatIsOutOfView() {
  std::erase_if(items_, [this](const Item& item) {
    // Batches are kept whatever their place, and so are backdrops.
    return !item.batched && item.material->state.pass != Pass::Backdrop &&
           IsOutOfView(item.mesh->LocalBounds(), viewpoint_.viewProjection * item.model);
  });
  // Erasing shifts the items, so the stored indices no longer hold. Batch must not be called again
  // before Begin, as it would refill a batch that is still listed.
  batchItems_.clear();
}

bool DrawList::DrawsBefore(const Item& a, const Item& b) {
  const Pass pass = a.material->state.pass;
  if (pass != b.material->state.pass) return pass < b.material->state.pass;
  if (a.order != b.order) return a.order < b.order;
  // Far ones first, so that nearer ones blend over them. Solids below go nearest first within a
  // shader, which lets the depth test reject hidden pixels.
  if (pass == Pass::Transparent) return a.distance > b.distance;
  // Items of the remaining passes count as equal here, and the stable sort keeps them in the order
  // they were added.
  if (pass != Pass::Solid) return false;
  // Changing shader costs more than drawing a few hidden pixels.
  const Shader& shader = a.material->GetShader();
  const Shader& other = b.material->GetShader();
  return &shader != &other ? shader.Name() > other.Name() : a.distance < b.distance;
}

void DrawList::Draw() {
  batchItems_.clear();
  std::ranges::stable_sort(items_, DrawsBefore);
  const Material* current = nullptr;
  for (const Item& item : items_) {
    const Shader& shader = item.material->GetShader();
    // Materials are compared by address, and neighbours with the same one skip Apply and the
    // view's uniforms.
    if (item.material != current) {
      current = item.material;
      current->Apply();
      shader.Set("_ViewProjection", viewpoint_.viewProjection);
      shader.Set("_CameraPosition", viewpoint_.position);
      shader.Set("_ScreenSize", viewpoint_.pixelSize);
    }
    // A batch has its colours in the vertices already; white keeps them from being tinted twice.
    // This is set per item because a batch and a plain mesh may use the same material.
    shader.Set(kColorProperty, item.batched ? Vec4(1) : current->GetVector(kColorProperty));
    shader.Set("_Model", item.model);
    shader.Set("_NormalMatrix", NormalMatrix(item.model));
    item.mesh->Draw();
  }
}

// Sums up what the picture depends on, item by item in list order, so equal lists give equal
// fingerprints. Distance is left out.
void DrawList::AddTo(Fingerprint& fingerprint) const {
  fingerprint.Add(viewpoint_.viewProjection);
  fingerprint.Add(viewpoint_.position);
  fingerprint.Add(viewpoint_.rotation);
  fingerprint.Add(viewpoint_.pixelSize);
  fingerprint.Add(items_.size());
  for (const Item& item : items_) {
    item.material->AddTo(fingerprint);
    fingerprint.Add(item.model);
    fingerprint.Add(item.order);
    // A batch is filled afresh every time, so only its content tells.
    if (item.batched) {
      fingerprint.AddAll(std::span(item.mesh->Vertices()));
      fingerprint.AddAll(std::span(item.mesh->Indices()));
    } else {
      fingerprint.Add(item.mesh->Version());
    }
  }
}

// The quad's corners are already in clip space, from -1 to 1, so it needs no camera.
const Mesh& FullScreenMesh() { return AppState<ScreenQuad>().mesh; }

}  // namespace engine
