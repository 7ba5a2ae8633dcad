/*
 * Turns a waterfall entry into an app that can be served, and tracks which of its files have
 * arrived. What came from the entry is constant and read without a lock; the two local paths are
 * written later, from a download, and go through mutex_. Readiness is worked out from both: a file
 * is missing only while its remote address is set and its local path is empty.
 */
#include "monetisation/crosspromo/queues/ad_data.h"

namespace Halvex::CrossPromo {

// The entry must have the creative's key, since at() throws when it is absent. An empty address
// under that key is accepted and means there is no creative to wait for.
AdData::AdData(const WaterfallEntry& entry)
    : internalIdentifier(entry.internalId),
      name(entry.displayName),
      remoteHostAssetUrl(entry.hostAssetUrl),
      remoteContentAssetUrl(entry.contentAssetsUrl.at(WaterfallEntry::kCreativeKey)),
      impressionUrl(entry.impressionUrl),
      clickUrl(entry.clickUrl),
      creationId(entry.creationId),
      mediaType(entry.mediaType),
      appStoreProductPageId(entry.appStoreProductPageId),
      alternativeClickUrl(entry.alternativeClickUrl) {}

// Returns a copy, as a reference would be read after the lock is gone.
std::string AdData::LocalContentAssetUrl() const {
  const std::scoped_lock lock(mutex_);
  return localContentAssetUrl_;
}

std::string AdData::LocalHostAssetUrl() const {
  const std::scoped_lock lock(mutex_);
  return localHostAssetUrl_;
}

void AdData::SetLocalAssetUrl(bool isContent, const std::string& path) {
  const std::scoped_lock lock(mutex_);
  (isContent ? localContentAssetUrl_ : localHostAssetUrl_) = path;
}

bool AdData::HostAssetReady() const {
  // The getter takes mutex_, which isn't recursive, so this must not be called with the lock held.
  return remoteHostAssetUrl.empty() || !LocalHostAssetUrl().empty();
}

bool AdData::ContentAssetReady() const {
  return remoteContentAssetUrl.empty() || !LocalContentAssetUrl().empty();
}

AdFilterArgs AdData::FilterArgs() const {
  // The one identifier fills both fields, so a filter may look at either.
  return {.bundleId = internalIdentifier, .numericId = internalIdentifier, .name = name};
}

DisplayedAdInfo AdData::DisplayedAt(const std::string& placement) const {
  return {.placementIdentifier = placement,
          .creationId = creationId,
          .promotedAppId = internalIdentifier,
          .promotedAppName = name,
          .clickTrackingUrl = clickUrl,
          .impressionTrackingUrl = impressionUrl,
          .promotedMediaType = mediaType,
          .appStoreProductPageId = appStoreProductPageId,
          .alternativeClickUrl = alternativeClickUrl};
}

}  // namespace Halvex::CrossPromo
