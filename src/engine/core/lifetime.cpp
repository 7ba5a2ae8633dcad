/*
 * Lets the end of an owner wait for calls that other threads are making for it. A Pin counts
 * itself in the shared State; EndLifetime clears the alive flag, then yields until only its own
 * thread's pins on that state remain.
 */
#include "engine/core/lifetime.h"

#include <atomic>
#include <thread>
#include <utility>

namespace engine {
namespace {

thread_local const Lifetime::Pin* innermostPin = nullptr;

}  // namespace

struct Lifetime::State {
  std::atomic<bool> alive{true};
  std::atomic<int> pins{0};
};

bool Lifetime::Token::IsAlive() const { return state_ && state_->alive; }

Lifetime::Pin::Pin(const Token& token)
    : state_(token.state_), outer_(std::exchange(innermostPin, this)) {
  if (!state_) return;
  // Counted before the flag is read: either EndLifetime sees this pin and waits, or the pin reads
  // false. The other way round, a call could start on an owner that has already gone.
  ++state_->pins;
  alive_ = state_->alive;
}

Lifetime::Pin::~Pin() {
  innermostPin = outer_;
  if (state_) --state_->pins;
}

Lifetime::Lifetime() { token_.state_ = std::make_shared<State>(); }

void Lifetime::EndLifetime() {
  State& state = *token_.state_;
  state.alive = false;
  // An owner may end itself from one of its own calls; those can't be waited for.
  int ownPins = 0;
  for (const Pin* pin = innermostPin; pin; pin = pin->outer_)
    ownPins += pin->state_.get() == &state;
  while (state.pins > ownPins) std::this_thread::yield();
}

void Lifetime::RenewLifetime() {
  EndLifetime();
  token_.state_ = std::make_shared<State>();
}

}  // namespace engine
