/*
 * Binds the tracks of a timeline to scene objects, then poses them as time moves on and sends the
 * markers that it passes. Play, OnUpdate and the restart of a loop go through AdvanceTo, which
 * poses before it notifies; SetTime only poses. Receivers may call back into the director in the
 * middle of that, so Play, Stop and SetTime count up jumps_, and AdvanceTo gives way when the
 * count has changed.
 */
#include "engine/timeline/director.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/core/debug.h"
#include "engine/core/time.h"

namespace engine {
namespace {

/// From -180 to 180, so that a key near zero is reached the short way round.
Vec3 Signed(Vec3 degrees) { return degrees - 360.0f * glm::round(degrees / 360.0f); }

// A rotation of 350 degrees is read as -10, so a key of 0 turns it by 10 and not by 350.
Vec3 Read(const Transform& object, TrackProperty property) {
  if (property == TrackProperty::Position) return object.LocalPosition();
  if (property == TrackProperty::Rotation) return Signed(object.LocalEulerAngles());
  return object.LocalScale();
}

void Write(Transform& object, TrackProperty property, Vec3 value) {
  if (property == TrackProperty::Position) return object.SetLocalPosition(value);
  if (property == TrackProperty::Rotation) return object.SetLocalEulerAngles(value);
  object.SetLocalScale(value);
}

}  // namespace

void Director::Play(std::shared_ptr<const TimelineAsset> timeline) {
  Stop();
  // Bind can throw, and timeline_ is set only after it, so a failed Play leaves the director not
  // playing.
  Bind(*timeline);
  timeline_ = std::move(timeline);
  AdvanceTo(0);
}

void Director::Stop() {
  timeline_.reset();
  channels_.clear();
  switches_.clear();
  time_ = 0;
  nextMarker_ = 0;
  paused_ = false;
  ++jumps_;
}

void Director::SetTime(float time) {
  if (!timeline_) return;
  time_ = std::clamp(time, 0.0f, timeline_->duration);
  const auto& markers = timeline_->markers;
  // The tolerance is taken off so that a marker at the new time itself is still to be sent.
  const auto next =
      std::ranges::lower_bound(markers, time_ - Time::kTolerance, {}, &SignalEmitter::time);
  nextMarker_ = next - markers.begin();
  ++jumps_;
  Pose();
}

void Director::OnUpdate() {
  if (!IsPlaying()) return;
  const double duration = timeline_->duration;
  const double time = time_ + Time::Delta();
  const bool ended = time >= duration - Time::kTolerance;
  if (!AdvanceTo(ended ? duration : time) || !ended) return;
  if (wrapMode == WrapMode::None) {
    Stop();
  } else if (wrapMode == WrapMode::Loop && duration > 0) {
    // Carries the overshoot along: with a duration of 2, a frame that reaches 2.2 goes on at 0.2.
    // The max covers an end reached within the tolerance, just below the duration.
    nextMarker_ = 0;
    AdvanceTo(std::fmod(std::max(time - duration, 0.0), duration));
  }
}

void Director::Bind(const TimelineAsset& timeline) {
  for (const AnimationTrack& track : timeline.animations) {
    GameObject& object = Target(track.target);
    // Tracks for the same property of one object share a channel, so its start is read once and
    // they build on each other.
    const auto found = std::ranges::find_if(channels_, [&](const Channel& channel) {
      return channel.object.Get() == &object && channel.property == track.property;
    });
    if (found != channels_.end()) {
      found->tracks.push_back(&track);
    } else {
      channels_.push_back({object, track.property, Read(object, track.property), {&track}});
    }
  }
  for (const ActivationTrack& track : timeline.activations) {
    const Handle<GameObject> object = Target(track.target);
    const auto found = std::ranges::find(switches_, object, &Switch::object);
    if (found != switches_.end()) {
      found->tracks.push_back(&track);
    } else {
      switches_.push_back({object, {&track}});
    }
  }
}

GameObject& Director::Target(const std::string& name) const {
  GameObject* object = Owner().FindChild(name);
  if (!object) throw std::invalid_argument("the timeline moves a missing object: " + name);
  return *object;
}

bool Director::AdvanceTo(double time) {
  time_ = time;
  Pose();
  // Keeps the markers alive when a receiver calls Stop or Play.
  const auto timeline = timeline_;
  const int jumps = jumps_;
  while (nextMarker_ < timeline->markers.size()) {
    const SignalEmitter& marker = *timeline->markers[nextMarker_];
    if (marker.time > time + Time::kTolerance) break;
    // Counted before sending, so a receiver that pauses isn't sent the same marker again after
    // Resume.
    ++nextMarker_;
    // By index, because a receiver may add a component.
    for (size_t i = 0; i < Owner().Components().size(); ++i) {
      Component& component = *Owner().Components()[i];
      auto* receiver = dynamic_cast<INotificationReceiver*>(&component);
      if (!receiver || !component.IsActiveAndEnabled()) continue;
      Guarded([&] { receiver->OnNotify(*this, marker, Owner()); });
    }
    if (jumps != jumps_ || paused_) return false;
  }
  return true;
}

void Director::Pose() const {
  const float time = Time();
  for (const Channel& channel : channels_) {
    // Each pose begins from the value at Play, not from the last pose, so time may jump either way
    // and additive tracks don't pile up.
    Vec3 value = channel.start;
    for (const AnimationTrack* track : channel.tracks) value = track->Evaluate(time, value);
    if (channel.object) Write(*channel.object, channel.property, value);
  }
  for (const Switch& toggle : switches_) {
    const bool active =
        std::ranges::any_of(toggle.tracks, [time](auto* track) { return track->Covers(time); });
    if (toggle.object) toggle.object->SetActive(active);
  }
}

}  // namespace engine
