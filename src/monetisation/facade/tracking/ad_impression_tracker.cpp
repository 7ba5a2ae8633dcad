/*
 * Keeps a queue of impression records as JSON text, mirrors it in Prefs and uploads it from the
 * front. TrackImpression adds the revenue, queues and stores the record, and starts the sending
 * loop, which removes a record only after an answer with status 200. Initialize has to come before
 * the first TrackImpression: it reads the stored queue, which a new record would otherwise
 * overwrite.
 */
#include "monetisation/facade/tracking/ad_impression_tracker.h"

#include <chrono>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/core/debug.h"
#include "engine/core/time.h"
#include "engine/net/http.h"
#include "engine/storage/prefs.h"
#include "monetisation/facade/common/parameters.h"
#include "monetisation/facade/common/pref_keys.h"
#include "platform/analytics/attribution.h"
#include "platform/platform.h"

namespace Tenvora::Brevio {

using namespace engine;

namespace {

using Json = nlohmann::json;

constexpr const char* kServerVersion = "v1";
constexpr int kHttpOk = 200;
/// Copying and writing JSON recurse, so text from outside is not followed deeper than this.
constexpr int kMaxDepth = 32;

Json Parse(const std::string& text) {
  // Values nested deeper than the limit are dropped from the result, while malformed text throws a
  // Json::exception.
  return Json::parse(text, [](int depth, auto&&...) { return depth <= kMaxDepth; });
}

std::string Write(const Json& json) {
  // Bytes that aren't valid UTF-8 are replaced; the default handler would throw on them.
  return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

Json ToJson(const platform::EventValue& value) {
  return std::visit(
      []<class T>(const T& held) -> Json {
        if constexpr (std::is_same_v<T, std::monostate>) {
          return nullptr;
        } else {
          return held;
        }
      },
      value);
}

std::string UnixTime() {
  const auto now = std::chrono::floor<std::chrono::seconds>(Time::WallClock());
  return std::to_string(now.time_since_epoch().count());
}

std::string NewRecord(const platform::ValueMap& fields, const std::string& adMediation) {
  Json record;
  // The caller's fields go in first, so the ones set below win when a name occurs in both.
  for (const auto& [name, value] : fields) record[name] = ToJson(value);
  record["ad_mediation"] = adMediation;
  record["app_id"] = Parameters::Required("appId");
  record["appsflyer_id"] = platform::Get<platform::Attribution>().DeviceId();
  record["server_version"] = kServerVersion;
  record["event_timestamp"] = UnixTime();
  return Write(record);
}

HttpRequest UploadOf(const std::string& recordText) {
  Json record = Parse(recordText);
  // Set anew for every attempt, whereas event_timestamp keeps the time at which the record was
  // made.
  record["request_timestamp"] = UnixTime();
  // A missing or non-text ad_mediation compares unequal and takes the second path, which ends in
  // "/send-data/ironsource/v1".
  const bool isMoPub = record.value("ad_mediation", Json()) == "MoPub";
  const char* path = isMoPub ? "/send-data/" : "/send-data/ironsource/";
  return HttpRequest::Post(Parameters::Required("impression_server_url") + path + kServerVersion,
                           "application/json", Write(record));
}

void LogServerAnswer(const std::string& body) {
  const std::string prefix = "AdImpressionTracker :: SendingImpressionData :: ";
  try {
    const Json answer = Parse(body);
    // An answer that has no status, or is no object, throws here and is logged by the catch below.
    if (answer.at("status") == "ok") {
      Debug::Log(prefix + "OK");
    } else {
      Debug::LogError(prefix + "Server Error :: " + answer.value("message", ""));
    }
  } catch (const Json::exception& error) {
    Debug::LogError(prefix + "Can't Deserialize server response :: " + error.what());
  }
}

}  // namespace

void AdImpressionTracker::Initialize() {
  revenue_.Load();
  DeserializeImpressions();
  StartSending();
}

void AdImpressionTracker::TrackImpression(const std::optional<platform::ValueMap>& impressionDict,
                                          const std::string& adMediation,
                                          std::optional<double> revenue) {
  if (!impressionDict) return;
  revenue_.Add(revenue);
  impressionList_.push_back(NewRecord(*impressionDict, adMediation));
  StoreImpressions();
  Prefs::Save();
  StartSending();
}

void AdImpressionTracker::DeserializeImpressions() {
  impressionList_.clear();
  if (!Prefs::HasKey(PrefKeys::kPendingImpressions)) return;
  try {
    const Json stored = Parse(Prefs::GetString(PrefKeys::kPendingImpressions));
    if (!stored.is_array()) return;
    for (const Json& record : stored) {
      // UploadOf sets fields by name, which would throw on a stored number or text.
      if (record.is_object()) impressionList_.push_back(Write(record));
    }
  } catch (const Json::exception& error) {
    Debug::LogError(fmt::format(
        "AdImpressionTracker :: DeserializeImpressions :: Can't Deserialize impression list :: {}",
        error.what()));
  }
}

void AdImpressionTracker::StoreImpressions() const {
  if (impressionList_.empty()) {
    Prefs::DeleteKey(PrefKeys::kPendingImpressions);
  } else {
    // The records are JSON already, so joining them is enough: {"a":1} and {"b":2} become
    // [{"a":1},{"b":2}].
    Prefs::SetString(PrefKeys::kPendingImpressions,
                     fmt::format("[{}]", fmt::join(impressionList_, ",")));
  }
}

void AdImpressionTracker::StartSending() {
  // A running loop finds new records by itself; a second one would send the front record twice.
  if (!impressionSending_) StartRoutine(SendingImpressionData());
}

Routine AdImpressionTracker::SendingImpressionData() {
  impressionSending_ = true;
  while (!impressionList_.empty()) {
    const auto upload = Http::Send(UploadOf(impressionList_.front()));
    const HttpResponse answer = co_await upload;
    if (answer.error != HttpError::None || answer.status != kHttpOk) {
      ++failCount_;
      // The wait is the cube of the failures in a row: 1, 8, 27, then 64 seconds. The same record
      // is then tried again, and later ones wait behind it.
      co_await Seconds(failCount_ * failCount_ * failCount_);
      continue;
    }
    // Whatever the server says about the record, it has received it.
    failCount_ = 0;
    LogServerAnswer(answer.body);
    // TrackImpression only appends, so the front is still the record that was sent.
    impressionList_.pop_front();
    StoreImpressions();
  }
  impressionSending_ = false;
}

}  // namespace Tenvora::Brevio
