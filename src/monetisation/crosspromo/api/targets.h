#pragma once

#include "engine/core/task.h"
#include "monetisation/crosspromo/api/ad_unit.h"
#include "monetisation/crosspromo/api/displayed_ad_info.h"

namespace Halvex::CrossPromo {

/// A link of a chain. Every registered class joins its chain, highest priority first. A target
/// gives true when it has handled the event, which ends the chain. Chains run on any thread.
class ITarget {
 public:
  virtual ~ITarget() = default;

  virtual int Priority() const = 0;
  virtual void Initialize() {}
  virtual void Deinitialize() {}
};

class IImpressionTarget : public ITarget {
 public:
  virtual engine::Task<bool> ExecuteImpression(AdUnit adUnit, DisplayedAdInfo info) = 0;
};

class IClickTarget : public ITarget {
 public:
  virtual engine::Task<bool> ExecuteClick(AdUnit adUnit, DisplayedAdInfo info) = 0;
};

}  // namespace Halvex::CrossPromo
