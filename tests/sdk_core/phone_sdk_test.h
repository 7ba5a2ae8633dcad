#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "desktop/phone.h"
#include "engine/core/task.h"
#include "sdk_core/runtime/container/core.h"
#include "sdk_support/core_test.h"

namespace Halvex {

/// The SDK's device services on a simulated phone, with the shipped configuration, and no game.
class PhoneSdkTest : public support::CoreTest {
 protected:
  /// Quits if running, and launches up to the point where Core would start. Every log line shows.
  void Load();
  /// Replaces a whole section of the configuration; an empty text removes it.
  static void Configure(const std::string& key, std::string_view json);
  /// Starts Core, and lets the phone answer.
  void InitializeCore();
  void Launch() {
    Load();
    InitializeCore();
  }

  /// Runs frames until the phone and the app have nothing more to tell each other.
  void Settle();
  /// Presses a button of the privacy popup.
  void Press(std::string_view button);
  static bool IsPopupOpen();
  /// The calls to classes whose names end so, since the journal was last taken, as "call[args]".
  std::vector<std::string> TakeCalls(std::string_view classSuffix = "");

  template <class T>
  T Await(const engine::Task<T>& task) {
    Settle();
    if (!task.IsDone()) throw std::runtime_error("The task is still waiting.");
    return task.Result();
  }

  template <class Service>
  static Service& Get() {
    return *Core::GetService<Service>();
  }

  desktop::DeviceProfile device;
  std::optional<desktop::Phone> phone;
  engine::Lifetime lifetime;
};

}  // namespace Halvex
