/*
 * Changes an event's subscribers at awkward moments: during a raise, after an owner has ended, and
 * while another thread is raising.
 */
#include "engine/core/event.h"

#include <thread>

#include <gmock/gmock.h>

namespace engine {
namespace {

struct Counter : Lifetime {
  void Count(int step) { total += step; }
  int total = 0;
};

TEST(Event, ChangesMadeWhileItIsRaisedAreSafe) {
  const Lifetime owner;
  auto event = std::make_unique<Event<>>();
  std::string calls;
  SubscriptionId second{};
  // The first handler removes the second before its turn, so no b appears, and the one it adds
  // must wait for a later raise. The third destroys the event itself, yet d still runs: "acd".
  event->Add(owner, [&] {
    calls += 'a';
    event->Remove(second);
    event->Add(owner, [&] { calls += 'n'; });
  });
  second = event->Add(owner, [&] { calls += 'b'; });
  event->Add(owner, [&] {
    calls += 'c';
    event.reset();
  });
  event->Add(owner, [&] { calls += 'd'; });
  event->Raise();
  EXPECT_EQ(calls, "acd");
}

TEST(Event, AMethodIsSubscribedOnceAndEndsWithItsOwner) {
  Event<int> event;
  Counter kept;
  event.Add(kept, &Counter::Count);
  event.Add(kept, &Counter::Count);
  {
    Counter gone;
    event.Add(gone, &Counter::Count);
  }
  event.Raise(3);
  // The total is 3 rather than 6, as the repeated subscription counts once.
  EXPECT_EQ(kept.total, 3);

  event.Remove(kept, &Counter::Count);
  EXPECT_FALSE(event.HasSubscribers());
}

TEST(Event, AnOwnerThatEndsWaitsForItsCallOnAnotherThread) {
  Event<> event;
  std::atomic<bool> stop = false;
  std::thread raiser([&] {
    while (!stop) event.Raise();
  });
  int callsAfterTheEnd = 0;
  for (int round = 0; round < 200; ++round) {
    Lifetime owner;
    std::atomic<bool> entered = false, inside = false;
    event.Add(owner, [&] {
      // The assignment runs from right to left, so entered is set first. The yield then keeps the
      // call open while the main thread ends the owner.
      inside = entered = true;
      std::this_thread::yield();
      inside = false;
    });
    while (!entered) std::this_thread::yield();
    // Must block until a running handler returns, as the handler uses flags that vanish with this
    // round.
    owner.EndLifetime();
    callsAfterTheEnd += inside;
  }
  stop = true;
  raiser.join();
  EXPECT_EQ(callsAfterTheEnd, 0);
}

}  // namespace
}  // namespace engine
