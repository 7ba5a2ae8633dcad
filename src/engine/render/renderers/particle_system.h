#pragma once

#include <random>
#include <vector>

#include "engine/render/renderers/renderer.h"
#include "engine/render/renderers/soft_shape.h"

namespace engine {

/// Each particle takes its own value between the two.
struct Spread {
  float min = 0;
  float max = 0;
};

/// Throws particles from its object, in that object's space, starting afresh whenever it is
/// enabled. They shrink away at the end of their lives.
class ParticleSystem : public Renderer {
 public:
  ParticleSystem();

  /// Paper tumbles; the other shapes face the camera.
  SoftShape shape = SoftShape::Paper;
  std::vector<Color> colors{kWhite};
  /// How many are thrown at the start, and how many each second from then on.
  int burst = 30;
  float rate = 0;
  /// They start within this distance of the origin and fly within `coneAngle` of straight up.
  float startRadius = 0;
  float coneAngle = 180;
  Spread speed{1, 2};
  Spread lifetime{0.6f, 1};
  Spread size{0.1f, 0.2f};
  /// Degrees a second.
  Spread spin{-360, 360};
  float gravity = 0;
  /// How quickly the air slows them, per second.
  float drag = 0;

  std::size_t ParticleCount() const { return particles_.size(); }

  void Submit(DrawList& list, const Material& material) const override;

 protected:
  void OnEnable() override;
  void OnUpdate() override;

 private:
  struct Particle {
    Vec3 position;
    Vec3 velocity;
    Vec3 axis;
    Color color;
    float size;
    float spin;
    float lifetime;
    float age = 0;
  };

  void Emit();
  float Pick(Spread spread);
  Vec3 PickDirection(float withinDegrees);

  std::vector<Particle> particles_;
  bool burstDue_ = false;
  float owed_ = 0;
  /// Its own source, so that decoration never changes what the game's chance deals.
  std::minstd_rand random_{Id().index};
};

}  // namespace engine
