/*
 * Carries callbacks from worker threads to the main thread, and runs methods on named threads.
 * Workers push nodes onto a shared stack; once a frame the main thread takes the whole stack and
 * runs it oldest first. A worker's method runs inside a wrapper that turns each way it can end
 * into a text for the log.
 */
#include "sdk_core/runtime/threading/thread_utility.h"

#include <atomic>
#include <memory>
#include <vector>

#include <pthread.h>

#include "engine/core/app.h"
#include "engine/core/app_state.h"
#include "engine/core/debug.h"
#include "engine/core/main_thread.h"
#include "sdk_core/runtime/logging/log.h"

namespace Halvex {
namespace {

// Linux allows 16 bytes with the terminator and refuses a longer name outright, so names are cut:
// "ConfigurationLoader" becomes "ConfigurationLo". The log still shows the full name.
constexpr size_t kLongestThreadName = 15;

// Threads push onto a linked stack by compare-and-swap; the drain takes all of it at once.
class AwaitingCallbacks {
 public:
  struct Node {
    engine::Lifetime::Token owner;
    engine::Action callback;
    Node* older;
  };

  // Frees callbacks that are still queued, without running them.
  ~AwaitingCallbacks() { TakeNewestFirst(); }

  void Push(const engine::Lifetime& owner, engine::Action callback) {
    Node* node = new Node{owner.Watch(), std::move(callback), newest_.load()};
    // A failed exchange writes the current top into node->older, so the next try is already linked
    // correctly and the body stays empty.
    while (!newest_.compare_exchange_weak(node->older, node)) {
    }
  }

  std::vector<std::unique_ptr<Node>> TakeNewestFirst() {
    std::vector<std::unique_ptr<Node>> nodes;
    // The vector owns each node from here on, so reading node->older afterwards is still valid.
    // Nodes are never popped singly, so a push cannot mistake a reused address for an unchanged
    // stack.
    for (Node* node = newest_.exchange(nullptr); node; node = node->older) nodes.emplace_back(node);
    return nodes;
  }

  // Needs no atomic: it is read and written on the main thread only.
  bool wasDispatched = false;

 private:
  std::atomic<Node*> newest_ = nullptr;
};

AwaitingCallbacks& Queue() { return engine::AppState<AwaitingCallbacks>(); }

bool WrapsAbort(const std::exception& error) {
  try {
    // Throws the nested exception if there is one and otherwise does nothing. Only one level is
    // unwrapped.
    std::rethrow_if_nested(error);
  } catch (const ThreadAbortException&) {
    return true;
  } catch (...) {
  }
  return false;
}

const char* RunForResult(const std::string& name, const engine::Action& method) {
  try {
    method();
    return "Success";
  } catch (const engine::TaskCanceled&) {
    // ThreadAbortException is itself a std::exception, so its handler must stand before the
    // general one.
    return "Async task cancelled.";
  } catch (const ThreadAbortException&) {
    Log::Error("Thread aborted while executing " + name);
    return "Aborted";
  } catch (const std::exception& error) {
    if (WrapsAbort(error)) {
      Log::Error("Thread aborted with nested exception while executing " + name);
      return "Aborted with nested exception";
    }
    Log::ErrorFormat("Exception while executing thread:\n{0}", error);
  } catch (...) {
    engine::Debug::LogCurrentException();
  }
  return "Unexpected error";
}

}  // namespace

void ThreadUtility::ExecuteOnMainThread(engine::Action callback) {
  ExecuteOnMainThread(engine::App::Owner(), std::move(callback));
}

void ThreadUtility::ExecuteOnMainThread(const engine::Lifetime& owner, engine::Action callback) {
  if (!callback) return;
  // On the main thread the callback skips the queue, so it runs ahead of any that workers queued
  // earlier.
  if (!IsMainThread()) return AddAwaitingCallback(owner, std::move(callback));
  if (!Queue().wasDispatched) {
    Log::Warning(
        "The main-thread dispatcher was never called. Call ThreadUtility.InvokeAwaitingCallbacks "
        "every frame, or let the frame-host service do it.");
  }
  if (owner.IsAlive()) callback();
}

void ThreadUtility::AddAwaitingCallback(const engine::Lifetime& owner, engine::Action callback) {
  Queue().Push(owner, std::move(callback));
}

void ThreadUtility::InvokeAwaitingCallbacks() {
  Queue().wasDispatched = true;
  // The oldest node is at the back: pushes A, B, C arrive as C, B, A and run as A, B, C. Each node
  // is freed after its turn. Callbacks queued meanwhile go onto the emptied stack.
  for (auto nodes = Queue().TakeNewestFirst(); !nodes.empty(); nodes.pop_back()) {
    if (const engine::Lifetime::Pin pin{nodes.back()->owner})
      engine::Guarded(nodes.back()->callback);
  }
}

bool ThreadUtility::IsMainThread() { return engine::MainThread::IsCurrent(); }

void ThreadUtility::SetMainThreadId() { engine::MainThread::Claim(); }

std::jthread ThreadUtility::RunMethodInThread(std::string name,
                                              std::function<void(std::stop_token)> targetMethod,
                                              engine::Action callback) {
  // Captures copies, because the thread outlives this call and its parameters.
  return std::jthread([=](std::stop_token stop) {
    pthread_setname_np(pthread_self(), name.substr(0, kLongestThreadName).c_str());
    // This return also skips the callback, which otherwise runs whatever the result was.
    if (!targetMethod) return Log::Error("Target method passed to the thread is null");
    Log::InfoFormat("[Thread / {0}] Started", name);
    const char* result = RunForResult(name, [&] { targetMethod(stop); });
    Log::InfoFormat("[Thread / {0}] Result: {1}", name, result);
    if (callback) engine::Guarded(callback);
  });
}

std::jthread ThreadUtility::RunMethodInThreadAsync(
    std::string name, std::function<engine::Task<>(std::stop_token)> targetMethod,
    engine::Action callback) {
  std::function<void(std::stop_token)> waiting;
  // Wrapped only when there is a method; a wrapper around an empty one would pass the null check
  // in RunMethodInThread.
  if (targetMethod) waiting = [targetMethod](std::stop_token stop) { targetMethod(stop).Result(); };
  return RunMethodInThread(std::move(name), std::move(waiting), std::move(callback));
}

}  // namespace Halvex
