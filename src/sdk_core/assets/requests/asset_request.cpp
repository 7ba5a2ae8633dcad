/*
 * Carries a resource request through downloading and loading to a single end. Finish, Fail and
 * CancelDownload all lead to End, which announces the last progress and then the finish.
 * Subclasses make the result in OnLoad: a texture is decoded at once, while a bundle is polled
 * frame by frame in a routine.
 */
#include "sdk_core/assets/requests/asset_request.h"

#include "engine/render/materials/downloaded_picture.h"
#include "engine/render/materials/texture.h"
#include "engine/storage/asset_bundle.h"
#include "engine/storage/files.h"
#include "sdk_core/runtime/base/exceptions.h"
#include "sdk_core/runtime/container/core.h"
#include "sdk_core/runtime/logging/log.h"
#include "sdk_core/runtime/services/frame_host.h"

namespace Halvex::Assets {
namespace {

using Status = AssetsRequestStatusCode;

// Both parameters are taken by value because the routine outlives the call that started it; the
// shared pointer keeps the request alive between frames. At least one frame passes before the
// result is taken, even for a load that is done immediately.
engine::Routine LoadBundle(std::shared_ptr<BundleRequest> request, std::string path) {
  engine::AssetBundleLoad load(path);
  do {
    request->SetProgress(load.Progress());
    co_await engine::NextFrame();
    // AbandonLoad finishes the request, so the next check leaves the routine. That check also
    // stops it when somebody else finished the request during the wait.
    if (Core::IsDeinitializing()) request->AbandonLoad();
    if (request->IsDone()) co_return;
  } while (!load.IsDone());
  request->FinishWith(load.TakeBundle());
}

}  // namespace

void AssetRequest::CancelDownload() {
  if (state_ != AssetRequestState::Downloading) {
    return Log::Warning("Cannot cancel request which is currently not downloading file.");
  }
  fileDownloadRequest_->CancelDownload();
  // Error and code are set before End, so that listeners to the finish can read them. Going
  // straight to End skips the error log in Finish.
  error_ = Status::GetMessage(Status::ClientClosedRequest);
  statusCode_ = Status::ClientClosedRequest;
  End(false);
}

void AssetRequest::BeginDownloading(
    std::shared_ptr<IAssetFileDownloadRequest> fileDownloadRequest) {
  fileDownloadRequest_ = std::move(fileDownloadRequest);
  state_ = AssetRequestState::Downloading;
}

void AssetRequest::Load(const std::string& path) {
  // Set before OnLoad, which may finish the request at once and put the state back to Idle. The
  // other way round, a finished request would be left as Loading.
  state_ = AssetRequestState::Loading;
  OnLoad(path);
}

void AssetRequest::SetProgress(float progress) {
  if (isDone_) return;
  progress_ = progress;
  OnProgressUpdated();
}

// A failure without a text counts as unknown and loses its code: Fail(200, "") ends with status 1.
void AssetRequest::Finish(bool success) {
  if (isDone_) return;
  if (success) {
    Log::Info("Asset request has been completed.");
  } else if (error_.empty()) {
    error_ = "Unknown texture request error.";
    statusCode_ = Status::UnknownError;
    Log::Error("Asset request finished with an unknown error.");
  } else {
    Log::ErrorFormat("Asset request finished with an error: \"{0}\".", error_);
  }
  End(success);
}

void AssetRequest::Fail(int statusCode, std::string error) {
  if (isDone_) return;
  statusCode_ = statusCode;
  error_ = std::move(error);
  Finish(false);
}

void AssetRequest::OnLoad(const std::string&) {
  // Reset first, because the throw would otherwise leave the request in Loading.
  state_ = AssetRequestState::Idle;
  Exceptions::Throw(
      NotSupportedException("Unsupported AssetRequest type: " + SourceNameOf(typeid(*this)) + "."));
}

void AssetRequest::End(bool success) {
  // A listener may drop the last outside reference while it is being told, so this one keeps the
  // object alive to the end of the method.
  const auto keptUntilAnnounced = shared_from_this();
  isSuccessful_ = success;
  // Idle already, so that whoever hears of the last progress can't cancel it as well.
  state_ = AssetRequestState::Idle;
  // Has to come before isDone_ is set, since SetProgress ignores a finished request. Failed
  // requests reach 1 as well.
  SetProgress(1);
  isDone_ = true;
  OnFinished();
}

// Finishes before it returns. An unreadable file and an undecodable one end in the same failure;
// only the first also logs a warning.
void TextureRequest::OnLoad(const std::string& path) {
  const auto bytes = engine::ReadFile(path);
  if (!bytes)
    Log::WarningFormat("Resource \"{0}\" is read as null, please check if file exist.", path);
  auto bitmap = bytes ? engine::DecodeDownloadedPicture(*bytes) : std::nullopt;
  if (!bitmap) {
    return Fail(Status::ResourceLoadFailed,
                "Requested texture cannot be loaded. Make sure it is encoded as jpg or png.");
  }
  loadedTexture_ = std::make_shared<engine::Texture>(std::move(*bitmap));
  Log::InfoFormat("Loaded Texture from path {0}.", path);
  Finish(true);
}

void BundleRequest::FinishWith(std::shared_ptr<engine::AssetBundle> bundle) {
  bundle_ = std::move(bundle);
  if (bundle_) return Finish(true);
  Fail(Status::ResourceLoadFailed,
       "Requested asset bundle cannot be loaded. Make sure it has not been loaded already.");
}

void BundleRequest::AbandonLoad() {
  SetProgress(0);
  // With no error code recorded the status is still Success, so the request ends as successful
  // while Bundle() is null.
  Finish(StatusCode() == Status::Success);
}

void BundleRequest::OnLoad(const std::string& path) {
  Core::FrameHost()->StartFrameTask(
      LoadBundle(std::static_pointer_cast<BundleRequest>(shared_from_this()), path));
}

}  // namespace Halvex::Assets
