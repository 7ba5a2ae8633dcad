#pragma once

#include <string>

#include "monetisation/crosspromo/api/targets.h"

// Addresses come from a server, so both targets open none but http, https and market ones.
namespace Halvex::CrossPromo {

/// Takes one step along the tracking address, and opens where it leads: in the store's app if that
/// is a page of the store.
class RedirectAndOpenStoreClickTarget final : public IClickTarget {
 public:
  int Priority() const override { return 80; }
  void Initialize() override;
  engine::Task<bool> ExecuteClick(AdUnit adUnit, DisplayedAdInfo info) override;

 private:
  std::string storeHost_;
};

/// The last resort: opens the click address, or opens the alternative one and pings the first.
class DefaultClickTarget final : public IClickTarget {
 public:
  int Priority() const override { return -1000; }
  engine::Task<bool> ExecuteClick(AdUnit adUnit, DisplayedAdInfo info) override;
};

}  // namespace Halvex::CrossPromo
