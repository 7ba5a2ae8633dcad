/*
 * Checks the order in which work from other threads, delayed calls and frame tasks run on the main
 * thread. Most steps append a short mark to one string, so that a single comparison shows what
 * ran, in which order and in which frame. Time moves when a test runs frames or seconds itself.
 * Core is started by the fixture's constructor on a configuration that adds nothing to the logging
 * settings.
 */
#include "engine/core/time.h"
#include "sdk_core/runtime/services/frame_host.h"
#include "sdk_core/runtime/threading/native_proxy_utility.h"
#include "sdk_core/runtime/threading/thread_utility.h"
#include "sdk_support/core_test.h"

namespace Halvex {
namespace {

using testing::ElementsAre;

class ThreadingTest : public support::CoreTest {
 protected:
  ThreadingTest() { StartCore("{}"); }

  // Keeps the pointer and not a copy of the text, so pass string literals. The action must not run
  // once the fixture is gone.
  engine::Action Note(const char* step) {
    return [this, step] { steps += step; };
  }
  static void QueueFromWorker(const engine::Action& callback) {
    // The temporary thread is joined at the end of this statement. The callback is therefore
    // queued when the function returns, and the reference to it outlives the thread.
    std::jthread([&] { ThreadUtility::ExecuteOnMainThread(callback); });
  }

