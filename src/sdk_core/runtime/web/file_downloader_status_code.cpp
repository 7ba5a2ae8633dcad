#include "sdk_core/runtime/web/file_downloader_status_code.h"

#include <utility>

namespace Halvex::Web {

std::string_view FileDownloaderStatusCode::GetMessage(int statusCode) {
  static constexpr std::pair<int, std::string_view> kMessages[] = {
      {Success, "File has been successfully downloaded."},
      {UnknownError, "Unknown file downloading error."},
      {Timeout, "Request timed out."},
      {FileSaveFailed, "Unknown error while saving file on disk."},
      {NoSpaceOnDisk, "Not enough space on disk to save file."},
      {FileAlreadyExist,
       "Destination target file exists. Set OverwriteIfExists to true, if you want to enable file "
       "overwrites"},
      {BadWebRequest, "Invalid web request."},
      {WebRequestCanceled, "Web request has been cancelled."},
      {ServerError, "Unknown server error."}};
  for (const auto& [code, message] : kMessages) {
    if (code == statusCode) return message;
  }
  return {};
}

int FileDownloaderStatusCode::AnalyzeHttpStatusCode(int httpStatus) {
  if (httpStatus / 100 == 2) return Success;
  return httpStatus / 100 == 5 ? ServerError : BadWebRequest;
}

}  // namespace Halvex::Web
