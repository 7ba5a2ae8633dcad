/*
 * Makes a full-screen mesh that writes no depth, so it can't hide what is drawn later.
 */
#include "content/spools/backdrop.h"

namespace content {

using namespace engine;

MeshRenderer& AddBackdrop(GameObject& object) {
  constexpr RenderState kBehindAll{.pass = Pass::Backdrop, .depthWrite = false};
  return AddMesh(object, FullScreenMesh().Copy(), Material::Create("knitting", kBehindAll));
}

}  // namespace content
