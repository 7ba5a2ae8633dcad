#pragma once

#include "engine/core/event.h"

namespace engine {

/// The way onto the thread that runs the frames. Any thread, unless said otherwise.
class MainThread {
 public:
  static bool IsCurrent();

  /// Runs the action at the start of the next frame, in the order of posting.
  static void Post(Action action);
  /// The same, unless the owner has ended by then.
  static void Post(const Lifetime& owner, Action action);
  /// Runs the action in the first frame that starts at least this many unscaled seconds from now.
  static void PostAfter(float seconds, Action action);
  /// Runs the action at once on the main thread, and posts it from any other.
  static void Run(const Lifetime& owner, Action action);

  /// For the engine: makes the calling thread the main one.
  static void Claim();
  /// For the engine: runs what is due.
  static void Pump();
  /// For the engine: drops what is waiting, and whatever is posted from now on.
  static void Close();
};

}  // namespace engine
