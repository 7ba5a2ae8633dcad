#pragma once

#include <string>

namespace Halvex::CrossPromo {

/// What an ad shows, as its impression and click are reported.
struct DisplayedAdInfo {
  std::string placementIdentifier;
  std::string creationId;
  std::string promotedAppId;
  std::string promotedAppName;
  std::string clickTrackingUrl;
  std::string impressionTrackingUrl;
  std::string promotedMediaType;
  std::string appStoreProductPageId;
  std::string alternativeClickUrl;
};

}  // namespace Halvex::CrossPromo
