/*
 * Swaps the one level in play for a fresh instance under a parent object, and dyes thread
 * materials in the palette that the subclass supplies through Palette().
 */
#include "gameplay/levels/level_loader.h"

#include "gameplay/data/data_holder.h"

namespace game {

using namespace engine;

namespace {

// The shared material itself is dyed before it is copied, so it keeps the last colour asked for.
std::shared_ptr<Material> DyedCopy(Material& shared, Color color) {
  shared.SetColor(color);
  return shared.Copy();
}

}  // namespace

void LevelLoader::ChangeReelType(int index) {
  if (_currentLevel) _currentLevel->ChangeReelType(index);
}

std::shared_ptr<Material> LevelLoader::Create_lr_Mat(ThreadType type) const {
  return DyedCopy(*DataHolder::Instance().default_lr_ThreadMat, GetColor(type));
}

std::shared_ptr<Material> LevelLoader::CreateMat(ThreadType type) const {
  return DyedCopy(*DataHolder::Instance().defaultThreadMat, GetColor(type));
}

Level& LevelLoader::ReplaceLevel(const Template& source, GameObject& parent) {
  if (_currentLevel) _currentLevel->Owner().DestroyImmediate();
  _currentLevel = Instantiate<Level>(source, &parent);
  _currentLevel->DisableCamera();
  return *_currentLevel;
}

}  // namespace game
