#pragma once

#include <stdexcept>
#include <string>

namespace engine {

/// A file that is missing or can't be used. The message names the file and the fault in one line.
class AssetError : public std::runtime_error {
 public:
  AssetError(const std::string& file, const std::string& fault)
      : std::runtime_error(file + ": " + fault) {}
};

}  // namespace engine
