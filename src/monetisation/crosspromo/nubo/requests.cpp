/*
 * Holds the steps that talking to the server shares: getting the advertising identifier, starring
 * it out of log text, and posting with a bound on the answer. The identifier has three outcomes, a
 * real one, the zero one and nothing, and callers have to tell the last from the other two.
 */
#include "monetisation/crosspromo/nubo/requests.h"

#include "monetisation/crosspromo/targets/http_client.h"
#include "sdk_core/privacy/advertising_id/i_advertising_id_service.h"
#include "sdk_core/runtime/container/core.h"
#include "sdk_core/runtime/logging/log.h"

namespace Halvex::CrossPromo::Nubo {

using namespace engine;

Task<std::optional<std::string>> FetchAdvertisingIdentifier() {
  const auto service = Core::GetService<AdvertisingId::IAdvertisingIdService>();
  if (!service) co_return kZeroIdentifier;
  try {
    const auto request = service->GetAdvertisingIdInfoAsync();
    const AdvertisingId::AdvertisingIdInfo info = co_await request;
    // Both this case and a reported error go on to the zero identifier below, so a request can
    // still be made.
    if (!info.IsSupported) {
      Log::Info("[nubo] This platform does not support advertising identifier.");
    } else if (!info.ErrorMessage.empty()) {
      Log::ErrorFormat("[nubo] There was an error fetching advertising identifier {0}",
                       info.ErrorMessage);
    } else {
      co_return info.Id;
    }
    co_return kZeroIdentifier;
  } catch (const TaskCanceled&) {
    // Caught apart from other exceptions, so that a cancellation reaches the awaiting caller and
    // isn't logged as a failed fetch.
    throw;
  } catch (const std::exception& error) {
    LogIdentifierError(error);
    co_return std::nullopt;
  }
}

void LogIdentifierError(const std::exception& error) {
  Log::ErrorFormat("[nubo] Error fetching Advertising Identifier. {0}", error.what());
}

void WarnOfMissingConsentService() {
  Log::Warning(
      "[nubo] Consent Service implementation is not available in project. App might be liable for "
      "using IDFA w/o consent.");
}

std::string Masked(std::string text, const std::string& idfa) {
  // An empty identifier would be found at every position without moving the search on, and the
  // loop would never end.
  if (idfa.empty()) return text;
  for (size_t at = text.find(idfa); at != text.npos; at = text.find(idfa, at + idfa.size())) {
    // As many stars as characters: the text keeps its length, and the search can go on right
    // behind them.
    text.replace(at, idfa.size(), idfa.size(), '*');
  }
  return text;
}

Task<HttpResponse> Post(const std::string& url, const JsonHttpContent& content) {
  // 512 << 10 is 524,288 bytes, that is 512 KiB.
  constexpr std::uint64_t kLongestAnswer = 512 << 10;
  HttpRequest request = content.PostTo(url);
  request.maxBodyBytes = kLongestAnswer;
  return SendAsync(std::move(request));
}

}  // namespace Halvex::CrossPromo::Nubo
