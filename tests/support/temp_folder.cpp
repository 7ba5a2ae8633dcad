/*
 * Makes a uniquely named folder under the system's temporary directory for as long as the object
 * lives, then removes it with its contents.
 */
#include "support/temp_folder.h"

#include <cstdlib>
#include <stdexcept>

namespace support {

TempFolder::TempFolder() {
  std::string pattern = std::filesystem::temp_directory_path() / "skeinora-XXXXXX";
  if (!mkdtemp(pattern.data())) throw std::runtime_error("can't make " + pattern);
  path_ = pattern;
}

TempFolder::~TempFolder() {
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

}  // namespace support
