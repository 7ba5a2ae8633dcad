/*
 * Simulates particles in the object's own space and turns them into world-space quads when
 * submitted. Each update ages and moves the living, removes the expired, then emits what is owed.
 * Enabling clears the particles and makes a burst due, which the next update pays out.
 */
#include "engine/render/renderers/particle_system.h"

#include <cmath>

#include "engine/core/time.h"
#include "engine/scene/game_object.h"

namespace engine {
namespace {

/// The shares of its life in which a particle grows and shrinks.
constexpr float kGrowing = 0.08f;
constexpr float kShrinking = 0.3f;
constexpr float kPaperAspect = 0.6f;

}  // namespace

ParticleSystem::ParticleSystem() { SetMaterial(Material::Create("soft_shape", kTransparent)); }

void ParticleSystem::OnEnable() {
  Renderer::OnEnable();
  particles_.clear();
  burstDue_ = true;
  owed_ = 0;
}

void ParticleSystem::OnUpdate() {
  const float step = Time::Delta();
  for (Particle& particle : particles_) {
    particle.age += step;
    // The exponential makes drag independent of the frame rate: two half steps slow a particle as
    // much as one whole step.
    particle.velocity = particle.velocity * std::exp(-drag * step) - kUp * (gravity * step);
    particle.position += particle.velocity * step;
  }
  std::erase_if(particles_,
                [](const Particle& particle) { return particle.age >= particle.lifetime; });

  // The fraction left over is carried to the next frame. At a rate of 20 and steps of 0.016 s,
  // 0.32 is owed per frame; the fourth frame reaches 1.28, emits one and keeps 0.28.
  owed_ += rate * step + (std::exchange(burstDue_, false) ? burst : 0);
  for (; owed_ >= 1; --owed_) Emit();
}

void ParticleSystem::Emit() {
  particles_.push_back({.position = PickDirection(180) * Pick({0, startRadius}),
                        .velocity = PickDirection(coneAngle) * Pick(speed),
                        .axis = PickDirection(180),
                        .color = colors.empty() ? kWhite : colors[random_() % colors.size()],
                        .size = Pick(size),
                        .spin = Pick(spin),
                        .lifetime = Pick(lifetime)});
}

float ParticleSystem::Pick(Spread spread) {
  return glm::mix(spread.min, spread.max, std::generate_canonical<float, 24>(random_));
}

Vec3 ParticleSystem::PickDirection(float withinDegrees) {
  // Picking the height evenly between the cosine and 1 spreads directions evenly over the sphere's
  // cap; picking the angle evenly would crowd them round the pole. 180 degrees gives -1 to 1, the
  // whole sphere.
  const float height = Pick({std::cos(glm::radians(withinDegrees)), 1});
  const float around = Pick({0, 2 * kPi});
  // Rounding could push the difference just below zero, and the root would be NaN.
  const float reach = std::sqrt(std::max(0.0f, 1 - height * height));
  return {reach * std::cos(around), height, reach * std::sin(around)};
}

void ParticleSystem::Submit(DrawList& list, const Material& material) const {
  Geometry& batch = list.Batch(material, sortingOrder);
  const Mat4 world = Owner().WorldMatrix();
  const float scale = glm::length(Vec3(world[0]));
  const bool isPaper = shape == SoftShape::Paper;
  for (const Particle& particle : particles_) {
    const float life = particle.age / particle.lifetime;
    // The smaller of the two ramps wins. With a lifetime of 1, a particle is at half its size at
    // age 0.04 and again at 0.85.
    const float reach =
        scale * particle.size / 2 * Clamp01(std::min(life / kGrowing, (1 - life) / kShrinking));
    // Spinning about the view's forward axis keeps a figure facing the camera, while paper turns
    // about its own random axis.
    const Quat turn =
        list.View().rotation * glm::angleAxis(glm::radians(particle.spin * particle.age),
                                              isPaper ? particle.axis : kForward);
    AddSoftShape(batch, shape, world * Vec4(particle.position, 1), turn * kRight * reach,
                 turn * kUp * (isPaper ? reach * kPaperAspect : reach), particle.color);
  }
}

}  // namespace engine
