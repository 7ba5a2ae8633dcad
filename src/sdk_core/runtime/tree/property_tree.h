#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/event.h"
#include "sdk_core/runtime/tree/json_property.h"
#include "sdk_core/runtime/tree/ordered_map.h"

namespace Halvex {

/// Text properties and sub-trees by key: the form of the configuration, its patches and parsed
/// JSON. A path is a key, or several joined by '/'. One thread at a time.
class PropertyTree : public IPropertyContainer {
 public:
  static constexpr char ConfigTreeSeparatorChar = '/';

  /// A property or a sub-tree with its key. Exactly one of the two pointers is set.
  struct Member {
    /// The key as a decimal list index, if it is one.
    std::optional<size_t> Index() const;

    std::string_view key;
    const JsonProperty* property = nullptr;
    const PropertyTree* tree = nullptr;
  };

  PropertyTree();
  /// A copy is deep, and has no observers.
  PropertyTree(const PropertyTree& other);
  PropertyTree(PropertyTree&&) = default;
  PropertyTree& operator=(PropertyTree&&) = default;

  /// Null when missing. A missing segment before the last is worth a warning.
  std::shared_ptr<PropertyTree> GetPropertyTree(std::string_view path) const;
  /// Makes whichever segments are missing.
  PropertyTree& GetOrCreatePropertyTree(std::string_view path);
  /// Null when missing.
  std::shared_ptr<JsonProperty> GetProperty(std::string_view path) const;
  /// Makes the property, and the trees above it, when missing.
  std::shared_ptr<JsonProperty> GetProperty(std::string_view path, std::string defaultValue);

  bool ContainsPropertyKey(std::string_view path) const;
  bool ContainsPropertyTreeKey(std::string_view path) const;
  bool ContainsKey(std::string_view path) const;

  /// Adding under a key that is taken goes to Exceptions::Throw.
  void AddProperty(std::string key, std::shared_ptr<JsonProperty> property);
  void AddProperty(std::string key, std::string value);
  void AddOrUpdateProperty(std::string key, std::string value);
  void AddPropertyTree(std::string key, std::shared_ptr<PropertyTree> tree);
  bool RemoveProperty(std::string_view key) { return properties_.Remove(key); }
  bool RemovePropertyTree(std::string_view key) { return propertyTrees_.Remove(key); }
  /// Takes out many at once, in one pass.
  void RemoveProperties(const std::vector<std::string_view>& keys) { properties_.RemoveAll(keys); }

  /// Makes room for this many members of each kind.
  void Reserve(size_t properties, size_t trees) {
    properties_.Reserve(properties);
    propertyTrees_.Reserve(trees);
  }
  /// Gives back the room that was kept for more members of its own.
  void ShrinkToFit() {
    properties_.ShrinkToFit();
    propertyTrees_.ShrinkToFit();
  }

  /// Takes over the patch's values. Events are raised once all of them are in place.
  virtual void Update(const PropertyTree& patch);

  const OrderedMap<JsonProperty>& Properties() const { return properties_; }
  const OrderedMap<PropertyTree>& PropertyTrees() const { return propertyTrees_; }
  /// The properties, then the sub-trees, each in the order they were added.
  std::vector<Member> Members() const;
  /// All members in the order of their indices; those whose key is no index come last.
  std::vector<Member> Elements() const;

  /// Whether the tree stands for a JSON array, with the keys "0", "1"...
  bool HasSequentialLayout() const { return hasSequentialLayout_; }
  void SetHasSequentialLayout(bool value) { hasSequentialLayout_ = value; }

  /// Raised after each Update that reached this tree.
  engine::Event<>& ObjectChanged();

  std::shared_ptr<SmartProperty<std::string>> FindProperty(std::string_view path) const override {
    return GetProperty(path);
  }

 protected:
  virtual void OnObjectChanged();

 private:
  struct Changes;

  template <class T>
  std::shared_ptr<T> Resolve(OrderedMap<T> PropertyTree::* map, std::string_view path) const;
  void Merge(const PropertyTree& patch, std::vector<Changes>& changes);

  OrderedMap<JsonProperty> properties_;
  OrderedMap<PropertyTree> propertyTrees_;
  std::unique_ptr<engine::Event<>> objectChanged_;
  bool hasSequentialLayout_ = false;
};

}  // namespace Halvex
