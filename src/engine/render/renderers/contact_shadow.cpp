/*
 * Puts one soft oval per shadow into a batch shared through the draw list.
 */
#include "engine/render/renderers/contact_shadow.h"

#include "engine/render/renderers/soft_shape.h"
#include "engine/scene/game_object.h"

namespace engine {

ContactShadow::ContactShadow() { SetMaterial(Material::Create("soft_shape", kDecal)); }

void ContactShadow::Submit(DrawList& list, const Material& material) const {
  const Mat4 world = Owner().WorldMatrix();
  // Columns 0 and 2 are the object's x and z axes in the world, so its turn and scale shape the
  // oval.
  AddSoftShape(list.Batch(material, sortingOrder), SoftShape::Shadow, world * Vec4(center, 1),
               world[0] * radius.x, world[2] * radius.y, color);
}

}  // namespace engine
