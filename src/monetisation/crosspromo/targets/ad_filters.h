#pragma once

#include "monetisation/crosspromo/api/ad_filter.h"
#include "platform/java/activity.h"

namespace Halvex::CrossPromo {

/// Refuses the apps that are on the device already.
class LocalAdFilter final : public IAdFilter {
 public:
  bool CanShowAd(const AdFilterArgs& args) const override {
    return !platform::IsPackageInstalled(args.bundleId);
  }
};

/// Refuses nothing. For authoring tools.
class EditorAdFilter final : public IAdFilter {
 public:
  bool CanShowAd(const AdFilterArgs&) const override { return true; }
};

}  // namespace Halvex::CrossPromo
