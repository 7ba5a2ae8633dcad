#include "sdk_core/runtime/web/core_web_client.h"

#include "engine/net/http.h"
#include "sdk_core/runtime/web/partial_file.h"

namespace Halvex::Web {

engine::HttpResponse CoreWebClient::DownloadFile(const std::string& url, PartialFile& file,
                                                 uint64_t maxBytes,
                                                 const std::function<void(int)>& progressChanged) {
  const engine::HttpRequest request{.url = url,
                                    .timeout = {},
                                    .stallTimeout = std::chrono::milliseconds(timeout_),
                                    .maxBodyBytes = maxBytes};
  const auto write = [&file](std::string_view bytes) {
    file.Append(bytes);
    return true;
  };
  const auto progress = [&progressChanged](uint64_t received, uint64_t total) {
    if (total > 0) progressChanged(static_cast<int>(received * 100 / total));
  };
  auto response = engine::Http::Transfer(request, cancel_.get_token(), {write, progress});
  statusCode_ = response.status == 0 ? kNoResponse : response.status;
  if (response.IsSuccess()) file.Commit();
  return response;
}

}  // namespace Halvex::Web
