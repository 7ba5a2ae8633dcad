/*
 * Gives the renderer its own copy of the mesh, then brightens the vertices within the brush's
 * bounds step by step.
 */
#include "game_services/effects/massage_clean.h"

#include "engine/core/time.h"
#include "engine/render/renderers/mesh_renderer.h"
#include "engine/scene/game_object.h"

namespace game {

using namespace engine;

void MassageClean::OnEnable() {
  mMesh = MeshF->GetMesh()->Copy();
  MeshF->SetMesh(mMesh);
  // With alpha 0 the gain leaves the vertices' alpha as it is.
  changeColor = kWhite.WithAlpha(0);
}

void MassageClean::OnUpdate() {
  // Walking every vertex is costly, so it is done in every second frame.
  skipFrame = !skipFrame;
  if (skipFrame) return;

  const Bounds reach = brush->WorldBounds();
  const Vec4 gain = changeColor.ToVec4() * (cleanPower * Time::Delta() * cleanMultiplier);
  for (Vertex& vertex : mMesh->Edit().vertices) {
    // Red alone tells whether a vertex is done: at 1 it is skipped.
    if (vertex.color.r < 1 && reach.Contains(MeshF->Owner().TransformPoint(vertex.position))) {
      const Vec4 cleaned = vertex.color.ToVec4() + gain;
      vertex.color = {cleaned.r, cleaned.g, cleaned.b, cleaned.a};
    }
  }
}

}  // namespace game
