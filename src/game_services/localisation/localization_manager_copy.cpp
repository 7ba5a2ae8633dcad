// The copy of the table in the data folder, which a server may replace.

#include <fmt/format.h>

#include "engine/core/debug.h"
#include "engine/net/http.h"
#include "engine/storage/files.h"
#include "engine/storage/paths.h"
#include "engine/storage/resources.h"
#include "game_services/common/constants.h"
#include "game_services/localisation/localization_manager.h"

namespace game {

using namespace engine;

void LocalizationManager::UpdateLocalizationFromSever() {
  UpdateLocalizationFrom(Generic::Constants::LOCALIZATION_URL);
}

// The address and both paths are set before the routine starts, because LoadCopy and the methods
// it calls read them from these fields.
void LocalizationManager::UpdateLocalizationFrom(std::string url) {
  folderpath = Paths::PersistentData().string() + LOCALIZATION_FOLDER;
  filepath = folderpath + LOCALIZATION_FILE_NAME;
  DOWNLOAD_URL = std::move(url);
  StartRoutine(LoadCopy());
}

// Makes sure that a copy exists, lets a download replace it, and parses whatever the file then
// holds. `languages` therefore stays as it was until the download has ended.
Routine LocalizationManager::LoadCopy() {
  Debug::Log("Path: " + folderpath);
  if (!ReadFile(filepath)) {
    Debug::Log("file not exist - write from local");
    WriteCopy(Resources::Read(kTranslationAsset));
  }
  if (!DOWNLOAD_URL.empty()) co_await DownloadCopy();
  UpdateLocalizationFile(ReadCopy());
}

Routine LocalizationManager::DownloadCopy() {
  Debug::LogError("Set new URL to download");
  const Task<HttpResponse> request = Http::Send(HttpRequest::Get(DOWNLOAD_URL));
  const HttpResponse response = co_await request;
  // A failed request writes nothing, so LoadCopy goes on to parse the earlier copy.
  if (response.IsSuccess()) {
    Debug::Log("Dowl: " + response.body);
    WriteCopy(response.body);
  } else {
    // HttpError::None here means that an answer came with an unsuccessful status, logged for
    // example as "HTTP 404".
    Debug::Log(response.error == HttpError::None ? fmt::format("HTTP {}", response.status)
                                                 : response.errorMessage);
  }
}

std::string LocalizationManager::ReadCopy() const {
  // An unreadable file and an empty one are treated alike, so an empty download gives way to the
  // built-in table. That text is returned even if writing it back fails.
  std::string text = ReadFile(filepath).value_or("");
  if (!text.empty()) return text;
  Debug::LogError("Read From Local Path");
  text = Resources::Read(kTranslationAsset);
  WriteCopy(text);
  return text;
}

void LocalizationManager::WriteCopy(std::string_view text) const {
  if (const std::error_code error = WriteFileAtomically(filepath, text)) {
    Debug::LogError(fmt::format("Cannot write {}: {}", filepath, error.message()));
  }
}

}  // namespace game
