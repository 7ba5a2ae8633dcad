#pragma once

#include <memory>

namespace engine {

/// What a subscription, tween, routine or task names as its owner, and ends with. Use it as a base
/// or as a member. An owner that is called on other threads calls EndLifetime first thing in its
/// destructor, before its own members go.
class Lifetime {
  struct State;

 public:
  /// A view of a lifetime that may outlive it. Safe on any thread.
  class Token {
   public:
    Token() = default;
    bool IsAlive() const;
    bool operator==(const Token&) const = default;

   private:
    friend Lifetime;
    std::shared_ptr<State> state_;
  };

  /// While a pin that reads true exists, EndLifetime on another thread waits.
  class Pin {
   public:
    explicit Pin(const Token& token);
    ~Pin();
    Pin(const Pin&) = delete;
    Pin& operator=(const Pin&) = delete;

    explicit operator bool() const { return alive_; }

   private:
    friend Lifetime;
    std::shared_ptr<State> state_;
    const Pin* outer_;
    bool alive_ = false;
  };

  Lifetime();
  ~Lifetime() { EndLifetime(); }
  Lifetime(const Lifetime&) = delete;
  Lifetime& operator=(const Lifetime&) = delete;

  bool IsAlive() const { return token_.IsAlive(); }
  const Token& Watch() const { return token_; }

  /// Ends all that is tied to this owner, and waits for its calls in progress on other threads.
  void EndLifetime();
  /// Ends all that is tied to this owner so far, and starts afresh.
  void RenewLifetime();

 private:
  Token token_;
};

}  // namespace engine
