#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "monetisation/crosspromo/api/ad.h"

namespace Halvex::CrossPromo {

/// One promoted app for one placement.
struct WaterfallEntry {
  /// The key of the creative itself in `contentAssetsUrl`, be it a video or a picture.
  static constexpr const char* kCreativeKey = "video";

  /// The promoted app's package.
  std::string internalId;
  std::string targetPlacement;
  /// The page that hosts the creative; empty where it needs none.
  std::string hostAssetUrl;
  std::map<std::string, std::string> contentAssetsUrl;
  std::string impressionUrl;
  std::string clickUrl;
  std::string displayName;
  std::string creationId;
  std::string mediaType;
  std::string appStoreProductPageId;
  std::string alternativeClickUrl;
};

/// Serves the ads of one unit, from a queue to each placement.
class IAdUnitController {
 public:
  virtual ~IAdUnitController() = default;

  /// True once there has been waterfall data.
  virtual bool IsAvailable() const = 0;
  virtual void Initialize() = 0;
  virtual void Deinitialize() = 0;
  /// A new ad for the next ready app, or null. The queue doesn't move on.
  virtual std::shared_ptr<IAd> GetAdForPlacement(const std::string& placement) = 0;
  /// Replaces every queue. Main thread only.
  virtual void SetWaterfallsData(const std::vector<WaterfallEntry>& entries) = 0;
  virtual bool IsAdAvailableForPlacement(const std::string& placement) = 0;
  /// Moves on to the next app, and fetches one more. Any thread.
  virtual void AdvanceQueue(const std::string& placement) = 0;
};

}  // namespace Halvex::CrossPromo
