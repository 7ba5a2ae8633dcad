#pragma once

#include <concepts>
#include <memory>
#include <string_view>

namespace Halvex {

class PropertyTree;

/// A class that writes and reads its own JSON form in place of listing fields.
class ICustomJsonSerialization {
 public:
  virtual ~ICustomJsonSerialization() = default;

  virtual std::shared_ptr<PropertyTree> Serialize() const = 0;
  virtual void Deserialize(const PropertyTree& propertyTree) = 0;
};

/// Told once all its fields have been read.
class IDeserializationCallback {
 public:
  virtual ~IDeserializationCallback() = default;

  virtual void OnDeserialization() = 0;
};

/// Has a say in being patched in place, and is told afterwards.
class IExternalUpdateNotifier {
 public:
  virtual ~IExternalUpdateNotifier() = default;

  virtual bool WantsExternalUpdates() const = 0;
  virtual void NotifyUpdatedExternally() = 0;
};

/// Keeps the values of some fields outside the object, in a tree addressed by field path.
class IGenericDataProvider {
 public:
  virtual ~IGenericDataProvider() = default;

  virtual PropertyTree& GenericData() = 0;
  virtual void MarkDirty() = 0;
  /// Rebuilds the tree from the live fields if it has been marked dirty.
  virtual void UpdateIfDirty() = 0;
  /// The tree at the path, or null.
  virtual PropertyTree* GetGenericData(std::string_view path) = 0;
  virtual PropertyTree& GetOrCreateGenericData(std::string_view path) = 0;
};

/// The hooks that one object implements; null for the others.
struct MappingHooks {
  template <class T>
  static MappingHooks Of(T* object) {
    return {As<ICustomJsonSerialization>(object), As<IDeserializationCallback>(object),
            As<IExternalUpdateNotifier>(object), As<IGenericDataProvider>(object)};
  }

  template <class Hook, class T>
  static Hook* As([[maybe_unused]] T* object) {
    if constexpr (std::derived_from<T, Hook>) {
      return object;
    } else {
      return nullptr;
    }
  }

  ICustomJsonSerialization* custom = nullptr;
  IDeserializationCallback* callback = nullptr;
  IExternalUpdateNotifier* notifier = nullptr;
  IGenericDataProvider* genericData = nullptr;
};

}  // namespace Halvex
