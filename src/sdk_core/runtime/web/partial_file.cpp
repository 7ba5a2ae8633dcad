#include "sdk_core/runtime/web/partial_file.h"

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <utility>

#include <fcntl.h>
#include <unistd.h>

#include "sdk_core/runtime/files/file_utility.h"

namespace Halvex::Web {
namespace {

namespace fs = std::filesystem;

// The disk is asked to write each megabyte as it arrives, which costs the download little. A sync
// also empties the disk's own cache, which takes as long as what that holds: so a thread of the
// file's own syncs every few megabytes, and the last sync has little left to wait for.
constexpr size_t kWriteEvery = 1 << 20;
constexpr size_t kSyncEvery = 8 << 20;

}  // namespace

PartialFile::PartialFile(std::string destination) : destination_(std::move(destination)) {
  const fs::path folder = fs::path(destination_).parent_path();
  std::error_code error;
  if (!folder.empty()) fs::create_directories(folder, error);
  if (error) throw Utility::IOException(error, destination_);
  path_ = (folder / kNamePrefix).string() + "XXXXXX";
  descriptor_ = mkostemp(path_.data(), O_CLOEXEC);
  if (descriptor_ < 0) ThrowError(errno);
}

PartialFile::~PartialFile() {
  StopWritingBack();
  close(descriptor_);
  if (!path_.empty()) unlink(path_.c_str());
}

void PartialFile::Append(std::string_view bytes) {
  size_ += bytes.size();
  while (!bytes.empty()) {
    const ssize_t written = write(descriptor_, bytes.data(), bytes.size());
    if (written < 0 && errno != EINTR) ThrowError(errno);
    if (written > 0) bytes.remove_prefix(static_cast<size_t>(written));
  }
  if (size_ - unwrittenFrom_ < kWriteEvery) return;
  sync_file_range(descriptor_, static_cast<off_t>(unwrittenFrom_),
                  static_cast<off_t>(size_ - unwrittenFrom_), SYNC_FILE_RANGE_WRITE);
  std::unique_lock lock(mutex_);
  if (writeBackError_ != 0) ThrowError(writeBackError_);
  unsyncedBytes_ += size_ - std::exchange(unwrittenFrom_, size_);
  if (unsyncedBytes_ < kSyncEvery) return;
  lock.unlock();
  if (!writer_.joinable()) {
    writer_ = std::jthread([this](std::stop_token stop) { WriteBack(stop); });
  }
  arrived_.notify_one();
}

void PartialFile::Commit() {
  StopWritingBack();
  if (writeBackError_ != 0) ThrowError(writeBackError_);
  if (fdatasync(descriptor_) != 0 || rename(path_.c_str(), destination_.c_str()) != 0) {
    ThrowError(errno);
  }
  path_.clear();
}

void PartialFile::WriteBack(std::stop_token stop) {
  std::unique_lock lock(mutex_);
  while (arrived_.wait(lock, stop, [this] { return unsyncedBytes_ >= kSyncEvery; })) {
    unsyncedBytes_ = 0;
    lock.unlock();
    const int error = fdatasync(descriptor_) == 0 ? 0 : errno;
    lock.lock();
    if (writeBackError_ == 0) writeBackError_ = error;
  }
}

void PartialFile::StopWritingBack() {
  if (!writer_.joinable()) return;
  writer_.request_stop();
  writer_.join();
}

void PartialFile::ThrowError(int error) const {
  throw Utility::IOException(error, std::generic_category(), destination_);
}

}  // namespace Halvex::Web
