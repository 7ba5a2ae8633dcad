/*
 * Holds a configuration as nested trees, with leaf properties and child trees in two separate
 * maps. Lookups take a path and descend one key at a time, while the Add methods take a single key
 * of this tree. Update merges a patch in two passes: it first changes all values silently, then
 * tells the observers. Copies are deep and share nothing with their source.
 */
#include "sdk_core/runtime/tree/property_tree.h"

#include <algorithm>
#include <charconv>

#include "sdk_core/runtime/base/exceptions.h"
#include "sdk_core/runtime/logging/log.h"

namespace Halvex {

// What one tree has to announce after an update.
struct PropertyTree::Changes {
  PropertyTree* tree;
  // Observers may drop a subtree while changes are being announced; this keeps it alive until its
  // turn. It is empty for the tree on which Update was called, which the caller must keep alive.
  std::shared_ptr<PropertyTree> keepAlive;
  std::vector<std::pair<std::shared_ptr<JsonProperty>, std::string>> previousValues;
};

std::optional<size_t> PropertyTree::Member::Index() const {
  size_t index = 0;
  const auto [end, error] = std::from_chars(key.data(), key.data() + key.size(), index);
  // The whole key must be a number: "12" gives 12, while "", "3a", "-1" and a number too large for
  // size_t give nothing. Leading zeros are accepted, so "07" gives 7.
  if (error != std::errc() || end != key.data() + key.size()) return std::nullopt;
  return index;
}

// Defined here, so that a new tree is not first cleared byte by byte.
PropertyTree::PropertyTree() = default;

PropertyTree::PropertyTree(const PropertyTree& other)
    : IPropertyContainer(), hasSequentialLayout_(other.hasSequentialLayout_) {
  // Clones carry no observers, and this tree's own ObjectChanged listeners are not copied either.
  for (const auto& [key, property] : other.properties_) properties_.Add(key, property->Clone());
  for (const auto& [key, tree] : other.propertyTrees_) {
    propertyTrees_.Add(key, std::make_shared<PropertyTree>(*tree));
  }
}

template <class T>
std::shared_ptr<T> PropertyTree::Resolve(OrderedMap<T> PropertyTree::* map,
                                         std::string_view path) const {
  // The whole remaining path is tried as a key first, so a key that contains the separator is
  // found and wins over a nested member. After that only the first segment is split off: for a, b
  // and c joined by separators, child a is asked for b and c. A child whose own key is a and b
  // joined is not tried as a step.
  if (auto found = (this->*map).Find(path)) return found;
  const size_t separator = path.find(ConfigTreeSeparatorChar);
  const auto first =
      separator == path.npos ? nullptr : propertyTrees_.Find(path.substr(0, separator));
  return first ? first->Resolve(map, path.substr(separator + 1)) : nullptr;
}

std::shared_ptr<PropertyTree> PropertyTree::GetPropertyTree(std::string_view path) const {
  if (auto found = propertyTrees_.Find(path)) return found;
  const size_t separator = path.find(ConfigTreeSeparatorChar);
  // A missing last key is an ordinary null. The warning below is for a missing tree along the way,
  // and shows only the part of the path that was left at that level.
  if (separator == path.npos) return nullptr;
  if (const auto first = propertyTrees_.Find(path.substr(0, separator))) {
    return first->GetPropertyTree(path.substr(separator + 1));
  }
  Log::WarningFormat("Requested path {0} cannot be resolved in property tree ", path);
  return nullptr;
}

PropertyTree& PropertyTree::GetOrCreatePropertyTree(std::string_view path) {
  // Tried first so that an existing tree whose key contains the separator is reused, not
  // duplicated as a nested chain.
  if (const auto found = Resolve(&PropertyTree::propertyTrees_, path)) return *found;
  PropertyTree* tree = this;
  for (std::string_view key : Split(path, ConfigTreeSeparatorChar)) {
    auto& children = tree->propertyTrees_;
    if (!children.Contains(key)) children.Add(std::string(key), std::make_shared<PropertyTree>());
    // The map still owns the tree, and adding siblings moves only the pointer to it, so the
    // reference returned stays valid until the tree is removed.
    tree = children.Find(key).get();
  }
  return *tree;
}

std::shared_ptr<JsonProperty> PropertyTree::GetProperty(std::string_view path) const {
  // Tests for a null view, not for an empty one: "" is looked up like any other key.
  if (path.data()) return Resolve(&PropertyTree::properties_, path);
  Exceptions::Throw(ArgumentNullException("key"));
  return nullptr;
}

std::shared_ptr<JsonProperty> PropertyTree::GetProperty(std::string_view path,
                                                        std::string defaultValue) {
  if (auto found = GetProperty(path)) return found;
  const size_t separator = path.rfind(ConfigTreeSeparatorChar);
  PropertyTree& owner =
      separator == path.npos ? *this : GetOrCreatePropertyTree(path.substr(0, separator));
  auto property = std::make_shared<JsonProperty>(std::move(defaultValue));
  // Without a separator, npos + 1 wraps to 0 and the whole path becomes the key. With a, b and c
  // joined, the owner is the tree at a and b, and the key is c. The new property is of the String
  // kind.
  owner.AddProperty(std::string(path.substr(separator + 1)), property);
  return property;
}

bool PropertyTree::ContainsPropertyKey(std::string_view path) const {
  return Resolve(&PropertyTree::properties_, path) != nullptr;
}

bool PropertyTree::ContainsPropertyTreeKey(std::string_view path) const {
  return Resolve(&PropertyTree::propertyTrees_, path) != nullptr;
}

bool PropertyTree::ContainsKey(std::string_view path) const {
  return ContainsPropertyKey(path) || ContainsPropertyTreeKey(path);
}

void PropertyTree::AddProperty(std::string key, std::shared_ptr<JsonProperty> property) {
  // Add takes the key only when it succeeds, so after a refusal the key is still intact for the
  // message.
  if (properties_.Add(std::move(key), std::move(property))) return;
  Exceptions::Throw(ArgumentException(
      Format("A property with the same key '{0}' already exists in the property tree. Consider "
             "using AddOrUpdateProperty method if you want different behaviour.",
             key)));
}

void PropertyTree::AddProperty(std::string key, std::string value) {
  AddProperty(std::move(key), std::make_shared<JsonProperty>(std::move(value)));
}

void PropertyTree::AddOrUpdateProperty(std::string key, std::string value) {
  // Keeps the property object, and with it its observers and its JSON kind.
  if (const auto property = properties_.Find(key)) return property->SetValue(std::move(value));
  AddProperty(std::move(key), std::move(value));
}

void PropertyTree::AddPropertyTree(std::string key, std::shared_ptr<PropertyTree> tree) {
  if (propertyTrees_.Add(std::move(key), std::move(tree))) return;
  Exceptions::Throw(ArgumentException(
      Format("A property tree with the same key '{0}' already exists in the property tree.", key)));
}

void PropertyTree::Update(const PropertyTree& patch) {
  std::vector<Changes> changes;
  // Nothing is raised until the entire patch is in place, so no observer sees a half-updated tree.
  // Subtrees are announced before the trees that contain them.
  Merge(patch, changes);
  for (const Changes& change : changes) {
    for (const auto& [property, previous] : change.previousValues) property->RaiseChanged(previous);
    // Raised for every existing tree that the patch reached, even if no value in it differed.
    // Added members have no event of their own and are covered by this one.
    change.tree->OnObjectChanged();
  }
}

// Members that change kind are taken out together once the loop has found them all, so that a
// patch takes time in proportion to its size and the tree's.
void PropertyTree::Merge(const PropertyTree& patch, std::vector<Changes>& changes) {
  // Views into the patch's keys, which outlast this call.
  std::vector<std::string_view> replaced;
  for (const auto& [key, patchTree] : patch.propertyTrees_) {
    if (auto tree = propertyTrees_.Find(key)) {
      tree->Merge(*patchTree, changes);
      // Merge appends a tree's own entry after those of its subtrees, so the last entry is the one
      // for this child.
      changes.back().keepAlive = std::move(tree);
    } else {
      replaced.push_back(key);
      // A deep copy, so that later changes to the patch do not reach this tree. A property of the
      // same key gives way to it below.
      propertyTrees_.Add(key, std::make_shared<PropertyTree>(*patchTree));
    }
  }
  properties_.RemoveAll(replaced);
  replaced.clear();

  // The reference stays valid because this call appends nothing more to the vector; the subtrees
  // must therefore be merged first.
  Changes& own = changes.emplace_back(this);
  for (const auto& [key, patchProperty] : patch.properties_) {
    if (propertyTrees_.Contains(key) && patchProperty->Value() != kNullText) {
      Log::Warning(
          "The change from PropertyTree to Property is not supported for values other than "
          "'null'!");
      continue;
    }
    // Most of these keys name no tree here, and RemoveAll ignores those. A patch of "ads" to null
    // over a tree "ads" leaves a property "ads" with the text "null" and removes the tree.
    replaced.push_back(key);
    if (const auto property = properties_.Find(key)) {
      property->SetObjectType(patchProperty->ObjectType());
      std::string previous = property->ExchangeSilently(patchProperty->Value());
      // Compares text alone: going from the number 5 to the string "5" changes the kind, but the
      // property raises nothing.
      if (previous != property->Value()) own.previousValues.emplace_back(property, previous);
    } else {
      properties_.Add(key, patchProperty->Clone());
    }
  }
  propertyTrees_.RemoveAll(replaced);
}

std::vector<PropertyTree::Member> PropertyTree::Members() const {
  std::vector<Member> members;
  members.reserve(properties_.size() + propertyTrees_.size());
  // The pointers are borrowed, so the result must not be used after its members are removed from
  // the tree. Properties come before trees, whatever order they were added in.
  for (const auto& [key, property] : properties_) members.push_back({key, property.get(), nullptr});
  for (const auto& [key, tree] : propertyTrees_) members.push_back({key, nullptr, tree.get()});
  return members;
}

std::vector<PropertyTree::Member> PropertyTree::Elements() const {
  std::vector<Member> elements = Members();
  // Restores array order across the two maps: if elements 0 and 2 are objects and 1 is a number,
  // Members gives 1, 0, 2 and this gives 0, 1, 2. Keys that are not numbers go last, in the order
  // Members gave them.
  std::ranges::stable_sort(elements, {},
                           [](const Member& member) { return member.Index().value_or(SIZE_MAX); });
  return elements;
}

engine::Event<>& PropertyTree::ObjectChanged() {
  // Made on first request, so a tree that nobody listens to holds just a null pointer, which
  // OnObjectChanged must test.
  if (!objectChanged_) objectChanged_ = std::make_unique<engine::Event<>>();
  return *objectChanged_;
}

void PropertyTree::OnObjectChanged() {
  if (objectChanged_) objectChanged_->Raise();
}

}  // namespace Halvex
