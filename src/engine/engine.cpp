/*
 * Fixes the order in which the engine's parts start, take their turns within a frame, and shut
 * down. RunFrame moves the clock, runs queued work and input, then updates, tweens and late
 * updates, and only after drawing destroys objects and saves. The destructor goes through Quit
 * first, so components hear of the end while the other parts still work, and the app state goes
 * last.
 */
#include "engine/engine.h"

#include "engine/core/app.h"
#include "engine/core/app_state.h"
#include "engine/core/debug.h"
#include "engine/core/input.h"
#include "engine/core/main_thread.h"
#include "engine/core/random.h"
#include "engine/core/task.h"
#include "engine/core/time.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"
#include "engine/storage/paths.h"
#include "engine/storage/prefs.h"
#include "engine/tween/tween.h"
#include "engine/ui/ui.h"

namespace engine {

Engine::Engine(const EngineOptions& options) {
  // What is used first is destroyed last, and everything else may use these to the end.
  Debug::SetEnabled(true);
  App::SetHeadless(options.headless);
  Time::SetScale(1);
  MainThread::Claim();
  Paths::Set(options.assets, options.dataDir);
  Screen::SetSize(options.width, options.height);
  Random::Seed(options.seed);
  Ui::Start();
}

Engine::~Engine() {
  Quit();
  // The worker pool listens to this and joins its threads, so its jobs can finish while MainThread
  // is still open. Guarded is here because an exception that left a destructor would end the
  // process.
  Guarded([] { App::Stopping().Raise(); });
  MainThread::Close();
  Routines::StopAll();
  detail::DropSuspendedTasks();
  // The host may have called Quit long before; this catches objects made since then.
  World::Current().DestroyAll();
  Prefs::SaveAndWait();
  DestroyAppState();
}

void Engine::RunFrame(float seconds, const Action& draw) {
  World& world = World::Current();
  // The clock moves before anything else, so the whole frame reads the same time.
  Time::Advance(seconds);
  MainThread::Pump();
  Input::BeginFrame();
  Ui::ProcessInput();
  world.RunStarts();
  world.RunUpdates();
  Tween::StepAll();
  Routines::Step(RoutinePhase::AfterTweens);
  // What appeared during this frame is set up before anyone sees it.
  world.RunStarts();
  world.RunLateUpdates();
  if (draw) draw();
  Routines::Step(RoutinePhase::EndOfFrame);
  world.RunDestruction();
  Scenes::ContinueLoading();
  Prefs::Save();
}

void Engine::SetPaused(bool paused) {
  // Repeating the current state notifies nobody and saves nothing.
  if (paused == App::IsPaused()) return;
  App::SetPaused(paused);
  World::Current().NotifyFocus(!paused);
  World::Current().NotifyPause(paused);
  Prefs::Save();
}

void Engine::Quit() {
  // The flag is set before anyone is notified, so a component that calls Quit from its handler
  // does not start it again, and the destructor's call does nothing after the host's.
  if (std::exchange(hasQuit_, true)) return;
  World::Current().NotifyQuit();
  World::Current().DestroyAll();
}

}  // namespace engine
