#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "sdk_core/firebase/services/string_map.h"
#include "sdk_core/runtime/config/config_node.h"

namespace Halvex::Firebase {

enum class RemoteConfigEditorMode { Disabled, UseAndroidConfiguration, UseWebglConfiguration };

EnumDescription Describe(RemoteConfigEditorMode);

class FirebaseRemoteConfigConfigNode : public ConfigNode {
 public:
  static constexpr std::string_view kKey = "core_firebaseRemoteConfig";
  static constexpr std::string_view kDefaultName = "Firebase Remote Config Config Node";

  std::string_view Key() const override { return kKey; }
  void ListFields(FieldList& fields) override;

  // For an editor, and for bridges of platforms other than Android.
  RemoteConfigEditorMode remoteConfigEditorMode = RemoteConfigEditorMode::Disabled;
  std::string appId;
  std::string apiKey;
  std::string projectId;

  /// The remote key under which the configuration patch is found.
  std::string coreDiffKey = "CORE_CONFIG_DIFF";
  /// In bytes. A longer patch is refused: it would be stored, and slow down every launch after.
  uint32_t largestCoreDiff = 512 << 10;
};

class FirebaseCloudMessagingConfigNode : public ConfigNode {
 public:
  static constexpr std::string_view kDefaultName = "Firebase Cloud Messaging Config Node";

  std::string_view Key() const override { return "firebase"; }
  void ListFields(FieldList& fields) override;

  /// Takes "push_manual" from the two platforms' settings. False, with an error, when they
  /// disagree or when it is no boolean.
  bool ImportFromPlist(const StringMap& androidParameters, const StringMap& iosParameters);

  bool pushManual = false;
};

/// Remote config as a bridge receives it that is answered in JSON.
struct FirebaseRemoteConfigResponse {
  void ListFields(FieldList& fields) { fields.Add("entries", entries); }

  std::map<std::string, std::string> entries;
};

}  // namespace Halvex::Firebase
