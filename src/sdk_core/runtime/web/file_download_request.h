#pragma once

#include <atomic>
#include <memory>
#include <string>

#include "engine/core/event.h"
#include "sdk_core/runtime/files/file_utility.h"
#include "sdk_core/runtime/web/core_web_client.h"
#include "sdk_core/runtime/web/file_downloader_status_code.h"

namespace Halvex::Web {

/// Downloads an http or https address into a file, on a worker thread. The destination changes
/// only when the whole file has arrived. Make it with std::make_shared: it keeps itself alive while
/// it runs. Set it up before starting it; after that, any thread may ask or cancel.
class FileDownloadRequest : public std::enable_shared_from_this<FileDownloadRequest> {
 public:
  /// The longest that a transfer may go without progress, in milliseconds.
  static constexpr int kDefaultTimeout = CoreWebClient::kDefaultTimeout;

  static bool DispatchEventsToMainThreadByDefault();
  static void SetDispatchEventsToMainThreadByDefault(bool value);

  FileDownloadRequest(std::string fileUrl, std::string destinationPath,
                      int timeout = kDefaultTimeout);
  FileDownloadRequest(std::string fileUrl, std::string_view destinationPath,
                      Utility::TargetDirectory targetDirectory, int timeout = kDefaultTimeout);
  /// Names the file as the URL does.
  FileDownloadRequest(const std::string& fileUrl, Utility::TargetDirectory targetDirectory,
                      int timeout = kDefaultTimeout);

  /// A request runs once; a second call does nothing. Throws IOException when the destination's
  /// folder can't take a file, unless that is because the disk is full.
  void StartDownload();
  /// Fails a running request with WebRequestCanceled.
  void CancelDownload();

  const std::string& FileUrl() const { return fileUrl_; }
  const std::string& DestinationPath() const { return destinationPath_; }
  /// From 0 to 1, in whole hundredths.
  float DownloadProgress() const { return downloadProgress_; }
  bool Completed() const { return completed_; }

  /// These three tell nothing before the request has completed.
  int StatusCode() const { return completed_ ? statusCode_ : 0; }
  std::string Error() const { return completed_ ? error_ : ""; }
  std::string ContentType() const { return completed_ ? contentType_ : ""; }

  bool OverwriteIfExists = false;
  /// A longer file fails the download.
  uint64_t MaxBytes = UINT64_MAX;
  /// Raises the events through ThreadUtility instead of on the worker.
  bool DispatchEventsInMainThread = DispatchEventsToMainThreadByDefault();

  engine::Event<> DownloadProgressChanged;
  engine::Event<float> DownloadProgressChangedTo;
  /// Exactly one of these two is raised, and then Executed.
  engine::Event<> Succeded;
  engine::Event<> Failed;
  engine::Event<> Executed;

 private:
  friend class FileDownloadProcessor;

  void ReportProgress(float progress);
  void Conclude(const engine::HttpResponse& response);
  void FailForLackOfSpace();
  void FailRequest(std::string message, int code);
  void Complete(engine::Event<>& outcome);
  void Dispatch(engine::Action raise);

  const std::string fileUrl_;
  const std::string destinationPath_;
  CoreWebClient request_;
  std::atomic<float> downloadProgress_ = 0;
  std::atomic<bool> started_ = false;
  // The outcome is written once, before completed_ is set.
  std::atomic<bool> completed_ = false;
  int statusCode_ = FileDownloaderStatusCode::Success;
  std::string error_;
  std::string contentType_;
};

}  // namespace Halvex::Web
