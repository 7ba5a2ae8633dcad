/*
 * Wraps the engine's HTTP calls so that a missing answer becomes an exception and a whole one
 * becomes a result. SendAsync checks the address, starts the exchange and hands its task to
 * WholeAnswer, which translates the engine's error codes. StatusName stands apart and only turns a
 * status into text.
 */
#include "monetisation/crosspromo/targets/http_client.h"

#include <algorithm>

#include "sdk_core/runtime/base/errors.h"

namespace Halvex::CrossPromo {

using namespace engine;

namespace {

struct NamedStatus {
  int status;
  const char* name;
};

// Only failures are ever logged.
// clang-format off
constexpr NamedStatus kStatusNames[] = {
    {300, "MultipleChoices"}, {301, "MovedPermanently"}, {302, "Found"}, {303, "SeeOther"},
    {304, "NotModified"}, {305, "UseProxy"}, {307, "TemporaryRedirect"}, {308, "PermanentRedirect"},
    {400, "BadRequest"}, {401, "Unauthorized"}, {402, "PaymentRequired"}, {403, "Forbidden"},
    {404, "NotFound"}, {405, "MethodNotAllowed"}, {406, "NotAcceptable"},
    {407, "ProxyAuthenticationRequired"}, {408, "RequestTimeout"}, {409, "Conflict"}, {410, "Gone"},
    {411, "LengthRequired"}, {412, "PreconditionFailed"}, {413, "RequestEntityTooLarge"},
    {414, "RequestUriTooLong"}, {415, "UnsupportedMediaType"},
    {416, "RequestedRangeNotSatisfiable"}, {417, "ExpectationFailed"}, {421, "MisdirectedRequest"},
    {422, "UnprocessableEntity"}, {423, "Locked"}, {424, "FailedDependency"},
    {426, "UpgradeRequired"}, {428, "PreconditionRequired"}, {429, "TooManyRequests"},
    {431, "RequestHeaderFieldsTooLarge"}, {451, "UnavailableForLegalReasons"},
    {500, "InternalServerError"}, {501, "NotImplemented"}, {502, "BadGateway"},
    {503, "ServiceUnavailable"}, {504, "GatewayTimeout"}, {505, "HttpVersionNotSupported"},
    {506, "VariantAlsoNegotiates"}, {507, "InsufficientStorage"}, {508, "LoopDetected"},
    {510, "NotExtended"}, {511, "NetworkAuthenticationRequired"}};
// clang-format on

Task<HttpResponse> WholeAnswer(Task<HttpResponse> exchange) {
  HttpResponse response = co_await exchange;
  // Tested ahead of the general check, since cancellation is an error code too and would otherwise
  // pass for a failed request.
  if (response.error == HttpError::Canceled) throw TaskCanceled();
  if (response.error != HttpError::None) throw HttpRequestException(response.errorMessage);
  // The status isn't examined: a 404 that arrived whole is returned like a 200, and the caller
  // decides what it means.
  co_return response;
}

}  // namespace

Url WebAddress(const std::string& text) {
  const auto url = Url::Parse(text);
  if (!url || !url->IsWeb()) throw ArgumentException("Not a web address: '" + text + "'.");
  return *url;
}

Task<HttpResponse> SendAsync(HttpRequest request) {
  // Runs during the call, because SendAsync isn't a coroutine. If it became one, a bad address
  // would surface through the task and not at once. The parsed text replaces what the caller
  // wrote.
  request.url = WebAddress(request.url).text;
  return WholeAnswer(Http::Send(std::move(request)));
}

std::string StatusName(int status) {
  // Compares the status field alone. 302 gives "Found", while 418, which the table lacks, gives
  // "418".
  const auto found = std::ranges::find(kStatusNames, status, &NamedStatus::status);
  return found == std::end(kStatusNames) ? std::to_string(status) : found->name;
}

}  // namespace Halvex::CrossPromo
