#include "sdk_core/runtime/web/partial_file.h"

#include <algorithm>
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

// What arrives is gathered into small buffers, and a thread of the file's own writes each one.
// Each time it has written a few megabytes more, it asks the disk to write them back, so that the
// disk works while the rest arrives. Asking for each buffer took nearly a third of the writer's
// time, enough for the receiving to wait on it. The download waits only when that thread is this
// many buffers behind, which bounds the memory. The last sync then waits only for the disk to
// catch up. Syncing on the way makes no download quicker: a sync holds up the writing behind it.
constexpr size_t kBufferBytes = 256 << 10;
constexpr size_t kMostWaiting = 4;
constexpr size_t kWriteBackBytes = 4 << 20;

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
  {
    const std::lock_guard lock(mutex_);
    waiting_.clear();
  }
  StopWritingBack();
  close(descriptor_);
  if (!path_.empty()) unlink(path_.c_str());
}

void PartialFile::Append(std::string_view bytes) {
  while (!bytes.empty()) {
    const size_t taken = std::min(bytes.size(), kBufferBytes - filling_.size());
    filling_ += bytes.substr(0, taken);
    bytes.remove_prefix(taken);
    if (filling_.size() == kBufferBytes) HandOver();
  }
}

void PartialFile::Commit() {
  StopWritingBack();
  if (writeBackError_ != 0) ThrowError(writeBackError_);
  if (const int error = Write(filling_)) ThrowError(error);
  if (fdatasync(descriptor_) != 0 || rename(path_.c_str(), destination_.c_str()) != 0) {
    ThrowError(errno);
  }
  path_.clear();
}

void PartialFile::HandOver() {
  std::unique_lock lock(mutex_);
  if (!writer_.joinable()) {
    writer_ = std::jthread([this](std::stop_token stop) { WriteBack(stop); });
  }
  changed_.wait(lock, [this] { return writeBackError_ != 0 || waiting_.size() < kMostWaiting; });
  if (writeBackError_ != 0) ThrowError(writeBackError_);
  waiting_.push_back(std::exchange(filling_, {}));
  if (!spare_.empty()) {
    filling_ = std::move(spare_.back());
    spare_.pop_back();
  }
  filling_.reserve(kBufferBytes);
  lock.unlock();
  changed_.notify_all();
}

void PartialFile::WriteBack(std::stop_token stop) {
  std::unique_lock lock(mutex_);
  while (changed_.wait(lock, stop, [this] { return !waiting_.empty(); })) {
    std::string buffer = std::move(waiting_.front());
    waiting_.pop_front();
    lock.unlock();
    changed_.notify_all();
    const int error = Write(buffer);
    if (error == 0) written_ += buffer.size();
    if (error == 0 && written_ - writtenBack_ >= kWriteBackBytes) {
      sync_file_range(descriptor_, static_cast<off_t>(writtenBack_),
                      static_cast<off_t>(written_ - writtenBack_), SYNC_FILE_RANGE_WRITE);
      writtenBack_ = written_;
    }
    buffer.clear();
    lock.lock();
    if (error != 0) {
      writeBackError_ = error;
      waiting_.clear();
      changed_.notify_all();
      return;
    }
    spare_.push_back(std::move(buffer));
  }
}

int PartialFile::Write(std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = write(descriptor_, bytes.data(), bytes.size());
    if (written < 0 && errno != EINTR) return errno;
    if (written > 0) bytes.remove_prefix(static_cast<size_t>(written));
  }
  return 0;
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
