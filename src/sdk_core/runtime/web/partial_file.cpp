#include "sdk_core/runtime/web/partial_file.h"

#include <cerrno>
#include <cstdlib>
#include <filesystem>

#include <fcntl.h>
#include <unistd.h>

#include "sdk_core/runtime/files/file_utility.h"

namespace Halvex::Web {

namespace fs = std::filesystem;

PartialFile::PartialFile(std::string destination) : destination_(std::move(destination)) {
  const fs::path folder = fs::path(destination_).parent_path();
  std::error_code error;
  if (!folder.empty()) fs::create_directories(folder, error);
  if (error) throw Utility::IOException(error, destination_);
  path_ = (folder / kNamePrefix).string() + "XXXXXX";
  descriptor_ = mkostemp(path_.data(), O_CLOEXEC);
  if (descriptor_ < 0) ThrowLastError();
}

PartialFile::~PartialFile() {
  close(descriptor_);
  if (!path_.empty()) unlink(path_.c_str());
}

void PartialFile::Append(std::string_view bytes) {
  unsyncedBytes_ += bytes.size();
  while (!bytes.empty()) {
    const ssize_t written = write(descriptor_, bytes.data(), bytes.size());
    if (written < 0 && errno != EINTR) ThrowLastError();
    if (written > 0) bytes.remove_prefix(static_cast<size_t>(written));
  }
  // The disk works while the rest arrives, so that Commit has little left to wait for.
  constexpr size_t kSyncEvery = 4 << 20;
  if (unsyncedBytes_ < kSyncEvery) return;
  sync_file_range(descriptor_, 0, 0, SYNC_FILE_RANGE_WRITE);
  unsyncedBytes_ = 0;
}

void PartialFile::Commit() {
  if (fdatasync(descriptor_) != 0 || rename(path_.c_str(), destination_.c_str()) != 0) {
    ThrowLastError();
  }
  path_.clear();
}

void PartialFile::ThrowLastError() const {
  throw Utility::IOException(errno, std::generic_category(), destination_);
}

}  // namespace Halvex::Web
