/*
 * Gives the server's answers a shape to be read into. A QueueResponse holds a QueueAdUnits, which
 * holds one list of elements for each kind of ad unit, and an element holds the assets of its
 * kind. SignResponse stands apart from that tree and serves its values through the IAdSignature
 * interface.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "monetisation/crosspromo/api/waterfalls_source.h"
#include "sdk_core/runtime/fields/field_list.h"

// What the server answers. A member that is null or missing reads as empty.
namespace Halvex::CrossPromo::Nubo {

// The two addresses are read on their own, and either can be empty while the other is set.
struct BannerAssetCollection {
  void ListFields(FieldList& fields) {
    fields.Add("standardBannerUrl", standardBannerUrl).As("standard");
    fields.Add("ipadBannerUrl", ipadBannerUrl).As("ipad");
  }

  std::string standardBannerUrl;
  std::string ipadBannerUrl;
};

struct EmbeddedSquareAssetCollection {
  void ListFields(FieldList& fields) { fields.Add("videoUrl", videoUrl).As("video"); }

  std::string videoUrl;
};

// Rewarded ads use this very type under another name, so a field added here is read for both
// units. It also makes their queue elements one type, which is why functions for the two can't be
// told apart by overloading and need names of their own.
struct InterstitialAssetCollection {
  void ListFields(FieldList& fields) {
    fields.Add("htmlUrl", htmlUrl).As("html");
    fields.Add("videoUrl", videoUrl).As("video");
  }

  std::string htmlUrl;
  std::string videoUrl;
};

using RewardedAssetCollection = InterstitialAssetCollection;

// One promoted app in a unit's queue. Only the assets differ from unit to unit, so the other
// fields are written once and the asset type is the parameter.
template <class AssetCollection>
struct QueueResponseElement {
  void ListFields(FieldList& fields) {
    fields.Add("appId", appId).As("app_id");
    fields.Add("appStoreProductPageId", appStoreProductPageId).As("app_store_product_page_id");
    fields.Add("alternativeClickUrl", alternativeClickUrl).As("alternative_click_url");
    fields.Add("appName", appName).As("app_name");
    fields.Add("clickUrl", clickUrl).As("click_url");
    fields.Add("impressionUrl", impressionUrl).As("impression_url");
    fields.Add("mediaType", mediaType).As("app_type");
    // The assets have a ListFields of their own and are read as a nested object. A banner's
    // standardBannerUrl, for example, is found by way of ad_units, banner, the array's element,
    // assets and standard.
    fields.Add("assets", assets);
  }

  std::string appId;
  std::string appStoreProductPageId;
  std::string alternativeClickUrl;
  std::string appName;
  std::string clickUrl;
  std::string impressionUrl;
  std::string mediaType;
  AssetCollection assets;
};

using BannerQueueResponseElement = QueueResponseElement<BannerAssetCollection>;
using EmbeddedSquareQueueResponseElement = QueueResponseElement<EmbeddedSquareAssetCollection>;
using InterstitialQueueResponseElement = QueueResponseElement<InterstitialAssetCollection>;
using RewardedQueueResponseElement = QueueResponseElement<RewardedAssetCollection>;

struct QueueAdUnits {
  void ListFields(FieldList& fields) {
    fields.Add("banners", banners).As("banner");
    fields.Add("interstitials", interstitials).As("interstitial");
    fields.Add("rewarded", rewarded);
    // The key "video" appears at two levels: here it names the list of squares, and inside an
    // element's assets it names the address of one video.
    fields.Add("embeddedSquares", embeddedSquares).As("video");
  }

  std::vector<BannerQueueResponseElement> banners;
  std::vector<InterstitialQueueResponseElement> interstitials;
  std::vector<RewardedQueueResponseElement> rewarded;
  std::vector<EmbeddedSquareQueueResponseElement> embeddedSquares;
};

/// The answer of "api/queue".
struct QueueResponse {
  void ListFields(FieldList& fields) {
    fields.Add("appId", appId).As("app");
    fields.Add("queueAdUnits", queueAdUnits).As("ad_units");
  }

  std::string appId;
  QueueAdUnits queueAdUnits;
};

// The keys aren't those of SignRequest: the apps come back as "promoted_app" and "source_app",
// without the "_id" they are sent with.
struct SignResponse final : IAdSignature {
  void ListFields(FieldList& fields) {
    fields.Add("promotedAppId", promotedAppId).As("promoted_app");
    fields.Add("promotingAppId", promotingAppId).As("source_app");
    fields.Add("nonce", nonce);
    fields.Add("signature", signature);
    fields.Add("campaignId", campaignId).As("campaign_id");
    fields.Add("timestamp", timestamp);
  }

  // The getters that return text give references into this object, so they are good only as long
  // as it lives and its members aren't assigned again.
  const std::string& Signature() const override { return signature; }
  const std::string& Nonce() const override { return nonce; }
  std::int64_t Timestamp() const override { return timestamp; }
  std::uint16_t CampaignId() const override { return campaignId; }
  const std::string& PromotedAppId() const override { return promotedAppId; }
  const std::string& PromotingAppId() const override { return promotingAppId; }

  std::string promotedAppId;
  std::string promotingAppId;
  std::string nonce;
  std::string signature;
  // The numbers start at zero because, unlike the strings, they would otherwise hold no defined
  // value until read.
  std::uint16_t campaignId = 0;
  std::int64_t timestamp = 0;
};

}  // namespace Halvex::CrossPromo::Nubo
