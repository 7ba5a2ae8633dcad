#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "sdk_core/runtime/config/config_node.h"

namespace Halvex::CrossPromo::Nubo {

struct NuboConfigNode : ConfigNode, IVersionedConfigNode {
  static constexpr std::string_view kKey = "CrossPromo.Nubo";
  static constexpr const char* kDefaultServiceUrl = "https://127.0.0.1:8766";

  /// The node of the current configuration. Main thread only.
  static std::shared_ptr<NuboConfigNode> Read();

  std::string_view Key() const override { return kKey; }
  void ListFields(FieldList& fields) override;
  /// Moves a node that names the default server over plain HTTP on to HTTPS.
  bool UpgradeVersion() override;

  /// `serviceUrl` with its path replaced. Throws ArgumentException when it is no web address.
  std::string Endpoint(std::string_view path) const;

  std::string serviceUrl = kDefaultServiceUrl;
  /// No longer read: the application's metadata has the identifier.
  std::string appStoreId;
  // These three are for authoring tools.
  bool useDifferentAppIdInEditor = false;
  std::string applicationIdentifier;
  std::string editorIdfa = "11122233-0000-0000-0000-000000000000";
  /// The host page of every banner.
  std::string bannerHtmlContainer = "http://127.0.0.1:8765/test/banner.html";
  bool queryForBanners = true;
  bool queryForEmbeddedSquare = true;
  bool queryForInterstitials = true;
  bool queryForRewarded = true;
};

}  // namespace Halvex::CrossPromo::Nubo
