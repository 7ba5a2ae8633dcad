#pragma once

#include <mutex>
#include <string>

#include "monetisation/crosspromo/api/ad_filter.h"
#include "monetisation/crosspromo/api/ad_unit_controller.h"
#include "monetisation/crosspromo/api/displayed_ad_info.h"

namespace Halvex::CrossPromo {

/// One promoted app in one queue. Safe from any thread.
class AdData {
 public:
  explicit AdData(const WaterfallEntry& entry);

  /// Where the downloaded files are; empty until they have arrived.
  std::string LocalContentAssetUrl() const;
  std::string LocalHostAssetUrl() const;
  void SetLocalAssetUrl(bool isContent, const std::string& path);

  /// A file that the app doesn't need counts as ready.
  bool HostAssetReady() const;
  bool ContentAssetReady() const;
  bool IsReady() const { return HostAssetReady() && ContentAssetReady(); }

  AdFilterArgs FilterArgs() const;
  DisplayedAdInfo DisplayedAt(const std::string& placement) const;

  const std::string internalIdentifier;
  const std::string name;
  const std::string remoteHostAssetUrl;
  const std::string remoteContentAssetUrl;
  const std::string impressionUrl;
  const std::string clickUrl;
  const std::string creationId;
  const std::string mediaType;
  const std::string appStoreProductPageId;
  const std::string alternativeClickUrl;

 private:
  mutable std::mutex mutex_;
  std::string localContentAssetUrl_;
  std::string localHostAssetUrl_;
};

}  // namespace Halvex::CrossPromo
