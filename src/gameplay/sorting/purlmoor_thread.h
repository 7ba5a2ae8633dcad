#pragma once

#include <memory>

#include "engine/render/renderers/renderer.h"
#include "engine/tween/tween.h"
#include "gameplay/data/color_data.h"

namespace game {

/// The shader property that hides yarn: 0 shows all of it, 1 none.
inline constexpr std::string_view kRevealProperty = "_Reveal";

/// One slot of a spool. Its state is `type`; what is drawn only follows that.
class Purlmoor_Thread : public engine::Component {
 public:
  ThreadType type = ThreadType::none;
  engine::Handle<engine::Renderer> targetedMesh;
  /// The palette of the mode being played.
  std::shared_ptr<const ColorData> palette;

  void ChangeColour_withOutAnim(ThreadType newType);
  /// Also shows or hides the thread at once.
  void ChangeColour_withOutAnim_createNewMat(ThreadType newType);
  /// Takes the colour at once, and winds the thread on.
  void FillThread(ThreadType newType);
  /// Unwinds the thread. The slot keeps its colour until that is done.
  void EmptyThread();

 private:
  void SetReveal(float hidden);
  engine::Tween& Wind(float from, float to, float seconds);

  std::shared_ptr<engine::Material> _newMat;
};

}  // namespace game
