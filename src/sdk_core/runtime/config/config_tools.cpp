#include "sdk_core/runtime/config/config_tools.h"

#include "engine/core/app_state.h"
#include "engine/storage/prefs.h"
#include "engine/storage/resources.h"
#include "sdk_core/runtime/config/config_hash.h"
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

void DiscardStoredPatch() {
  Prefs::SetString(ConfigTools::PatchedConfigHashKey, "");
  Prefs::SetString(ConfigTools::LastPatchIdKey, "");
  FileUtility::DeleteFile(kPatchFile, kFolder);
  FileUtility::DeleteFile(kCounterPatchFile, kFolder);
}

// The counter-patch is our own compact text of one object. An array, or text after the object, is
// damage as much as a text that breaks off: read as it stands, it would give the next patch the
// wrong base to undo.
std::shared_ptr<PropertyTree> ParseCounterPatch(std::string_view text) {
  size_t end = 0;
  auto counterPatch = JsonParser::ParseJsonToPropertyTree(text, 0, end);
  if (end == text.size() || !Trim(text).starts_with('{') || !Trim(text.substr(end + 1)).empty()) {
    throw InvalidJsonFormatException("The counter-patch is not one whole object.");
  }
  return counterPatch;
}

void ApplyStoredPatch(Config& config) {
  if (!FileUtility::FileExists(kPatchFile, kFolder)) return;
  if (!HasPatchForThisBuild()) return DiscardStoredPatch();
  // A patch that can't be undone would refuse every later one, so it goes with its counter-patch.
  try {
    ParseCounterPatch(ReadStored(kCounterPatchFile));
  } catch (const InvalidJsonFormatException& error) {
    Log::ErrorFormat(
        "The stored patch's counter-patch is missing or damaged, so the patch has been "
        "discarded.\n{0}",
        error);
    return DiscardStoredPatch();
  }
  try {
    config.Update(*JsonParser::ParseCompleteJson(ReadStored(kPatchFile)));
  } catch (const InvalidJsonFormatException& error) {
    Log::ErrorFormat("The stored patch is damaged and has been discarded.\n{0}", error);
    DiscardStoredPatch();
  }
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
  Prefs::SetString(ConfigTools::LastPatchIdKey, ConfigTools::GetChecksum(text));
  Prefs::SetString(ConfigTools::PatchedConfigHashKey, ConfigTools::GetConfigHash());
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
  const auto patch = JsonParser::ParseCompleteJson(text);

  std::shared_ptr<PropertyTree> undo;
  if (HasPatchForThisBuild()) {
    const std::string counterText = ReadStored(kCounterPatchFile);
    if (counterText.empty()) {
      return Log::Error(
          "Can't load last patch's counter-patch. To prevent data corruption, merge won't happen!");
    }
    undo = ParseCounterPatch(counterText);
  }
  if (permanent) StorePatch(text, *ThreeWayMerge(*patch, undo.get(), config.get()));
  if (!undo) return config->Update(*patch);
  SpellOutRemovals(*undo, *patch, *config);
  undo->Update(*patch);
  config->Update(*undo);
} catch (const InvalidJsonFormatException& error) {
  Log::ErrorFormat("Unable to apply patch. Invalid json format. Details in exception:\n{0}", error);
}

bool ConfigTools::RevokeStoredPatch() {
  if (!HasPatchForThisBuild()) return false;
  ApplyPatch("{}", /*permanent=*/false);
  // Undoing gives back the values that the shipped configuration has, and leaves a null for each
  // key that the patch added. Those go too, or a setting would read as null and not as its default.
  try {
    PatchedConfig()->TakeOutAdded(*ParseCounterPatch(ReadStored(kCounterPatchFile)),
                                  *LoadConfigFromFile());
  } catch (const InvalidJsonFormatException&) {
    // A damaged counter-patch has undone nothing either, and the patch goes all the same.
  }
  DiscardStoredPatch();
  Log::Error("The stored patch has been revoked.");
  return true;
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
