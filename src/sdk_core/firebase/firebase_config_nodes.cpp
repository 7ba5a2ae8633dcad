#include "sdk_core/firebase/firebase_config_nodes.h"

#include "sdk_core/runtime/logging/log.h"

namespace Halvex::Firebase {

EnumDescription Describe(RemoteConfigEditorMode) {
  using enum RemoteConfigEditorMode;
  return {.members = {{Disabled, "Disabled"},
                      {UseAndroidConfiguration, "UseAndroidConfiguration"},
                      {UseWebglConfiguration, "UseWebglConfiguration"}}};
}

void FirebaseRemoteConfigConfigNode::ListFields(FieldList& fields) {
  fields.Add("remoteConfigEditorMode", remoteConfigEditorMode);
  fields.Add("appId", appId);
  fields.Add("apiKey", apiKey);
  fields.Add("projectId", projectId);
  fields.Add("coreDiffKey", coreDiffKey);
  fields.Add("largestCoreDiff", largestCoreDiff);
  ConfigNode::ListFields(fields);
}

void FirebaseCloudMessagingConfigNode::ListFields(FieldList& fields) {
  fields.Add("pushManual", pushManual);
  ConfigNode::ListFields(fields);
}

bool FirebaseCloudMessagingConfigNode::ImportFromPlist(const StringMap& androidParameters,
                                                       const StringMap& iosParameters) {
  constexpr char kNode[] = "FirebaseCloudMessagingConfigNode";
  constexpr char kSetting[] = "push_manual";
  const auto valueIn = [&](const StringMap& parameters) {
    const auto found = parameters.find(kSetting);
    return found == parameters.end() ? std::string() : found->second;
  };
  const std::string android = valueIn(androidParameters);
  const std::string ios = valueIn(iosParameters);
  if (!android.empty() && !ios.empty() && android != ios) {
    Log::ErrorFormat(
        "{0} error importing configuration from plist. Value of '{1}' in AndroidParameters '{2}' "
        "is not equal to value in iOS plist '{3}'. Make sure they are the same and import again.",
        kNode, kSetting, android, ios);
    return false;
  }
  const std::string& text = android.empty() ? ios : android;
  if (text.empty()) return true;
  bool value = false;
  if (!ScalarText::Read(text, value)) {
    Log::ErrorFormat("{0} value '{1}' of '{2}' is not a boolean.", kNode, text, kSetting);
    return false;
  }
  pushManual = value;
  return true;
}

}  // namespace Halvex::Firebase
