#include "sdk_core/runtime/config/patch_trial.h"

#include <algorithm>
#include <array>

#include "sdk_core/runtime/config/config_tools.h"
#include "sdk_core/runtime/json/json_parser.h"
#include "sdk_core/runtime/json/json_utility.h"
#include "sdk_core/runtime/logging/log.h"

namespace Halvex::Config {
namespace {

using Serialization::Json::InvalidJsonFormatException;
using Serialization::Json::JsonParser;
using Serialization::Json::JsonUtility::Escape;
using Utility::FileUtility;

constexpr auto kFolder = ConfigTools::ConfigTargetDirectory;
constexpr std::array<std::string_view, 5> kStageNames = {"stored", "starting", "waiting",
                                                         "answered", "kept"};

std::string Quoted(std::string_view text) { return '"' + Escape(text) + '"'; }

}  // namespace

PatchTrial PatchTrial::Read() {
  PatchTrial record;
  const auto text = FileUtility::ReadBinaryFile(Filename, kFolder);
  if (!text) return record;
  try {
    const auto tree = JsonParser::ParseCompleteJson(*text);
    const auto build = tree->GetProperty("build");
    if (!build || build->Value() != ConfigTools::GetConfigHash()) return record;
    const auto patch = tree->GetProperty("patch");
    const auto stage = tree->GetProperty("stage");
    const auto named = stage ? std::ranges::find(kStageNames, stage->Value()) : kStageNames.end();
    if (patch && named != kStageNames.end()) {
      record.patch = patch->Value();
      record.stage = static_cast<Stage>(named - kStageNames.begin());
    }
    if (const auto refused = tree->GetPropertyTree("refused")) {
      for (const PropertyTree::Member& member : refused->Elements()) {
        if (member.property) record.refused.push_back(member.property->Value());
      }
    }
  } catch (const InvalidJsonFormatException& error) {
    Log::ErrorFormat("The record of patches on trial is damaged, and is read as empty.\n{0}",
                     error);
  }
  return record;
}

bool PatchTrial::Write() const {
  if (patch.empty() && refused.empty()) return FileUtility::DeleteFile(Filename, kFolder);
  std::string refusedList;
  for (const std::string& id : refused)
    refusedList += (refusedList.empty() ? "" : ",") + Quoted(id);
  const std::string text = "{\"build\":" + Quoted(ConfigTools::GetConfigHash()) +
                           ",\"patch\":" + Quoted(patch) +
                           ",\"stage\":" + Quoted(kStageNames[static_cast<size_t>(stage)]) +
                           ",\"refused\":[" + refusedList + "]}";
  try {
    if (FileUtility::WriteTextFile(Filename, text, kFolder)) return true;
  } catch (const Utility::IOException&) {
  }
  Log::Error("Could not save the record of patches on trial.");
  return false;
}

bool PatchTrial::IsRefused(std::string_view id) const {
  return std::ranges::find(refused, id) != refused.end();
}

void PatchTrial::Refuse(const std::string& id) {
  if (!IsRefused(id)) refused.push_back(id);
  if (refused.size() > kMostRefused) refused.erase(refused.begin());
  if (patch == id) *this = {.patch = "", .stage = Stage::Stored, .refused = std::move(refused)};
}

}  // namespace Halvex::Config
