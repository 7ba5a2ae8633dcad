/*
 * Rebuilds nodes that refer to each other by guid as one nested property tree. Each root is
 * converted at its own path, and Convert finds the children in an index of the provider's nodes
 * and descends into them. A node's own value is applied after its children, so it can add to or
 * overwrite what they stored.
 */
#include "sdk_core/runtime/mapping/legacy_generic_data.h"

#include <map>

#include "sdk_core/runtime/json/json_parser.h"
#include "sdk_core/runtime/mapping/json_serializer.h"

namespace Halvex::Serialization::Json {
namespace {

using NodesByGuid = std::map<std::string_view, const GenericObjectNode*>;

void SetValue(PropertyTree& target, const std::string& text) {
  target.AddOrUpdateProperty(std::string(JsonSerializer::EncodedValueKey), text);
}

void AddParsed(PropertyTree& target, const PropertyTree& parsed) {
  for (const auto& [key, property, tree] : parsed.Members()) {
    PropertyTree& child = target.GetOrCreatePropertyTree(key);
    // Each leaf gets a tree of its own with the text under EncodedValueKey, which is where the
    // serializer looks for a scalar.
    tree ? AddParsed(child, *tree) : SetValue(child, property->Value());
  }
}

void Convert(const GenericObjectNode& node, PropertyTree& target, NodesByGuid& nodes) {
  if (!node.type.empty()) {
    target.AddOrUpdateProperty(std::string(JsonSerializer::EncodedTypeKey), node.type);
  }
  for (size_t i = 0; i < node.children.size(); ++i) {
    const auto& [name, guid] = node.children[i];
    // A node is out of the index while it is converted, so one that lists an ancestor ends there.
    auto child = nodes.extract(guid);
    if (!child) continue;
    // A child without a name is stored under its position, so the third one becomes "2".
    Convert(*child.mapped(),
            target.GetOrCreatePropertyTree(name.empty() ? std::to_string(i) : name), nodes);
    // Putting the node back lets another parent that lists the same guid convert it too.
    nodes.insert(std::move(child));
  }
  if (node.value.empty()) return;
  try {
    // A value that parses as JSON is spread over subtrees; other text is stored whole as a scalar.
    AddParsed(target, *JsonParser::ParseCompleteJson(node.value));
  } catch (const InvalidJsonFormatException&) {
    SetValue(target, node.value);
  }
}

}  // namespace

std::shared_ptr<PropertyTree> LegacyGenericDataConverter::ConvertLegacyGenericDataToContainer(
    const ILegacyGenericDataProvider& provider) {
  NodesByGuid nodes;
  // The index borrows guids and nodes from the provider, which must keep them unchanged until the
  // conversion ends. For a repeated guid the last node wins.
  for (const GenericObjectNode& node : provider.GenericObjects()) nodes[node.propertyGuid] = &node;
  const auto container = std::make_shared<PropertyTree>();
  for (const GenericObjectNode& root : provider.RootGenericObjects()) {
    Convert(root, container->GetOrCreatePropertyTree(root.path), nodes);
  }
  return container;
}

}  // namespace Halvex::Serialization::Json
