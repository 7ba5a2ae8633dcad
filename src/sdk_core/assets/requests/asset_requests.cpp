/*
 * Maps request status codes to fixed messages and translates the downloader's codes into this set.
 */
#include "sdk_core/assets/requests/asset_requests.h"

#include <utility>

#include "sdk_core/runtime/web/file_downloader_status_code.h"

namespace Halvex::Assets {

// A linear search through the table. The returned views point to string literals, so they stay
// valid for the whole run.
std::string_view AssetsRequestStatusCode::GetMessage(int code) {
  static constexpr std::pair<int, std::string_view> kMessages[] = {
      {Success, "Loading the resource has loaded successfully."},
      {UnknownError, "Unknown assets request error."},
      {ResourceSaveFailed, "Unknown error while saving the resource on disk."},
      {NoSpaceOnDisk, "Not enough space on disk to save the resource."},
      {ResourceLoadFailed, "Unknown error while loading the resource to memory."},
      {BadWebRequest, "Invalid web request. Check settings of the resource variant in the config."},
      {WebRequestCanceled, "Web request has been cancelled."},
      {AlreadyDownloading, "Already downloading the assets resource by another request."},
      {ClientClosedRequest, "Client closed the request."},
      {ServerError, "Unknown server error."}};
  for (const auto& [known, message] : kMessages) {
    if (known == code) return message;
  }
  return {};
}

// Codes for which the downloader has a message keep their number, with two exceptions:
// FileAlreadyExist becomes ResourceSaveFailed (100) and Timeout becomes UnknownError (1). A number
// that the downloader doesn't know also becomes 1.
int AssetsRequestStatusCode::AnalyzeFileDownloaderStatusCode(int downloadStatus) {
  using Download = Web::FileDownloaderStatusCode;
  // Tested first, or a FileAlreadyExist that has a message would pass through unchanged.
  if (downloadStatus == Download::FileAlreadyExist) return ResourceSaveFailed;
  const bool isShared =
      !Download::GetMessage(downloadStatus).empty() && downloadStatus != Download::Timeout;
  return isShared ? downloadStatus : UnknownError;
}

}  // namespace Halvex::Assets
