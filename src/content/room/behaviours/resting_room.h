#pragma once

#include <memory>
#include <vector>

#include "engine/scene/component.h"
#include "engine/timeline/director.h"

namespace content {

/// Lets the room's life come to rest while nobody touches the phone, so that a home screen left
/// alone draws nothing. After a while without a finger on the screen, each looping director on its
/// object plays its turn to the end, where all stand as they began, and holds there. The next touch
/// sets them going again from the start of their turn.
class RestingRoom : public engine::Component {
 public:
  static constexpr float kRestAfterSeconds = 20;

  /// Whether the room has been left alone long enough and every director it stilled has come to
  /// the end of its turn.
  bool IsResting() const;

 private:
  struct Stilled {
    engine::Handle<engine::Director> director;
    std::shared_ptr<const engine::TimelineAsset> timeline;
  };

  void OnUpdate() override;
  void Still();
  void Wake();

  std::vector<Stilled> stilled_;
  float untouched_ = 0;
};

}  // namespace content
