#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>

#include "engine/core/event.h"
#include "sdk_core/runtime/fields/field_list.h"
#include "sdk_core/runtime/utility/google_sheets_cache.h"

namespace Halvex {

/// What every form of node shares: a patch changes it in place, and then it says so.
class UpdatableConfigNode : public IExternalUpdateNotifier {
 public:
  bool WantsExternalUpdates() const override { return true; }
  void NotifyUpdatedExternally() final;

  engine::Event<> UpdatedExternally;

 protected:
  /// Runs after a patch, before UpdatedExternally is raised.
  virtual void OnContentExternallyUpdated() {}
};

/// One named section of the configuration. A node needs no registration:
///
///     struct InputConfig : ConfigNode {
///       static constexpr std::string_view kKey = "inputConfig";
///       std::string_view Key() const override { return kKey; }
///       void ListFields(FieldList& fields) override {
///         fields.Add("createEventSystem", createEventSystem);
///         ConfigNode::ListFields(fields);
///       }
///       bool createEventSystem = true;
///     };
///
///     config_ = Core::Config().GetDeserializedPropertyTree<InputConfig>(InputConfig::kKey);
class ConfigNode : public UpdatableConfigNode, public IDeserializationCallback {
 public:
  virtual std::string_view Key() const = 0;
  virtual void ListFields(FieldList& fields);
  void OnDeserialization() override {}

  // For authoring tools.
  virtual bool SupportsCache() const { return true; }
  virtual bool SupportsGoogleSheets() const { return false; }
  virtual void OnWillSerialize() {}
  virtual bool IsValid() const { return true; }
  /// Mends what it can, and answers whether anything changed.
  virtual bool Validate() { return false; }
  virtual void OnOwnerContainerUpdated() {}

  bool useThisConfig = true;
  bool isUpToDateWithConfig = true;
  GoogleSheetsCache googleSheetsCache;
};

class IVersionedConfigNode {
 public:
  virtual ~IVersionedConfigNode() = default;

  /// Brings values written for an earlier version up to date, and answers whether any changed.
  virtual bool UpgradeVersion() = 0;
};

/// A node whose key is the assembly-qualified name that its class is registered under.
class JsonConfigNode : public UpdatableConfigNode {
 public:
  static std::string KeyOf(const std::type_info& nodeType);

  std::string Key() const { return KeyOf(typeid(*this)); }
};

/// A node that also keeps generic data for its GenericObject fields.
class SerializedConfigNode : public ConfigNode, public IGenericDataProvider {
 public:
  SerializedConfigNode();

  PropertyTree& GenericData() override { return *genericData_; }
  void MarkDirty() override { isDirty_ = true; }
  void UpdateIfDirty() override;
  PropertyTree* GetGenericData(std::string_view path) override;
  PropertyTree& GetOrCreateGenericData(std::string_view path) override;

 protected:
  void OnContentExternallyUpdated() override { MarkDirty(); }

 private:
  std::shared_ptr<PropertyTree> genericData_;
  bool isDirty_ = true;
};

/// Lets an authoring tool add a package's own values to another package's node.
class ConfigNodeExtension {
 public:
  virtual ~ConfigNodeExtension() = default;

  virtual const std::type_info& ExtendedType() const = 0;
  virtual void MergeTo(ConfigNode& node) const = 0;
};

}  // namespace Halvex
