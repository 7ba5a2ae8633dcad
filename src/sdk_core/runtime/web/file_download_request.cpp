#include "sdk_core/runtime/web/file_download_request.h"

#include "engine/core/app_state.h"
#include "engine/core/debug.h"
#include "engine/core/workers.h"
#include "engine/net/http.h"
#include "sdk_core/runtime/logging/log.h"
#include "sdk_core/runtime/threading/thread_utility.h"
#include "sdk_core/runtime/web/partial_file.h"

namespace Halvex::Web {
namespace {

using engine::HttpError;
using Utility::FileUtility;
using Utility::IOException;
using Utility::TargetDirectory;
using Status = FileDownloaderStatusCode;

struct DownloadDefaults {
  std::atomic<bool> dispatchEventsToMainThread = false;
};

std::string_view FileNameOf(std::string_view url) {
  const std::string_view path = url.substr(0, url.find_first_of("?#"));
  return path.substr(path.rfind('/') + 1);
}

}  // namespace

/// Runs requests on the engine's workers.
class FileDownloadProcessor {
 public:
  /// Throws IOException when the destination's folder can't take a file.
  static void CreateRequest(std::shared_ptr<FileDownloadRequest> request) {
    // A job has to be copyable, so the file travels in a shared box.
    const auto box = std::make_shared<std::unique_ptr<PartialFile>>(
        std::make_unique<PartialFile>(request->destinationPath_));
    engine::Workers::Run([request = std::move(request), box](std::stop_token shutdown) {
      const std::stop_callback onShutdown(shutdown, [&request] { request->CancelDownload(); });
      FileDownloadThreadProcessor(*request, std::move(*box));
    });
  }

 private:
  static void FileDownloadThreadProcessor(FileDownloadRequest& request,
                                          std::unique_ptr<PartialFile> file) try {
    // The partial file ends with this statement, so it is gone when anybody hears of a failure.
    const engine::HttpResponse response = request.request_.DownloadFile(
        request.fileUrl_, *std::exchange(file, nullptr), request.MaxBytes,
        [&request](int percentage) { request.ReportProgress(percentage / 100.0f); });
    request.Conclude(response);
  } catch (const IOException& error) {
    if (error.IsDiskFull()) return request.FailForLackOfSpace();
    request.FailRequest(Format("Unhandled IO exception during file download.\n{0} ", error),
                        Status::FileSaveFailed);
  } catch (const std::exception& error) {
    request.FailRequest(Format("Unhandled exception during file download.\n{0} ", error),
                        Status::FileSaveFailed);
  }
};

bool FileDownloadRequest::DispatchEventsToMainThreadByDefault() {
  return engine::AppState<DownloadDefaults>().dispatchEventsToMainThread;
}

void FileDownloadRequest::SetDispatchEventsToMainThreadByDefault(bool value) {
  engine::AppState<DownloadDefaults>().dispatchEventsToMainThread = value;
}

FileDownloadRequest::FileDownloadRequest(std::string fileUrl, std::string destinationPath,
                                         int timeout)
    : fileUrl_(std::move(fileUrl)),
      destinationPath_(std::move(destinationPath)),
      request_(timeout) {}

FileDownloadRequest::FileDownloadRequest(std::string fileUrl, std::string_view destinationPath,
                                         TargetDirectory targetDirectory, int timeout)
    : FileDownloadRequest(std::move(fileUrl),
                          FileUtility::GetGlobalPathToFile(destinationPath, targetDirectory),
                          timeout) {}

FileDownloadRequest::FileDownloadRequest(const std::string& fileUrl,
                                         TargetDirectory targetDirectory, int timeout)
    : FileDownloadRequest(fileUrl, FileNameOf(fileUrl), targetDirectory, timeout) {}

void FileDownloadRequest::StartDownload() {
  if (started_.exchange(true)) return;
  if (!OverwriteIfExists && FileUtility::FileExists(destinationPath_, TargetDirectory::Global)) {
    return FailRequest(
        Format("Destination target file ({0}) exists. Set OverwriteIfExists to true, "
               "if you want to enable file overwrites.",
               destinationPath_),
        Status::FileAlreadyExist);
  }
  try {
    FileDownloadProcessor::CreateRequest(shared_from_this());
  } catch (const IOException& error) {
    if (!error.IsDiskFull()) throw;
    FailForLackOfSpace();
  }
}

void FileDownloadRequest::CancelDownload() {
  if (started_) request_.Cancel();
}

void FileDownloadRequest::ReportProgress(float progress) {
  if (downloadProgress_.exchange(progress) == progress) return;
  Dispatch([this] { DownloadProgressChanged.Raise(); });
  Dispatch([this, progress] { DownloadProgressChangedTo.Raise(progress); });
}

void FileDownloadRequest::Conclude(const engine::HttpResponse& response) {
  if (response.IsSuccess()) {
    contentType_ = response.Header("Content-Type");
    ReportProgress(1);
    Complete(Succeded);
  } else if (response.error == HttpError::Canceled) {
    FailRequest("Request has been cancelled.", Status::WebRequestCanceled);
  } else if (response.error == HttpError::TimedOut) {
    FailRequest(std::string(Status::GetMessage(Status::Timeout)), Status::Timeout);
  } else {
    FailRequest(response.error == HttpError::None
                    ? Format("The remote server returned an error: ({0}).", response.status)
                    : response.errorMessage,
                Status::AnalyzeHttpStatusCode(request_.StatusCode()));
  }
}

void FileDownloadRequest::FailForLackOfSpace() {
  Log::Error("Can't start download, because disk is full");
  FailRequest("There is no space on the disk to download the file", Status::NoSpaceOnDisk);
}

void FileDownloadRequest::FailRequest(std::string message, int code) {
  error_ = std::move(message);
  statusCode_ = code == Status::Success ? Status::UnknownError : code;
  Complete(Failed);
}

void FileDownloadRequest::Complete(engine::Event<>& outcome) {
  completed_ = true;
  Dispatch([&outcome] { outcome.Raise(); });
  Dispatch([this] { Executed.Raise(); });
}

void FileDownloadRequest::Dispatch(engine::Action raise) {
  if (!DispatchEventsInMainThread) return engine::Guarded(raise);
  ThreadUtility::ExecuteOnMainThread(
      [self = shared_from_this(), raise = std::move(raise)] { raise(); });
}

}  // namespace Halvex::Web
