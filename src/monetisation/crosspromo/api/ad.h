#pragma once

#include "engine/core/event.h"

namespace Halvex::CrossPromo {

/// An ad for one of the publisher's other apps. Its events may be raised on a thread of the
/// platform: hand over to the main thread before touching the game.
class IAd {
 public:
  virtual ~IAd() = default;

  /// Shown or ShowFailed follows. A destroyed ad refuses.
  virtual void Show() = 0;
  virtual void Click() = 0;
  virtual void Hide() = 0;
  virtual void Destroy() = 0;
  /// Reports the impression, once.
  virtual void Impress() = 0;

  engine::Event<> Shown;
  engine::Event<> Hidden;
  engine::Event<> ShowFailed;
  engine::Event<> Clicked;
};

/// What an ad of the rewarded unit is besides an IAd.
class IRewardSource {
 public:
  /// Whether the viewer earned the reward; settled before Hidden is raised. Any thread.
  virtual bool GrantReward() const = 0;

 protected:
  ~IRewardSource() = default;
};

}  // namespace Halvex::CrossPromo
