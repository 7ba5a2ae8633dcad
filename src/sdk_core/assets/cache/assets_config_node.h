#pragma once

#include <chrono>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "sdk_core/runtime/config/config_node.h"

namespace Halvex::Assets {

struct AssetsServerConfig {
  void ListFields(FieldList& fields) { fields.Add("url", url); }

  std::string url;
};

struct AssetsResourceVariant {
  void ListFields(FieldList& fields);

  /// May be empty.
  std::string identifier;
  /// The name of a bundle that may be loaded already.
  std::string resourceName;
  uint32_t requiredVersion = 1;
  std::string serverRelativePath;
  /// Takes the place of the node's server when its address is not empty.
  AssetsServerConfig customServerConfig;
  /// A copy that is packaged with the app.
  std::string streamingAssetsPath;
  uint32_t versionInStreamingAssets = 1;
};

struct AssetsResource {
  bool HasVariants() const { return !variants.empty(); }
  /// The declared variants, or else the default one.
  std::span<const AssetsResourceVariant> GetVariants() const {
    return HasVariants() ? std::span(variants) : std::span(&defaultVariant, 1);
  }
  void ListFields(FieldList& fields);

  std::string identifier;
  AssetsResourceVariant defaultVariant;
  std::vector<AssetsResourceVariant> variants;
};

struct AssetsConfigNode : ConfigNode {
  static constexpr std::string_view kKey = "CoreAssets";

  std::string_view Key() const override { return kKey; }
  void ListFields(FieldList& fields) override;
  std::chrono::days TemporaryResourcesRetentionTimeSpan() const {
    return std::chrono::days(temporaryResourcesRetention);
  }

  /// Milliseconds that a download may go without progress.
  int timeout = 60000;
  /// In bytes, the longest download of any resource. Servers and patches name the files, and an
  /// endless one must not fill the disk.
  uint32_t largestTemporaryResource = 64 << 20;
  /// Days that a temporary resource is kept after its last use.
  int temporaryResourcesRetention = 7;
  AssetsServerConfig serverConfig;
  std::vector<AssetsResource> resources;
};

}  // namespace Halvex::Assets
