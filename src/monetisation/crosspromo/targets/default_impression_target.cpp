/*
 * Sends an ad's impression request and repeats it at once, without a pause, until an answer has a
 * success status or the attempts run out.
 */
#include "monetisation/crosspromo/targets/default_impression_target.h"

#include "monetisation/crosspromo/targets/http_client.h"
#include "sdk_core/runtime/logging/log.h"

namespace Halvex::CrossPromo {

using namespace engine;

Task<bool> DefaultImpressionTarget::ExecuteImpression(AdUnit, DisplayedAdInfo info) {
  constexpr int kAttempts = 3;
  if (info.impressionTrackingUrl.empty()) co_return false;
  for (int attempt = 1; attempt <= kAttempts; ++attempt) {
    try {
      // Inside the try because a bad address throws from SendAsync itself, before there is a task
      // to wait for.
      const auto exchange = SendAsync(HttpRequest::Get(info.impressionTrackingUrl));
      const HttpResponse response = co_await exchange;
      // A failing status such as 500 doesn't throw; it falls through to the warning and uses up an
      // attempt.
      if (response.IsSuccess()) co_return true;
    } catch (const TaskCanceled&) {
      // Cancellation ends the retries and reaches the caller.
      throw;
    } catch (const HttpRequestException&) {
      // The warning below says all there is to say.
    } catch (const std::exception& error) {
      Log::WarningFormat("[cp] Unexpected exception when sending impression.\n{0}", error);
    }
    Log::WarningFormat("[cp] Can't execute impression request on attempt {0} of {1}.", attempt,
                       kAttempts);
  }
  co_return false;
}

}  // namespace Halvex::CrossPromo
