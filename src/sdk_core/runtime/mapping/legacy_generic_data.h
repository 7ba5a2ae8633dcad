#pragma once

#include <memory>
#include <string>
#include <vector>

#include "sdk_core/runtime/tree/property_tree.h"

namespace Halvex::Serialization::Json {

struct GenericObjectNodeChild {
  std::string name;
  std::string propertyGuid;
};

/// One value in the flat form in which generic data used to be stored.
struct GenericObjectNode {
  std::string propertyGuid;
  std::string path;
  std::string value;
  std::string type;
  std::vector<GenericObjectNodeChild> children;
};

class ILegacyGenericDataProvider {
 public:
  virtual ~ILegacyGenericDataProvider() = default;

  virtual const std::vector<GenericObjectNode>& RootGenericObjects() const = 0;
  virtual const std::vector<GenericObjectNode>& GenericObjects() const = 0;
};

class LegacyGenericDataConverter {
 public:
  /// The provider's data as a generic data tree.
  static std::shared_ptr<PropertyTree> ConvertLegacyGenericDataToContainer(
      const ILegacyGenericDataProvider& provider);
};

}  // namespace Halvex::Serialization::Json
