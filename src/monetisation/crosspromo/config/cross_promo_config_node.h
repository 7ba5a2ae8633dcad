#pragma once

#include <optional>
#include <string>

#include "sdk_core/runtime/config/config_node.h"

namespace Halvex::CrossPromo {

inline constexpr const char* kDefaultPlacement = "default";

enum class EmbeddedSquareBehaviourOnClick { DoNothing, ShowNextVideo, Hide };

EnumDescription Describe(EmbeddedSquareBehaviourOnClick);

struct AdUnitConfiguration {
  void ListFields(FieldList& fields);

  std::string defaultPlacementIdentifier = kDefaultPlacement;
  /// How many apps have their assets fetched when a queue is filled.
  int adsDownloadedInAdvance = 1;
};

struct BannerAdUnitConfiguration : AdUnitConfiguration {};
struct InterstitialConfiguration : AdUnitConfiguration {};
struct RewardedConfiguration : AdUnitConfiguration {};

struct EmbeddedSquareAdUnitConfiguration : AdUnitConfiguration {
  EmbeddedSquareAdUnitConfiguration() { adsDownloadedInAdvance = 2; }
  void ListFields(FieldList& fields);

  EmbeddedSquareBehaviourOnClick behaviourOnClick = EmbeddedSquareBehaviourOnClick::ShowNextVideo;
};

struct CrossPromoConfigNode : ConfigNode {
  static constexpr std::string_view kKey = "CrossPromo";
  static constexpr int kDefaultConcurrentDownloads = 3;

  std::string_view Key() const override { return kKey; }
  void ListFields(FieldList& fields) override;

  /// The square's section, or the defaults where a patch has removed it.
  EmbeddedSquareAdUnitConfiguration Square() const;

  /// The full name of the IWaterfallsSource class.
  std::string waterfallsSource;
  std::optional<EmbeddedSquareAdUnitConfiguration> embeddedSquareConfiguration{std::in_place};
  BannerAdUnitConfiguration bannerConfiguration;
  InterstitialConfiguration interstitialConfiguration;
  RewardedConfiguration rewardedConfiguration;
  /// Not read on this platform.
  std::string iosSchemaTranslationUrl = "http://127.0.0.1:8765/Schemes/com.bv.translation.csv";
  int maximumConcurrentDownloads = kDefaultConcurrentDownloads;
};

struct StoreConfigNode : ConfigNode {
  static constexpr std::string_view kKey = "CrossPromo.Store";

  std::string_view Key() const override { return kKey; }
  void ListFields(FieldList& fields) override;

  /// The host of the app store's web pages. It is only compared with, never contacted.
  std::string webHost = "play.google.com";
};

}  // namespace Halvex::CrossPromo
