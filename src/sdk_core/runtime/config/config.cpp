/*
 * Hands out typed objects read from the tree's sections and keeps them in step with the tree. Weak
 * references remember, by key, each object read and the type it was read as, so later requests
 * share it while somebody holds it. Update and Restore change the tree first and then carry the
 * result into the objects still alive. Defaults made for missing or unreadable sections are
 * recorded apart, and patches don't reach them.
 */
#include "sdk_core/runtime/config/config.h"

#include "sdk_core/runtime/config/object_updater.h"
#include "sdk_core/runtime/logging/log.h"
#include "sdk_core/runtime/mapping/json.h"
#include "sdk_core/runtime/mapping/values.h"

namespace Halvex::Config {

std::shared_ptr<void> Config::GetDeserializedPropertyTree(std::string_view key,
                                                          const ValueType& type) {
  const auto tree = GetPropertyTree(key);
  if (!tree) {
    Log::InfoFormat("Could not find property tree data under {0}. Defaulting values!", key);
    return CreateDefault(key, type);
  }
  // Reading a second object would overwrite the first one's entry, and patches would then miss the
  // first.
  if (auto live = FindLive(key, type)) return live;
  try {
    if (auto object =
            Serialization::Json::JsonDeserializer::DeserializeFromPropertyTree(&type, tree.get())) {
      deserializedObjectsReferences_[std::string(key)] = {object, &type};
      return object;
    }
  } catch (const InvalidJsonFormatException& error) {
    Log::ErrorFormat("Json deserialization exception.\n{0}", error);
  } catch (const std::exception& error) {
    Log::ErrorFormat(
        "Error while deserializing config for key {0}:\n{1}\n{2}\n{3}. Defaulting values", key,
        ErrorTypeName(error), error.what(), "while reading " + FullNameOf(type));
  }
  // Reached after a logged exception and also when the deserializer gives null, so the caller gets
  // an object either way.
  return CreateDefault(key, type);
}

void Config::Update(const PropertyTree& patch) {
  PropertyTree::Update(patch);
  for (const auto& [key, section] : patch.PropertyTrees()) {
    const auto reference = deserializedObjectsReferences_.find(key);
    // Nobody has read this section yet; a later request reads it from the tree, which is already
    // patched.
    if (reference == deserializedObjectsReferences_.end()) continue;
    const auto object = reference->second.object.lock();
    // The merged section from this tree, not the patch's fragment, is what the object is updated
    // from.
    const auto patched = PropertyTrees().Find(key);
    if (object && patched) UpdateObject({object.get(), reference->second.type}, *patched);
  }
}

namespace {

// Takes out what `shipped` does not hold in the same form, so that updating with it then leaves
// the tree exactly as `shipped` is.
void PruneTo(PropertyTree& tree, const PropertyTree& shipped) {
  // For a tree of a=1, b=2 and a shipped a=0, only b is removed here; a stays 1 until the update
  // that follows writes 0. Keys are gathered first so that the loop doesn't remove from what it is
  // walking.
  std::vector<std::string_view> properties;
  for (const auto& [key, property] : tree.Properties()) {
    if (!shipped.Properties().Contains(key)) properties.push_back(key);
  }
  tree.RemoveProperties(properties);
  std::vector<std::string> sections;
  for (const auto& [key, section] : tree.PropertyTrees()) {
    const auto original = shipped.PropertyTrees().Find(key);
    if (original) {
      PruneTo(*section, *original);
    } else {
      sections.push_back(key);
    }
  }
  for (const std::string& key : sections) tree.RemovePropertyTree(key);
  tree.SetHasSequentialLayout(shipped.HasSequentialLayout());
}

}  // namespace

void Config::Restore(const PropertyTree& shipped) {
  PruneTo(*this, shipped);
  PropertyTree::Update(shipped);
  // Goes through all the references, unlike Update, because earlier patches may have touched any
  // section.
  for (const auto& [key, reference] : deserializedObjectsReferences_) {
    if (const auto object = reference.object.lock()) {
      // The section pointer is null where only a patch had brought the section, since pruning has
      // just removed it.
      ReplaceObject({object.get(), reference.type}, PropertyTrees().Find(key).get());
    }
  }
}

void Config::ClearWeakReferences() {
  // Objects still held stay alive but get no more patches, and the next request for their key
  // reads a new one.
  deserializedObjectsReferences_.clear();
  defaultObjectsReferences_.clear();
}

void Config::ReportUnknownKey(const std::type_info& nodeType) {
  Log::ErrorFormat(
      "Unable to retrieve config node key for config node of type '{0}'. Please provide config "
      "node explicitly for this type.",
      ReflectionUtility::FullNameOf(nodeType));
}

std::shared_ptr<void> Config::FindLive(std::string_view key, const ValueType& type) const {
  const auto reference = deserializedObjectsReferences_.find(key);
  if (reference == deserializedObjectsReferences_.end()) return nullptr;
  const auto object = reference->second.object.lock();
  if (!object || reference->second.type == &type) return object;

  // The object was read as another type. If the requested type is a base of its actual, registered
  // class, the caller shares the same object through that base.
  const ValueRef whole = ReflectionUtility::MostDerived({object.get(), reference->second.type});
  if (const Type* registered = ReflectionUtility::GetType(*whole.type->id)) {
    if (auto base = Instance{{object, whole.address}, registered}.As(*type.id)) return base;
  }
  Log::ErrorFormat(
      "Requested property tree as type '{0}' is incompatible with instance cache (type '{1}'). "
      "This error might be caused because an incorrect type or property tree key was selected for "
      "getting a deserialized property tree from Config.",
      FullNameOf(type), FullNameOf(*whole.type));
  return nullptr;
}

std::shared_ptr<void> Config::CreateDefault(std::string_view key, const ValueType& type) {
  auto object = ReflectionUtility::GetDefaultValue(type);
  defaultObjectsReferences_[std::string(key)] = {object, &type};
  return object;
}

}  // namespace Halvex::Config
