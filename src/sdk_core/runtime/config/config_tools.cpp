#include "sdk_core/runtime/config/config_tools.h"

#include "engine/core/app_state.h"
#include "engine/storage/prefs.h"
#include "engine/storage/resources.h"
#include "sdk_core/runtime/config/config_hash.h"
#include "sdk_core/runtime/config/patch_trial.h"
#include "sdk_core/runtime/logging/log.h"
#include "sdk_core/runtime/mapping/json.h"
#include "sdk_core/runtime/utility/cryptography_utility.h"

namespace Halvex::Config {
namespace {

using engine::Prefs;
using Serialization::Json::JsonParser;
using Utility::FileUtility;

constexpr auto kFolder = ConfigTools::ConfigTargetDirectory;
constexpr auto kPatchFile = ConfigTools::LastPatchFilename;
constexpr auto kCounterPatchFile = ConfigTools::LastCounterPatchFilename;
constexpr std::string_view kPatchDraft = "lastPatch.json.new";
constexpr std::string_view kCounterPatchDraft = "lastCounterPatch.json.new";

struct ToolsState {
  std::shared_ptr<Config> lastLoadedConfig;
  std::shared_ptr<Config> patchedConfig;
  /// The checksum of the patch in force, stored or only applied; "" under the shipped file.
  std::string patchInForce;
  /// The checksum of the stored patch on trial that this launch started under; "" for none.
  std::string launchTrial;
  bool isConfigFileUnchanged = false;
};

ToolsState& State() { return engine::AppState<ToolsState>(); }

std::shared_ptr<Config> PatchedConfig() {
  return State().patchedConfig ? State().patchedConfig : ConfigTools::LoadConfig();
}

std::string ReadStored(std::string_view file) {
  return FileUtility::ReadBinaryFile(file, kFolder).value_or("");
}

bool HasPatchForThisBuild() {
  return FileUtility::FileExists(kPatchFile, kFolder) &&
         Prefs::GetString(ConfigTools::PatchedConfigHashKey) == ConfigTools::GetConfigHash();
}

// The refused patches are still remembered.
void DiscardStoredPatch() {
  Prefs::SetString(ConfigTools::PatchedConfigHashKey, "");
  Prefs::SetString(ConfigTools::LastPatchIdKey, "");
  FileUtility::DeleteFile(kPatchFile, kFolder);
  FileUtility::DeleteFile(kCounterPatchFile, kFolder);
  PatchTrial trial = PatchTrial::Read();
  if (!trial.patch.empty()) {
    trial.patch.clear();
    trial.Write();
  }
}

// A patch and its counter-patch are each one object. An array, or text after the object, is damage
// as much as a text that breaks off: read as it stands, it would drop what follows, or give the
// next patch the wrong base to undo.
std::shared_ptr<PropertyTree> ParseWholeObject(std::string_view text) {
  size_t end = 0;
  auto object = JsonParser::ParseJsonToPropertyTree(text, 0, end);
  if (end == text.size() || !Trim(text).starts_with('{') || !Trim(text.substr(end + 1)).empty()) {
    throw InvalidJsonFormatException("The text is not one whole object.");
  }
  return object;
}

// Whether this launch may start under the stored patch. It may while the patch is on trial and no
// launch under it has ended before the game opened; that launch is the one allowed to fail.
bool MayLaunchUnder(const std::string& id) {
  using Stage = PatchTrial::Stage;
  if (State().launchTrial == id) return true;
  PatchTrial trial = PatchTrial::Read();
  if (trial.IsRefused(id)) {
    Log::Error("The stored patch was refused before, and has been discarded.");
    return false;
  }
  if (trial.patch == id && trial.stage == Stage::Kept) return true;
  if (trial.patch == id && (trial.stage == Stage::Starting || trial.stage == Stage::Answered)) {
    trial.Refuse(id);
    trial.Write();
    Log::Error(
        "The last launch under the stored patch ended before the game opened. The patch is "
        "refused, and the shipped configuration is in force.");
    return false;
  }
  // A trial that can't be recorded would let a patch that hangs the game stop every launch.
  trial.patch = id;
  trial.stage = Stage::Starting;
  if (!trial.Write()) return false;
  State().launchTrial = id;
  return true;
}

void ApplyStoredPatch(Config& config) {
  if (!FileUtility::FileExists(kPatchFile, kFolder)) return;
  if (!HasPatchForThisBuild()) return DiscardStoredPatch();
  // A patch that can't be undone would refuse every later one, so it goes with its counter-patch.
  try {
    ParseWholeObject(ReadStored(kCounterPatchFile));
  } catch (const InvalidJsonFormatException& error) {
    Log::ErrorFormat(
        "The stored patch's counter-patch is missing or damaged, so the patch has been "
        "discarded.\n{0}",
        error);
    return DiscardStoredPatch();
  }
  const std::string text = ReadStored(kPatchFile);
  std::shared_ptr<PropertyTree> patch;
  try {
    patch = ParseWholeObject(text);
  } catch (const InvalidJsonFormatException& error) {
    Log::ErrorFormat("The stored patch is damaged and has been discarded.\n{0}", error);
    return DiscardStoredPatch();
  }
  const std::string id = ConfigTools::GetChecksum(text);
  if (!MayLaunchUnder(id)) return DiscardStoredPatch();
  config.Update(*patch);
  State().patchInForce = id;
}

// The old pair stays whole until both drafts are on the disk. The patch then leaves first and
// arrives last, so wherever a kill strikes, a stored patch has its own counter-patch beside it.
bool WritePatchFiles(std::string_view text, const PropertyTree& counterPatch) {
  try {
    return FileUtility::WriteTextFile(kCounterPatchDraft,
                                      Json::GetJsonFromPropertyTree(counterPatch), kFolder) &&
           FileUtility::WriteTextFile(kPatchDraft, text, kFolder) &&
           FileUtility::DeleteFile(kPatchFile, kFolder) &&
           FileUtility::ReplaceFile(kCounterPatchDraft, kCounterPatchFile, kFolder) &&
           FileUtility::ReplaceFile(kPatchDraft, kPatchFile, kFolder);
  } catch (const Utility::IOException&) {
    return false;
  }
}

void StorePatch(std::string_view text, const PropertyTree& counterPatch) {
  if (!WritePatchFiles(text, counterPatch)) {
    return Log::Error("Could not save patch on the disk because of I/O Exception");
  }
  const std::string id = ConfigTools::GetChecksum(text);
  Prefs::SetString(ConfigTools::LastPatchIdKey, id);
  Prefs::SetString(ConfigTools::PatchedConfigHashKey, ConfigTools::GetConfigHash());
  // Its trial begins with the next launch. Until this is written, the record speaks of another
  // patch, which makes this one new to it all the same.
  PatchTrial trial = PatchTrial::Read();
  trial.patch = id;
  trial.stage = PatchTrial::Stage::Stored;
  trial.Write();
}

// The preferences reach the disk after the files do, so the identity alone may be out of date.
bool IsStoredPatch(std::string_view text) {
  return Prefs::GetString(ConfigTools::LastPatchIdKey) == ConfigTools::GetChecksum(text) &&
         ReadStored(kPatchFile) == text;
}

std::shared_ptr<JsonProperty> PropertyIn(const PropertyTree* tree, std::string_view key) {
  return tree ? tree->Properties().Find(key) : nullptr;
}

const PropertyTree* TreeIn(const PropertyTree* tree, std::string_view key) {
  return tree ? tree->PropertyTrees().Find(key).get() : nullptr;
}

std::shared_ptr<JsonProperty> NullProperty() {
  return std::make_shared<JsonProperty>(std::string(kNullText), JsonObjectType::Null);
}

// Gives the counter-patch all that stood under the key before any patch.
void AddOriginal(PropertyTree& counterPatch, const std::string& key,
                 const PropertyTree* lastCounter, const PropertyTree* config) {
  const PropertyTree* earlier = TreeIn(lastCounter, key);
  const PropertyTree* current = TreeIn(config, key);
  auto property = PropertyIn(lastCounter, key);
  if (!property && (earlier || current)) {
    const auto original = std::make_shared<PropertyTree>(current ? *current : *earlier);
    if (current && earlier) original->Update(*earlier);
    return counterPatch.AddPropertyTree(key, original);
  }
  if (!property) property = PropertyIn(config, key);
  counterPatch.AddProperty(key, property ? property->Clone() : NullProperty());
}

// One null takes out a section that the last patch added. Where the next patch brings that section
// too, the null would be overwritten, so each member has to be cleared by itself.
void SpellOutRemovals(PropertyTree& undo, const PropertyTree& patch, const PropertyTree& config) {
  std::vector<std::string_view> spelt;
  for (const auto& [key, section] : patch.PropertyTrees()) {
    if (TreeIn(&config, key) && !TreeIn(&undo, key) && PropertyIn(&undo, key)) spelt.push_back(key);
  }
  undo.RemoveProperties(spelt);
  for (const std::string_view key : spelt) {
    const auto cleared = std::make_shared<PropertyTree>();
    for (const PropertyTree::Member& member : TreeIn(&config, key)->Members()) {
      if (!PropertyIn(cleared.get(), member.key)) {
        cleared->AddProperty(std::string(member.key), NullProperty());
      }
    }
    undo.AddPropertyTree(std::string(key), cleared);
  }
  for (const auto& [key, section] : patch.PropertyTrees()) {
    const PropertyTree* current = TreeIn(&config, key);
    const auto inner = undo.PropertyTrees().Find(key);
    if (current && inner) SpellOutRemovals(*inner, *section, *current);
  }
}

}  // namespace

std::shared_ptr<Config> ConfigTools::LoadConfig(bool forceReload) {
  // The logger loads the configuration when it is created, which must not happen halfway below.
  Log::IsCreated();
  auto& cached = State().lastLoadedConfig;
  if (!cached || forceReload) {
    State().patchInForce.clear();
    auto config = LoadConfigFromFile();
    ApplyStoredPatch(*config);
    cached = std::move(config);
  }
  return cached;
}

std::shared_ptr<Config> ConfigTools::LoadConfigFromFile() {
  const std::string text = LoadConfigText();
  if (!text.empty()) State().isConfigFileUnchanged = ValidateHash(text);
  return LoadConfig(std::string_view(text));
}

std::shared_ptr<Config> ConfigTools::LoadConfig(std::string_view text) {
  if (text.empty()) return std::make_shared<Config>();
  try {
    return std::make_shared<Config>(std::move(*JsonParser::ParseCompleteJson(text)));
  } catch (const InvalidJsonFormatException&) {
    Log::Error("Corrupted config file. Check config.json.");
    throw;
  }
}

std::string ConfigTools::LoadConfigText(bool streamingAssetsFirst) {
  std::optional<std::string> text;
  if (streamingAssetsFirst) {
    text = FileUtility::ReadTextFile(RelativeConfigPath, Utility::TargetDirectory::StreamingAssets);
  }
  if (!text) text = engine::Resources::TryRead(RelativeConfigPath);
  if (!text || text->empty()) Log::Warning("Local config not found");
  return text.value_or("");
}

void ConfigTools::ResetConfigCache() { State().lastLoadedConfig.reset(); }

void ConfigTools::SetPatchedConfig(std::shared_ptr<Config> config) {
  State().patchedConfig = std::move(config);
}

void ConfigTools::ApplyPatch(std::string_view text, bool permanent) try {
  const auto config = PatchedConfig();
  if (IsStoredPatch(text)) return Log::Info("New patch is identical to currently applied one");
  const std::string id = GetChecksum(text);
  if (PatchTrial::Read().IsRefused(id)) {
    return Log::Info("The patch was refused before, and is not applied again.");
  }
  const auto patch = ParseWholeObject(text);

  std::shared_ptr<PropertyTree> undo;
  if (HasPatchForThisBuild()) {
    const std::string counterText = ReadStored(kCounterPatchFile);
    if (counterText.empty()) {
      return Log::Error(
          "Can't load last patch's counter-patch. To prevent data corruption, merge won't happen!");
    }
    undo = ParseWholeObject(counterText);
  }
  if (permanent) StorePatch(text, *ThreeWayMerge(*patch, undo.get(), config.get()));
  // This launch did not start under the new patch, so it can't end the new one's trial.
  State().launchTrial.clear();
  State().patchInForce = id;
  if (!undo) return config->Update(*patch);
  SpellOutRemovals(*undo, *patch, *config);
  undo->Update(*patch);
  config->Update(*undo);
} catch (const InvalidJsonFormatException& error) {
  Log::ErrorFormat("Unable to apply patch. Invalid json format. Details in exception:\n{0}", error);
}

bool ConfigTools::IsPatchInForce() { return !State().patchInForce.empty(); }

bool ConfigTools::RefusePatch(std::string_view reason) {
  ToolsState& state = State();
  if (state.patchInForce.empty()) return false;
  PatchTrial trial = PatchTrial::Read();
  trial.Refuse(state.patchInForce);
  trial.Write();
  // Whichever patch is stored, the shipped configuration is the one in force from now on.
  if (FileUtility::FileExists(kPatchFile, kFolder)) DiscardStoredPatch();
  state.patchInForce.clear();
  state.launchTrial.clear();
  PatchedConfig()->Restore(*LoadConfigFromFile());
  Log::ErrorFormat(
      "The configuration patch has been refused, and the shipped configuration is in force again. "
      "{0}",
      reason);
  return true;
}

void ConfigTools::ReportLaunchStage(LaunchStage stage) {
  using Stage = PatchTrial::Stage;
  ToolsState& state = State();
  if (state.launchTrial.empty() || state.launchTrial != state.patchInForce) return;
  PatchTrial trial = PatchTrial::Read();
  if (trial.patch != state.launchTrial || trial.stage == Stage::Kept) return;
  const Stage reached = stage == LaunchStage::Asking     ? Stage::Waiting
                        : stage == LaunchStage::Answered ? Stage::Answered
                                                         : Stage::Kept;
  if (trial.stage == reached) return;
  trial.stage = reached;
  if (trial.Write() && reached == Stage::Kept) {
    Log::Info("The game has opened under the stored patch, which is kept.");
  }
}

std::string ConfigTools::StoredPatch() {
  return HasPatchForThisBuild() ? ReadStored(kPatchFile) : "";
}

std::shared_ptr<PropertyTree> ConfigTools::ThreeWayMerge(const PropertyTree& patch,
                                                         const PropertyTree* lastCounterPatch,
                                                         const PropertyTree* config) {
  const auto counterPatch = std::make_shared<PropertyTree>();
  for (const auto& [key, section] : patch.PropertyTrees()) {
    const PropertyTree* earlier = TreeIn(lastCounterPatch, key);
    const PropertyTree* current = TreeIn(config, key);
    if ((earlier || current) && !PropertyIn(lastCounterPatch, key)) {
      counterPatch->AddPropertyTree(key, ThreeWayMerge(*section, earlier, current));
    } else {
      // Only null can take a section out again.
      AddOriginal(*counterPatch, key, nullptr, nullptr);
    }
  }
  for (const auto& [key, property] : patch.Properties()) {
    if (!patch.PropertyTrees().Contains(key))
      AddOriginal(*counterPatch, key, lastCounterPatch, config);
  }
  return counterPatch;
}

std::string ConfigTools::GetConfigHash() {
  using Data::Config::ConfigHash;
  return ReflectionUtility::GetType(ConfigHash::kTypeName) ? ConfigHash::HashValue : "";
}

std::string ConfigTools::GetChecksum(std::string_view text) {
  return Utility::CryptographyUtility::MD5(text);
}

bool ConfigTools::ValidateHash(std::string_view text) {
  return GetChecksum(text) == GetConfigHash();
}

bool ConfigTools::IsConfigFileUnchanged() { return State().isConfigFileUnchanged; }

}  // namespace Halvex::Config
