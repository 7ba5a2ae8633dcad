#pragma once

#include <string>

namespace platform {

/// Hands web and store addresses to the app that handles them. Safe from any thread.
class UrlOpener {
 public:
  virtual ~UrlOpener() = default;

  virtual void Open(const std::string& url) = 0;
};

}  // namespace platform
