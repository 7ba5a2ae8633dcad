#pragma once

#include <string>
#include <string_view>

#include "sdk_core/runtime/container/core.h"
#include "support/engine_test.h"

namespace support {

/// A test that runs Core on a configuration of its own. The rest of the shipped assets are there.
class CoreTest : public EngineTest {
 protected:
  CoreTest();
  ~CoreTest() override { ShutDownCore(); }

  /// Registers the modules under test. The runtime's own types are registered already.
  virtual void RegisterTypes() {}

  /// Writes the configuration that the next start reads: the shipped one with `changes` patched
  /// over it, or only the given text. Both log every severity unless they say otherwise.
  void UseShippedConfig(std::string_view changes = "{}");
  void UseConfig(std::string_view json);

  /// Registers the types and runs Core's load hook.
  void StartCore();
  void StartCore(std::string_view json) {
    UseConfig(json);
    StartCore();
  }
  void ShutDownCore();
  /// Shuts down, relaunches the engine on the same data folder, and starts Core again.
  void RelaunchCore();

  /// The app's assets for this test. Files may be added at its top.
  TempFolder assetsDir;
};

}  // namespace support
