#include "sdk_core/runtime/utility/performance.h"

#include <chrono>
#include <map>

#include "engine/core/app_state.h"
#include "sdk_core/runtime/logging/log.h"

namespace Halvex::Diagnostics {
namespace {

// The engine's clocks stand still during a frame, and this measures within one.
using Clock = std::chrono::steady_clock;

constexpr float kFrameAt60Fps = 1.0f / 60;

struct RegisteredExecutions : std::map<std::string, Clock::time_point> {};

}  // namespace

void Performance::StartExecution(const std::string& key) {
  if (!engine::AppState<RegisteredExecutions>().emplace(key, Clock::now()).second) {
    Log::InfoFormat("The key {0} already is measured. ignoring", key);
  }
}

void Performance::EndExecution(const std::string& key) {
  const auto execution = engine::AppState<RegisteredExecutions>().extract(key);
  if (!execution) {
    return Log::InfoFormat("The key {0} already not being currently measured. ignoring", key);
  }
  const double seconds = std::chrono::duration<double>(Clock::now() - execution.mapped()).count();
  Log::InfoFormat("Execution of {0} ended. Measured time: {1}. Approx: {2} 60FPS frames", key,
                  seconds, seconds / kFrameAt60Fps);
}

}  // namespace Halvex::Diagnostics
