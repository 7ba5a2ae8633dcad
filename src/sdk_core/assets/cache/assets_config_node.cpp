/*
 * Pairs the members of the configuration types with the names that they are listed under. The
 * types nest: the node lists its resources, a resource its variants, and a variant its own server.
 * The names are plain strings, so renaming a member does not change them.
 */
#include "sdk_core/assets/cache/assets_config_node.h"

namespace Halvex::Assets {

void AssetsResourceVariant::ListFields(FieldList& fields) {
  fields.Add("identifier", identifier);
  fields.Add("resourceName", resourceName);
  fields.Add("requiredVersion", requiredVersion);
  fields.Add("serverRelativePath", serverRelativePath);
  fields.Add("customServerConfig", customServerConfig);
  fields.Add("streamingAssetsPath", streamingAssetsPath);
  fields.Add("versionInStreamingAssets", versionInStreamingAssets);
}

void AssetsResource::ListFields(FieldList& fields) {
  fields.Add("identifier", identifier);
  fields.Add("defaultVariant", defaultVariant);
  fields.Add("variants", variants);
}

void AssetsConfigNode::ListFields(FieldList& fields) {
  fields.Add("timeout", timeout);
  fields.Add("largestTemporaryResource", largestTemporaryResource);
  fields.Add("temporaryResourcesRetention", temporaryResourcesRetention);
  fields.Add("serverConfig", serverConfig);
  fields.Add("resources", resources);
  // Without this call, whatever fields the base class lists would be left out.
  ConfigNode::ListFields(fields);
}

}  // namespace Halvex::Assets
