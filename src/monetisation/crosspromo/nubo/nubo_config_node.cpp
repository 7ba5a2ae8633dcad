#include "monetisation/crosspromo/nubo/nubo_config_node.h"

#include "monetisation/crosspromo/targets/http_client.h"
#include "sdk_core/runtime/container/core.h"

namespace Halvex::CrossPromo::Nubo {

std::shared_ptr<NuboConfigNode> NuboConfigNode::Read() {
  return Core::Config().GetDeserializedPropertyTree<NuboConfigNode>(kKey);
}

void NuboConfigNode::ListFields(FieldList& fields) {
  fields.Add("serviceUrl", serviceUrl);
  fields.Add("appStoreId", appStoreId);
  fields.Add("useDifferentAppIdInEditor", useDifferentAppIdInEditor);
  fields.Add("applicationIdentifier", applicationIdentifier);
  fields.Add("editorIdfa", editorIdfa);
  fields.Add("bannerHtmlContainer", bannerHtmlContainer);
  fields.Add("queryForBanners", queryForBanners);
  fields.Add("queryForEmbeddedSquare", queryForEmbeddedSquare);
  fields.Add("queryForInterstitials", queryForInterstitials);
  fields.Add("queryForRewarded", queryForRewarded);
  ConfigNode::ListFields(fields);
}

bool NuboConfigNode::UpgradeVersion() {
  const std::string secure = kDefaultServiceUrl;
  if (serviceUrl != "http" + secure.substr(secure.find(':'))) return false;
  serviceUrl = secure;
  return true;
}

std::string NuboConfigNode::Endpoint(std::string_view path) const {
  return WebAddress(serviceUrl).WithPath(path);
}

}  // namespace Halvex::CrossPromo::Nubo
