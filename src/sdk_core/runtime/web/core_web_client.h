#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <stop_token>
#include <string>

namespace engine {
struct HttpResponse;
}

namespace Halvex::Web {

class PartialFile;

/// Fetches an address into a file. Any thread.
class CoreWebClient {
 public:
  static constexpr int kDefaultTimeout = 60000;

  /// `timeout` is the longest that a transfer may go without progress, in milliseconds.
  explicit CoreWebClient(int timeout = kDefaultTimeout) : timeout_(timeout) {}

  /// Blocks until the transfer is over, and commits the file if all of it has arrived. Throws
  /// IOException when the file can't be written.
  engine::HttpResponse DownloadFile(const std::string& url, PartialFile& file, uint64_t maxBytes,
                                    const std::function<void(int percentage)>& progressChanged);
  /// Ends the transfer at once, and any later one too.
  void Cancel() { cancel_.request_stop(); }

  /// The HTTP status of the last response; 400 when there was none.
  int StatusCode() const { return statusCode_; }

 private:
  static constexpr int kNoResponse = 400;

  const int timeout_;
  std::stop_source cancel_;
  std::atomic<int> statusCode_ = kNoResponse;
};

}  // namespace Halvex::Web
