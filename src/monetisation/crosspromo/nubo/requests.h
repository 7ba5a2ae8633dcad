#pragma once

#include <optional>
#include <string>

#include "engine/core/task.h"
#include "engine/net/http.h"
#include "sdk_core/runtime/mapping/json_http_content.h"

// What the two clients of the server share.
namespace Halvex::CrossPromo::Nubo {

/// Sent in place of the advertising identifier when that may not be used.
inline constexpr const char* kZeroIdentifier = "00000000-0000-0000-0000-000000000000";

/// The device's advertising identifier, or the zero one when it has none to give. Nothing, with an
/// error in the log, when asking fails. Main thread only.
engine::Task<std::optional<std::string>> FetchAdvertisingIdentifier();

void LogIdentifierError(const std::exception& error);
void WarnOfMissingConsentService();

/// The text, fit for the log: the advertising identifier is starred out wherever it appears.
std::string Masked(std::string text, const std::string& idfa);

/// As SendAsync, but an answer far longer than any real one counts as none.
engine::Task<engine::HttpResponse> Post(const std::string& url, const JsonHttpContent& content);

}  // namespace Halvex::CrossPromo::Nubo
