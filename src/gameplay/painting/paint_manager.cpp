/*
 * Records drawing commands for a Paintable's textures and runs them at once. initTextures has to
 * come first, since it draws the island texture that paint then hands to the extending material.
 * Both use the same paintMaterial, with prepareUVID choosing between marking islands and painting.
 */
#include "gameplay/painting/paint_manager.h"

namespace game {

using namespace engine;

void PaintManager::OnWake() {
  GenericSingletonClass::OnWake();
  paintMaterial = std::make_shared<Material>(texturePaint, kOverwrite);
  extendMaterial = std::make_shared<Material>(extendIslands, kOverwrite);
  command.name = "CommmandBuffer - " + Owner().Name();
}

void PaintManager::initTextures(Paintable& paintable) {
  command.SetRenderTarget(paintable.getMask());
  command.SetRenderTarget(paintable.getExtend());
  command.SetRenderTarget(paintable.getSupport());

  paintMaterial->SetFloat(prepareUVID, 1);
  command.SetRenderTarget(paintable.getUVIslands());
  command.DrawRenderer(paintable.getRenderer(), paintMaterial);
  RunCommands();
}

void PaintManager::paint(Paintable& paintable, Vec3 pos, float radius, float hardness,
                         float strength, Color color) {
  // Undoes the 1 that initTextures leaves on the shared material.
  paintMaterial->SetFloat(prepareUVID, 0);
  paintMaterial->SetVector(positionID, {pos, 0});
  paintMaterial->SetFloat(hardnessID, hardness);
  paintMaterial->SetFloat(strengthID, strength);
  paintMaterial->SetFloat(radiusID, radius);
  // The brush reads the earlier paint from the copy, because the mask is the target of the same
  // draw.
  paintMaterial->SetTexture(textureID, paintable.getSupport());
  paintMaterial->SetColor(colorID, color);
  extendMaterial->SetFloat(uvOffsetID, paintable.extendsIslandOffset);
  extendMaterial->SetTexture(uvIslandsID, paintable.getUVIslands());

  command.SetRenderTarget(paintable.getMask());
  command.DrawRenderer(paintable.getRenderer(), paintMaterial);
  // Refreshes the copy so that the next stamp builds on this one.
  command.Blit(paintable.getMask(), paintable.getSupport());
  command.Blit(paintable.getMask(), paintable.getExtend(), extendMaterial);
  RunCommands();
}

void PaintManager::RunCommands() {
  command.Execute();
  command.Clear();
}

}  // namespace game
