#pragma once

#include <csignal>
#include <filesystem>
#include <set>
#include <string>

#include <sys/resource.h>

namespace support {

/// The relative paths of the files below a folder, but for the preference store's.
inline std::set<std::string> FilesBelow(const std::filesystem::path& folder) {
  std::set<std::string> files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    const std::string path = entry.path().lexically_relative(folder);
    if (entry.is_regular_file() && !path.starts_with("prefs.")) files.insert(path);
  }
  return files;
}

/// While one exists, writing a file beyond that size fails, whoever the tests run as.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    std::signal(SIGXFSZ, SIG_IGN);
    getrlimit(RLIMIT_FSIZE, &before_);
    const rlimit limited{bytes, before_.rlim_max};
    setrlimit(RLIMIT_FSIZE, &limited);
  }
  ~FileSizeLimit() { setrlimit(RLIMIT_FSIZE, &before_); }

 private:
  rlimit before_;
};

}  // namespace support
