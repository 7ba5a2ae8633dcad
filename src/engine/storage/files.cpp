/*
 * Reads files whole, and replaces them by way of a synced draft that is renamed into place. The
 * lock is taken on the folder, so writers to different files in it also wait for each other, in
 * other processes too if they use this code.
 */
#include "engine/storage/files.h"

#include <array>
#include <cerrno>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {
namespace {

namespace fs = std::filesystem;

class Descriptor {
 public:
  Descriptor(const fs::path& path, int flags) : fd_(open(path.c_str(), flags | O_CLOEXEC, 0666)) {}
  ~Descriptor() {
    if (fd_ >= 0) close(fd_);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;

  operator int() const { return fd_; }

 private:
  int fd_;
};

// To be called right after the failing call, before another one changes errno.
std::error_code LastError() { return {errno, std::generic_category()}; }

// Never through a link in its place.
std::error_code WriteAndSync(const fs::path& path, std::string_view bytes) {
  const Descriptor file(path, O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW);
  if (file < 0) return LastError();
  // One write may take only part: if 4 of 10 bytes go out, the other 6 are tried next. A signal's
  // interruption is just retried.
  while (!bytes.empty()) {
    const ssize_t written = write(file, bytes.data(), bytes.size());
    if (written < 0 && errno != EINTR) return LastError();
    if (written > 0) bytes.remove_prefix(static_cast<size_t>(written));
  }
  return fsync(file) == 0 ? std::error_code() : LastError();
}

}  // namespace

std::optional<std::string> ReadFile(const fs::path& path) {
  const Descriptor file(path, O_RDONLY);
  if (file < 0) return std::nullopt;
  std::string bytes;
  std::array<char, 1 << 16> buffer;
  // Zero means the end of the file, while -1 counts as true and so reaches the error test inside
  // the loop.
  while (const ssize_t count = read(file, buffer.data(), buffer.size())) {
    if (count < 0 && errno != EINTR) return std::nullopt;
    if (count > 0) bytes.append(buffer.data(), static_cast<size_t>(count));
  }
  return bytes;
}

fs::path DraftOf(const fs::path& file) { return fs::path(file) += kDraftSuffix; }

std::error_code WriteFileAtomically(const fs::path& file, std::string_view bytes) {
  // A bare "prefs.json" has an empty parent path, which can't be opened, so the current folder
  // stands in.
  const fs::path folder = file.has_parent_path() ? file.parent_path() : ".";
  std::error_code error;
  fs::create_directories(folder, error);
  if (error) return error;

  // A draft has one fixed name, so that a kill leaves no litter behind; writers take turns.
  const Descriptor lock(folder, O_RDONLY | O_DIRECTORY);
  if (lock < 0) return LastError();
  // Held until the descriptor closes on return, so it covers the draft, the rename and the
  // clean-up.
  flock(lock, LOCK_EX);
  const fs::path draft = DraftOf(file);
  error = WriteAndSync(draft, bytes);
  if (error == std::errc::too_many_symbolic_link_levels) {
    // A link in the place of our draft is cleared, and whatever it leads to is left alone.
    unlink(draft.c_str());
    error = WriteAndSync(draft, bytes);
  }
  if (!error) fs::rename(draft, file, error);
  if (error) {
    unlink(draft.c_str());
  } else {
    // The rename is a change to the folder, so it takes the folder's own sync to outlast a power
    // cut.
    fsync(lock);
  }
  return error;
}

}  // namespace engine
