/*
 * Result codes of a download as plain ints, so that callers compare them without a cast; one
 * static function gives the text of a code, another takes an HTTP status.
 */
#pragma once

#include <string_view>

namespace Halvex::Web {

struct FileDownloaderStatusCode {
  static constexpr int Success = 0;
  static constexpr int UnknownError = 1;
  static constexpr int Timeout = 2;
  static constexpr int FileSaveFailed = 100;
  static constexpr int NoSpaceOnDisk = 101;
  static constexpr int FileAlreadyExist = 102;
  static constexpr int BadWebRequest = 400;
  static constexpr int WebRequestCanceled = 401;
  static constexpr int ServerError = 500;

  /// "" for any other code.
  static std::string_view GetMessage(int statusCode);
  static int AnalyzeHttpStatusCode(int httpStatus);
};

}  // namespace Halvex::Web
