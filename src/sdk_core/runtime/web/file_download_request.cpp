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
      timeout_(timeout) {}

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
    // A job has to be copyable, so the file travels in a shared box.
    const auto box = std::make_shared<std::unique_ptr<PartialFile>>(
        std::make_unique<PartialFile>(destinationPath_));
    engine::Workers::Run([self = shared_from_this(), box](std::stop_token shutdown) {
      const std::stop_callback onShutdown(shutdown, [&self] { self->CancelDownload(); });
      self->Process(std::move(*box));
    });
  } catch (const IOException& error) {
    if (!error.IsDiskFull()) throw;
    FailForLackOfSpace();
  }
}

void FileDownloadRequest::CancelDownload() {
  if (started_) cancel_.request_stop();
}

// A partial file is gone by the time anybody hears of the failure.
void FileDownloadRequest::Process(std::unique_ptr<PartialFile> file) try {
  const engine::HttpResponse response = Transfer(*std::exchange(file, nullptr));
  Conclude(response);
} catch (const IOException& error) {
  if (error.IsDiskFull()) return FailForLackOfSpace();
  FailRequest(Format("Unhandled IO exception during file download.\n{0} ", error),
              Status::FileSaveFailed);
} catch (const std::exception& error) {
  FailRequest(Format("Unhandled exception during file download.\n{0} ", error),
              Status::FileSaveFailed);
}

engine::HttpResponse FileDownloadRequest::Transfer(PartialFile& file) {
  const engine::HttpRequest request{.url = fileUrl_,
                                    .timeout = {},
                                    .stallTimeout = std::chrono::milliseconds(timeout_),
                                    .maxBodyBytes = MaxBytes};
  const auto write = [&file](std::string_view bytes) { return file.Append(bytes), true; };
  const auto progress = [this](uint64_t received, uint64_t total) {
    if (total > 0) ReportProgress(static_cast<float>(received * 100 / total) / 100);
  };
  auto response = engine::Http::Transfer(request, cancel_.get_token(), {write, progress});
  if (response.IsSuccess()) file.Commit();
  return response;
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
                Status::AnalyzeHttpStatusCode(response.status));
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
