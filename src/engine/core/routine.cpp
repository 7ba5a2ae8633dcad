/*
 * Steps coroutines from the frame loop. Start lists a routine and runs it to its first wait; after
 * that, Routines::Step offers each phase to the listed entries. Routine::Step passes the phase
 * down to the innermost awaited routine, which resumes if its wait is over. When an inner routine
 * ends, the outer one goes on within the same step. Entries that are over are skipped at once, but
 * erased only after the pass.
 */
#include "engine/core/routine.h"

#include <algorithm>
#include <vector>

#include "engine/core/app_state.h"
#include "engine/core/debug.h"
#include "engine/core/time.h"

namespace engine {
namespace {

struct Running {
  RoutineId id;
  Lifetime::Token owner;
  Routine routine;
  bool stopped = false;

  bool IsOver() const { return stopped || !owner.IsAlive(); }

  void Step(RoutinePhase phase) {
    if (IsOver()) return;
    try {
      if (routine.Step(phase)) return;
      // Rethrows what ended the routine, so that it is logged here and doesn't reach the other
      // routines' steps.
      routine.await_resume();
    } catch (...) {
      Debug::LogCurrentException();
    }
    stopped = true;
  }
};

struct Scheduler {
  std::vector<std::shared_ptr<Running>> running;
  std::uint64_t lastId = 0;
};

Running* Find(RoutineId id) {
  const auto& running = AppState<Scheduler>().running;
  const auto found = std::ranges::find(running, id, [](const auto& entry) { return entry->id; });
  return found == running.end() ? nullptr : found->get();
}

Wait ForTime(double (*clock)(), float seconds) {
  // The end is fixed when the wait is made. The tolerance lets a frame that falls a hair short of
  // it count.
  return Until([clock, end = clock() + seconds - Time::kTolerance] { return clock() >= end; });
}

}  // namespace

void Routine::await_resume() const {
  if (coroutine_.promise().error) std::rethrow_exception(coroutine_.promise().error);
}

bool Routine::Step(RoutinePhase phase) {
  promise_type& promise = coroutine_.promise();
  if (promise.inner) {
    if (promise.inner->Step(phase)) return true;
  } else if (promise.ready && (promise.phase != phase || !promise.ready())) {
    return true;
  }
  // Cleared before resuming, because the coroutine sets its next wait while it runs; clearing
  // afterwards would wipe that out.
  promise.inner = nullptr;
  promise.ready = nullptr;
  coroutine_.resume();
  return !coroutine_.done();
}

Wait NextFrame() {
  return Until([] { return true; });
}

Wait Seconds(float seconds) { return ForTime(Time::Now, seconds); }

Wait UnscaledSeconds(float seconds) { return ForTime(Time::UnscaledNow, seconds); }

Wait Until(std::function<bool()> condition) {
  // The frame is noted when the wait is made: one made in frame 7 can end in frame 8 at the
  // earliest, even if its condition already holds.
  return {[condition = std::move(condition), frame = Time::FrameCount()] {
            return Time::FrameCount() > frame && condition();
          },
          RoutinePhase::AfterTweens};
}

Wait EndOfFrame() {
  return {[] { return true; }, RoutinePhase::EndOfFrame};
}

RoutineId Routines::Start(const Lifetime& owner, Routine routine) {
  Scheduler& scheduler = AppState<Scheduler>();
  // The first step may start other routines and make the list grow; the shared pointer keeps this
  // entry alive and in place meanwhile.
  const auto entry = std::make_shared<Running>(
      Running{RoutineId{++scheduler.lastId}, owner.Watch(), std::move(routine)});
  scheduler.running.push_back(entry);
  entry->Step(RoutinePhase::AfterTweens);
  return entry->id;
}

void Routines::Stop(RoutineId id) {
  // Only marked, since the routine may be the one calling, and a coroutine must not be destroyed
  // while it runs.
  if (Running* entry = Find(id)) entry->stopped = true;
}

bool Routines::IsRunning(RoutineId id) {
  const Running* entry = Find(id);
  return entry && !entry->IsOver();
}

void Routines::Step(RoutinePhase phase) {
  auto& running = AppState<Scheduler>().running;
  // The copy also keeps ended routines until the list is in order again: their locals may start or
  // stop others as they are destroyed.
  const auto stepping = running;
  for (const auto& entry : stepping) entry->Step(phase);
  std::erase_if(running, [](const auto& entry) { return entry->IsOver(); });
}

// The list is emptied before the routines are destroyed, so their locals' destructors find it in
// order.
void Routines::StopAll() { const auto stopped = std::exchange(AppState<Scheduler>().running, {}); }

}  // namespace engine
