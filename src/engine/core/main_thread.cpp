/*
 * Holds actions by due time until the main thread runs them. The Post methods file them in one
 * Mailbox under its mutex, and Pump takes out those that are due and runs them unlocked. Until
 * Claim has stored a thread, IsCurrent is false everywhere, so Run posts instead of calling.
 */
#include "engine/core/main_thread.h"

#include <map>
#include <thread>

#include "engine/core/app_state.h"
#include "engine/core/debug.h"
#include "engine/core/time.h"

namespace engine {
namespace {

struct Mailbox {
  std::atomic<std::thread::id> thread;
  std::mutex mutex;
  /// By the time they are due; equal times keep their order.
  std::multimap<double, Action> waiting;
  bool closed = false;
};

}  // namespace

bool MainThread::IsCurrent() { return AppState<Mailbox>().thread == std::this_thread::get_id(); }

void MainThread::Post(Action action) { PostAfter(0, std::move(action)); }

void MainThread::Post(const Lifetime& owner, Action action) {
  // Keeps a token, not the owner, which may be gone by the time this runs. The pin holds off an
  // EndLifetime on another thread until the action returns.
  Post([token = owner.Watch(), action = std::move(action)] {
    if (const Lifetime::Pin pin{token}) action();
  });
}

void MainThread::PostAfter(float seconds, Action action) {
  Mailbox& mailbox = AppState<Mailbox>();
  // A negative or NaN delay counts as 0.
  const double due = Time::UnscaledNow() + (seconds > 0 ? seconds : 0);
  const std::scoped_lock lock(mailbox.mutex);
  if (!mailbox.closed) mailbox.waiting.emplace(due, std::move(action));
}

void MainThread::Run(const Lifetime& owner, Action action) {
  if (!IsCurrent()) {
    Post(owner, std::move(action));
  } else if (owner.IsAlive()) {
    action();
  }
}

void MainThread::Claim() { AppState<Mailbox>().thread = std::this_thread::get_id(); }

void MainThread::Pump() {
  Mailbox& mailbox = AppState<Mailbox>();
  std::vector<Action> due;
  {
    // The lock covers only the moving out, because an action may post and would lock the same
    // mutex again. What it posts waits for the next Pump, even with no delay, so an action that
    // reposts itself can't hold up the frame.
    const std::scoped_lock lock(mailbox.mutex);
    const auto end = mailbox.waiting.upper_bound(Time::UnscaledNow() + Time::kTolerance);
    for (auto it = mailbox.waiting.begin(); it != end; ++it) due.push_back(std::move(it->second));
    mailbox.waiting.erase(mailbox.waiting.begin(), end);
  }
  for (const Action& action : due) Guarded(action);
}

void MainThread::Close() {
  Mailbox& mailbox = AppState<Mailbox>();
  // Released after the lock: an action's captures may post as they are destroyed.
  std::multimap<double, Action> dropped;
  const std::scoped_lock lock(mailbox.mutex);
  mailbox.closed = true;
  dropped.swap(mailbox.waiting);
}

}  // namespace engine
