#pragma once

#include <concepts>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "sdk_core/runtime/config/config_node.h"
#include "sdk_core/runtime/tree/property_tree.h"

namespace Halvex::Config {

/// The whole configuration, and the objects that have been read from it. Main thread only.
class Config final : public PropertyTree {
 public:
  Config() = default;
  explicit Config(PropertyTree&& tree) : PropertyTree(std::move(tree)) {}

  /// The section under the key as a T. While anybody holds it, all get the same object, and patches
  /// change it in place. A missing or unreadable section gives a new T with its defaults.
  template <class T>
  std::shared_ptr<T> GetDeserializedPropertyTree(std::string_view key) {
    return std::static_pointer_cast<T>(GetDeserializedPropertyTree(key, ValueTypeOf<T>()));
  }
  std::shared_ptr<void> GetDeserializedPropertyTree(std::string_view key, const ValueType& type);

  /// The section of a JsonConfigNode. Any other type logs an error and gives null.
  template <class T>
  std::shared_ptr<T> GetConfigNode() {
    if (std::derived_from<T, JsonConfigNode>) {
      return GetDeserializedPropertyTree<T>(JsonConfigNode::KeyOf(typeid(T)));
    }
    ReportUnknownKey(typeid(T));
    return nullptr;
  }

  /// Patches the tree, and then the live objects of the sections that the patch names.
  void Update(const PropertyTree& patch) override;
  /// Makes the tree `shipped` as it stands, as if no patch had ever come, and gives each live
  /// object the values that a new one read from it would have. The objects stay the ones that
  /// their users hold.
  void Restore(const PropertyTree& shipped);
  void ClearWeakReferences();

 private:
  struct Reference {
    std::weak_ptr<void> object;
    const ValueType* type;
  };
  using References = std::map<std::string, Reference, std::less<>>;

  static void ReportUnknownKey(const std::type_info& nodeType);
  std::shared_ptr<void> FindLive(std::string_view key, const ValueType& type) const;
  std::shared_ptr<void> CreateDefault(std::string_view key, const ValueType& type);

  References deserializedObjectsReferences_;
  References defaultObjectsReferences_;
};

}  // namespace Halvex::Config