  std::string steps;
  // Destroyed before steps, and both go before the base class's destructor shuts Core down.
  engine::Lifetime owner;
};

TEST_F(ThreadingTest, AWorkersCallbackRunsAfterTheNextFrameUpdate) {
  Core::FrameHost()->FrameUpdate.Add(owner, Note("U"));
  Core::FrameHost()->LateFrameUpdate.Add(owner, Note("L "));
  // The exception must be logged without keeping the callbacks queued after it from running.
  QueueFromWorker([] { throw std::runtime_error("lost"); });
  // Queues from another thread while the queue is being drained, and waits for that thread. It
  // would hang if the drain held the queue's lock during a callback. The new callback waits for
  // the next frame, hence "UabL" and then "UcL".
  QueueFromWorker([&] { steps += "a", QueueFromWorker(Note("c")); });
  QueueFromWorker(Note("b"));
  // The temporary lifetime ends with this statement, before any frame runs, so the callback is
  // dropped.
  ThreadUtility::AddAwaitingCallback(engine::Lifetime(), Note("ended"));
  // Already on the main thread, so it runs at once and its mark comes first.
  ThreadUtility::ExecuteOnMainThread(Note("now "));
  RunFrames(2);
  EXPECT_EQ(steps, "now UabL UcL ");
  EXPECT_EQ(log.TakeExceptions().size(), 1u);
}

TEST_F(ThreadingTest, NothingQueuedDuringDrainsIsLostOrReordered) {
  constexpr int kEach = 2000;
  // Declared before the workers, so that these are joined before the counters go.
  std::array<int, 4> next{};
  std::vector<std::jthread> workers;
  for (int& expected : next) {
    workers.emplace_back([&expected] {
      // A counter moves on only when the call that arrives is the one it expects. If call 5 were
      // lost or came after call 6, the counter would stay at 5 and not reach 2000.
      for (int i = 0; i < kEach; ++i)
        ThreadUtility::ExecuteOnMainThread([&expected, i] { expected += expected == i; });
    });
  }
  EXPECT_TRUE(RunUntil([&] { return std::ranges::min(next) == kEach; }));
}

TEST_F(ThreadingTest, DelayedCallsFollowTheirClocksAndTasksCanBeStopped) {
  Engine::IFrameHostService& host = *Core::FrameHost();
  const auto twoFrames = []() -> engine::Routine {
    co_await engine::NextFrame();
    co_await engine::NextFrame();
  };
  RunFrames();
  // Even a delay of 0 waits for the next frame, so its mark follows the first bar.
  const auto soon = host.InvokeAfter(Note("0"), 0);
  host.StartFrameTask(twoFrames(), Note("T"));
  host.InvokeAfter(Note("3"), 3 * kFrame);
  host.StopFrameTask(host.StartFrameTask(twoFrames(), Note("stopped")));
  host.CancelInvokeAfter(host.InvokeAfter(Note("cancelled"), kFrame));
  // The bar is written before each frame, so the marks after it belong to that frame: "0" in the
  // first, "T" in the second, "3" in the third.
  for (int frame = 0; frame < 3; ++frame) steps += '|', RunFrames();
  EXPECT_EQ(steps, "|0|T|3");
  // This call has already run, so cancelling it warns. The one cancelled while pending above gave
  // no warning.
  host.CancelInvokeAfter(soon);
  EXPECT_THAT(log.Lines(engine::LogLevel::Warning),
              ElementsAre("Could not find delegate. Impossible to cancel invokation."));

  // With the scale at 0 the scaled clock stands still: after one second the realtime call has run
  // and the other is still pending.
  engine::Time::SetScale(0);
  steps.clear();
  host.InvokeAfter(Note("scaled"), 0.5f);
  host.InvokeAfterRealtime(Note("real"), 0.5f);
  RunSeconds(1);
  host.ApplicationPause.Add(owner, [&](bool paused) { steps += paused ? " paused" : " resumed"; });
  engine->SetPaused(true);
  engine::Time::SetScale(1);
  // The scale is 1 again, so the pending call would come due in the next second if shutting down
  // did not discard it.
  ShutDownCore();
  RunSeconds(1);
  EXPECT_EQ(steps, "real paused");
}

TEST_F(ThreadingTest, AWorkerReportsHowItEndedAndThenCallsBack) {
  const std::pair<engine::Action, std::string> cases[] = {
      {[] {}, "Success"},
      {[] { throw std::runtime_error("knot"); }, "Unexpected error"},
      {[] { throw ThreadAbortException(); }, "Aborted"},
      {[] { throw engine::TaskCanceled(); }, "Async task cancelled."},
      {[] {
         // Throws the second exception while the first is being handled, which nests the abort
         // inside it. The result must name the abort and not the outer error.
         try {
           throw ThreadAbortException();
         } catch (...) {
           std::throw_with_nested(std::runtime_error("outer"));
         }
       },
       "Aborted with nested exception"}};
  for (const auto& [work, result] : cases) {
    log.Clear();
    // A coroutine lambda keeps its captures in the closure, not in the coroutine. Joining within
    // the same round keeps both the closure and the work alive until the thread has ended.
    const auto method = [&](std::stop_token) -> engine::Task<> { co_return work(); };
    ThreadUtility::RunMethodInThreadAsync("Spin", method, Note(".")).join();
    EXPECT_THAT(log.Lines(engine::LogLevel::Info),
                ElementsAre("[Thread / Spin] Started", "[Thread / Spin] Result: " + result));
  }
  // One dot for each of the five cases: the callback follows failures as well as success.
  EXPECT_EQ(steps, ".....");
}

TEST_F(ThreadingTest, AProxyIsConfiguredBeforeItWakesAndIsFoundByName) {
  using Native::NativeProxyUtility;
  struct Extra : engine::Component {};
  struct Proxy : engine::Component {
    // Copies the value at the moment of waking, which shows whether the setup function ran before
    // it.
    void OnWake() override { valueAtWake = value; }
    int value = 0, valueAtWake = 0;
  };
  Proxy& proxy = NativeProxyUtility::GetOrAddNativeProxy<Proxy, Extra>(
      "Inbox", [](engine::GameObject& object) { object.Get<Proxy>()->value = 7; });
  EXPECT_EQ(proxy.valueAtWake, 7);
  // An existing proxy is returned as it is, so the same address comes back.
  EXPECT_EQ(&NativeProxyUtility::GetOrAddNativeProxy<Proxy>("Inbox"), &proxy);
  EXPECT_TRUE(engine::GameObject::Find("NativeProxyParent")->FindChild("Inbox")->Get<Extra>());

  // Removes the whole object and not just the component, so proxy dangles from here on.
  NativeProxyUtility::RemoveNativeProxy<Proxy>("Inbox");
  EXPECT_FALSE(NativeProxyUtility::GetNativeProxy<Proxy>("Inbox") ||
               engine::GameObject::Find("Inbox"));
}

}  // namespace
}  // namespace Halvex
