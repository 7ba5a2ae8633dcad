#pragma once

#include <functional>
#include <string>

#include "engine/core/event.h"

namespace Tenvora::Brevio {

/// The operations of BVSDK that its own parts call back.
struct AdControls {
  std::function<bool()> initializationComplete;
  std::function<void(const std::string& placement)> showInterstitial;
  std::function<void(const std::string& placement)> showRewarded;
  engine::Action showBanner;
  engine::Action hideBanner;
};

}  // namespace Tenvora::Brevio
