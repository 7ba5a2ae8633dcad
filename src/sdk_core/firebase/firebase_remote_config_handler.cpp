#include "sdk_core/firebase/firebase_remote_config_handler.h"

#include "sdk_core/firebase/firebase_config_nodes.h"
#include "sdk_core/runtime/config/config_tools.h"
#include "sdk_core/runtime/container/core.h"
#include "sdk_core/runtime/container/core_config_nodes.h"
#include "sdk_core/runtime/logging/log.h"

namespace Halvex::Firebase {
namespace {

constexpr char kEmptyKeyMessage[] =
    "Core remote config key is empty in Firebase Remote Config Config Node. Cannot download remote "
    "diff.";

}  // namespace

void FirebaseRemoteConfigHandler::Initialize(engine::Action configDownloadedCallback) {
  using Node = FirebaseRemoteConfigConfigNode;
  coreConfigPatchingCompletedCallback_ = std::move(configDownloadedCallback);
  const auto node = Core::Config().GetDeserializedPropertyTree<Node>(Node::kKey);
  coreDiffKey_ = node->coreDiffKey;
  largestCoreDiff_ = node->largestCoreDiff;
  const bool waits =
      Core::Config()
          .GetDeserializedPropertyTree<ServicesFacadeConfigNode>(ServicesFacadeConfigNode::kKey)
          ->waitForRemoteConfig;

  if (coreDiffKey_.empty()) {
    if (waits) throw InvalidOperationException(kEmptyKeyMessage);
    Log::Warning(kEmptyKeyMessage);
    Finish();
  } else if (waits) {
    Log::Info("Waiting for config.");
    firebase_->Initialize();
    // After a failed start-up the bridge is up already, and won't say so a second time.
    if (firebaseRemoteConfig_->IsInitialized()) return Fetch();
    firebaseRemoteConfig_->FirebaseRemoteConfigInitializedSuccessful().Add(
        *this, &FirebaseRemoteConfigHandler::Fetch);
    firebaseRemoteConfig_->Initialize();
  } else if (Core::IsInitialized()) {
    Fetch();
  } else {
    Core::InitializationSucceeded().Add(*this, &FirebaseRemoteConfigHandler::Fetch);
  }
}

bool FirebaseRemoteConfigHandler::WouldTakePatch(Config::Config& config,
                                                 std::string_view patch) const {
  using Node = FirebaseRemoteConfigConfigNode;
  const auto node = config.GetDeserializedPropertyTree<Node>(Node::kKey);
  return !node->coreDiffKey.empty() && patch.size() <= node->largestCoreDiff;
}

void FirebaseRemoteConfigHandler::Deinitialize(engine::Action callback) {
  Unsubscribe();
  if (callback) callback();
}

void FirebaseRemoteConfigHandler::Fetch() {
  Unsubscribe();
  firebaseRemoteConfig_->RemoteConfigLoadingSucceeded().Add(
      *this, &FirebaseRemoteConfigHandler::OnLoadingSucceeded);
  firebaseRemoteConfig_->RemoteConfigLoadingFailed().Add(
      *this, &FirebaseRemoteConfigHandler::OnLoadingFailed);
  Log::Info("Fetching remote config.");
  firebaseRemoteConfig_->FetchRemoteConfig();
}

void FirebaseRemoteConfigHandler::OnLoadingSucceeded(const StringMap& remoteConfig) {
  Unsubscribe();
  if (const auto diff = remoteConfig.find(coreDiffKey_); diff == remoteConfig.end()) {
    Log::Warning(
        "Cannot apply remote diff from Firebase Remote Config. No Core Config diff with key: " +
        coreDiffKey_);
  } else if (diff->second.size() > largestCoreDiff_) {
    Log::ErrorFormat(
        "The remote diff from Firebase Remote Config is {0} bytes long, more than the {1} that are "
        "allowed. It has not been applied.",
        diff->second.size(), largestCoreDiff_);
  } else {
    if (!diff->second.empty()) Config::ConfigTools::ApplyPatch(diff->second, /*permanent=*/true);
    Log::Info("Core Config patched with remote diff from Firebase Remote Config.");
  }
  Finish();
}

void FirebaseRemoteConfigHandler::OnLoadingFailed() {
  Unsubscribe();
  Log::Error("Downloading Firebase Remote Config failed.");
  Finish();
}

void FirebaseRemoteConfigHandler::Finish() {
  if (const auto callback = std::exchange(coreConfigPatchingCompletedCallback_, nullptr))
    callback();
}

void FirebaseRemoteConfigHandler::Unsubscribe() {
  Core::InitializationSucceeded().Remove(*this);
  firebaseRemoteConfig_->FirebaseRemoteConfigInitializedSuccessful().Remove(*this);
  firebaseRemoteConfig_->RemoteConfigLoadingSucceeded().Remove(*this);
  firebaseRemoteConfig_->RemoteConfigLoadingFailed().Remove(*this);
}

}  // namespace Halvex::Firebase
