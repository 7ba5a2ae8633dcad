#include "monetisation/crosspromo/config/cross_promo_config_node.h"

namespace Halvex::CrossPromo {

EnumDescription Describe(EmbeddedSquareBehaviourOnClick) {
  using enum EmbeddedSquareBehaviourOnClick;
  return {{{DoNothing, "DoNothing"}, {ShowNextVideo, "ShowNextVideo"}, {Hide, "Hide"}}};
}

void AdUnitConfiguration::ListFields(FieldList& fields) {
  fields.Add("defaultPlacementIdentifier", defaultPlacementIdentifier);
  fields.Add("adsDownloadedInAdvance", adsDownloadedInAdvance);
}

void EmbeddedSquareAdUnitConfiguration::ListFields(FieldList& fields) {
  fields.Add("behaviourOnClick", behaviourOnClick);
  AdUnitConfiguration::ListFields(fields);
}

void CrossPromoConfigNode::ListFields(FieldList& fields) {
  fields.Add("waterfallsSource", waterfallsSource);
  fields.Add("embeddedSquareConfiguration", embeddedSquareConfiguration);
  fields.Add("bannerConfiguration", bannerConfiguration);
  fields.Add("interstitialConfiguration", interstitialConfiguration);
  fields.Add("rewardedConfiguration", rewardedConfiguration);
  fields.Add("iosSchemaTranslationUrl", iosSchemaTranslationUrl);
  fields.Add("maximumConcurrentDownloads", maximumConcurrentDownloads);
  ConfigNode::ListFields(fields);
}

EmbeddedSquareAdUnitConfiguration CrossPromoConfigNode::Square() const {
  return embeddedSquareConfiguration.value_or(EmbeddedSquareAdUnitConfiguration());
}

void StoreConfigNode::ListFields(FieldList& fields) {
  fields.Add("webHost", webHost);
  ConfigNode::ListFields(fields);
}

}  // namespace Halvex::CrossPromo
