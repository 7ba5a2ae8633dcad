/*
 * Follows coroutines through waiting, failing and being dropped: where a task resumes, what its
 * waiter gets, and when its frame is destroyed. Tasks are driven by hand through a TaskSource,
 * while routines run on the simulated clock as frames pass.
 */
#include "engine/core/task.h"

#include <thread>

#include "engine/core/main_thread.h"
#include "engine/core/routine.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using TaskTest = support::EngineTest;
using testing::ElementsAre;

Task<bool> ResumesOnMainThread(Task<int> awaited) {
  co_await awaited;
  co_return MainThread::IsCurrent();
}

struct Doubler : Lifetime {
  // The unnamed pointer is stored in the coroutine's frame, so its use count tells whether that
  // frame still exists.
  Task<int> Double(Task<int> awaited, std::shared_ptr<int> /*held*/) {
    co_return 2 * co_await awaited;
  }
};

TEST_F(TaskTest, GoesOnInTheContextThatWaited) {
  const TaskSource<int> source;
  const Task<bool> onMain = ResumesOnMainThread(source.GetTask());
  Task<bool> onWorker;
  std::thread([&] {
    // Waiting and setting the result happen on the same worker thread, so this task has finished
    // by the time of the join. The main thread's task needs a frame before it goes on.
    onWorker = ResumesOnMainThread(source.GetTask());
    source.SetResult(1);
  }).join();

  EXPECT_FALSE(onWorker.Result());
  EXPECT_FALSE(onMain.IsDone());
  RunFrames();
  EXPECT_TRUE(onMain.Result());
  // The first result stands, and a later one is turned down with false.
  EXPECT_FALSE(source.SetResult(2));
}

TEST_F(TaskTest, FailureAndAbandonmentReachTheWaiter) {
  Doubler doubler;
  const TaskSource<int> failing;
  const Task<int> failed = doubler.Double(failing.GetTask(), nullptr);
  failing.SetException(std::make_exception_ptr(std::domain_error("no")));
  EXPECT_THROW(failed.Result(), std::domain_error);
  // A detached task has nobody to look at its result, so the failure goes to the log.
  failed.Detach();
  EXPECT_THAT(log.TakeExceptions(), ElementsAre("no"));

  // The temporary source dies at the end of this statement without giving a result, which cancels
  // whoever waits for it.
  const Task<int> abandoned = doubler.Double(TaskSource<int>().GetTask(), nullptr);
  RunFrames();
  EXPECT_THROW(abandoned.Result(), TaskCanceled);
}

TEST_F(TaskTest, IsDestroyedInsteadOfResumedAfterItsOwnerOrTheAppEnds) {
  const auto held = std::make_shared<int>();
  const TaskSource<int> source;
  // The temporary Doubler ends with this statement, before the result arrives, so the coroutine
  // must not resume.
  const Task<int> orphan = Doubler().Double(source.GetTask(), held);
  source.SetResult(1);
  EXPECT_THROW(orphan.Result(), TaskCanceled);

  Doubler doubler;
  const TaskSource<int> never;
  doubler.Double(never.GetTask(), held).Detach();
  // One count is held here and one in the waiting frame. The orphan's frame has already let go of
  // its own.
  EXPECT_EQ(held.use_count(), 2);
  Quit();
  EXPECT_EQ(held.use_count(), 1);
}

Routine Inner(std::string& steps) {
  steps += "inner ";
  co_await Delay(1);
  steps += "delayed ";
  throw std::runtime_error("inner failed");
}

Routine Outer(std::string& steps) {
  try {
    co_await Inner(steps);
  } catch (const std::runtime_error&) {
    steps += "caught";
  }
}

TEST_F(TaskTest, ARoutineWaitsForRoutinesAndTasksOnTheSimulatedClock) {
  const Lifetime owner;
  std::string steps;
  const RoutineId id = Routines::Start(owner, Outer(steps));
  // A delay of 1 takes thirty frames here: after 29 the inner routine still waits, and the next
  // one carries its exception into the outer routine's catch.
  RunFrames(29);
  EXPECT_EQ(steps, "inner ");
  RunFrames();
  EXPECT_EQ(steps, "inner delayed caught");
  EXPECT_FALSE(Routines::IsRunning(id));
}

}  // namespace
}  // namespace engine
