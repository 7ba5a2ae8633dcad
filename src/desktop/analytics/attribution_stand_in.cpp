/*
 * Journals what the app reports for attribution and answers from the device profile. Initialize
 * only subscribes the receiver; it is Start that, after the profile's delay, raises the event
 * which reaches it. A receiver therefore has to be registered before that answer is raised. Store
 * links are answered straight to the receiver given with the call, and ParseCallback is a plain
 * conversion that touches no state.
 */
#include "desktop/analytics/attribution_stand_in.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/core/main_thread.h"
#include "platform/analytics/attribution.h"
#include "platform/platform.h"

namespace desktop {
namespace {

using platform::AttributionReceiver;

// The integer test comes before the general number test, which integers would pass too: 7 stays an
// integer and 7.5 becomes a double. Arrays and nested objects are kept as their JSON text.
platform::EventValue ToValue(const nlohmann::json& json) {
  if (json.is_null()) return {};
  if (json.is_boolean()) return json.get<bool>();
  if (json.is_number_integer()) return json.get<std::int64_t>();
  if (json.is_number()) return json.get<double>();
  return json.is_string() ? json.get<std::string>() : json.dump();
}

// The private Lifetime base lets the object name itself as the owner of its own pending answer.
class RecordedAttribution final : public platform::Attribution, private engine::Lifetime {
 public:
  explicit RecordedAttribution(Handset& handset) : handset_(handset) {}

  void Initialize(const std::string& /*developerKey*/, const Lifetime& owner,
                  AttributionReceiver& receiver) override {
    // The key is a credential, so the journal doesn't get it.
    Record("Initialize");
    // The receiver is held by reference, so it must live as long as the owner's subscription. Only
    // missing data counts as a failure; an empty map is still reported as a success.
    converted_.Add(owner, [&receiver](const std::optional<StringMap>& data) {
      if (data) {
        receiver.onConversionDataSuccess(JournalValue(*data).Json());
      } else {
        receiver.onConversionDataFail("The device profile has no conversion data");
      }
    });
  }

  void Start() override {
    Record("Start");
    // The profile is read now and its data copied into the answer, so a change during the delay
    // has no effect on it.
    const DeviceProfile profile = handset_.Profile();
    engine::MainThread::PostAfter(profile.conversionDelay, [this, data = profile.conversionData] {
      handset_.thread.AnswerOnMainThread(*this, [this, data] { converted_.Raise(data); });
    });
  }

  std::string DeviceId() const override { return "desktop-install-5eed1e55"; }

  // The text `null` gives no value, while `{}` gives an empty map. Other JSON that isn't an object
  // throws std::invalid_argument, and malformed text throws the parser's own exception.
  std::optional<platform::ValueMap> ParseCallback(const std::string& text) const override {
    const auto json = nlohmann::json::parse(text);
    if (json.is_null()) return std::nullopt;
    if (!json.is_object()) throw std::invalid_argument("The text is not a JSON object");
    platform::ValueMap fields;
    for (const auto& [name, value] : json.items()) fields[name] = ToValue(value);
    return fields;
  }

  void SetCustomerUserId(const std::string& id) override { Record("SetCustomerUserId", {id}); }
  void StartAdRevenue() override { Record("StartAdRevenue"); }
  void UpdateUninstallToken(const std::string& token) override {
    Record("UpdateUninstallToken", {token});
  }
  void SetAdditionalData(const Strings& data) override { Record("SetAdditionalData", {data}); }
  void SendEvent(const std::string& name) override { Record("SendEvent", {name}); }

  void LogAdRevenue(const platform::AdRevenue& earned) override {
    Record("LogAdRevenue", {earned.monetizationNetwork, earned.mediationNetwork, earned.revenue,
                            earned.currency, earned.parameters});
  }

  void AttributeAndOpenStore(const std::string& appId, const std::string& campaign,
                             const Strings& parameters, const Lifetime& owner,
                             AttributionReceiver& receiver) override {
    Record("AttributeAndOpenStore", {appId, campaign, parameters});
    // The id is copied because the answer runs after this call. Campaign and parameters go to the
    // journal only, not into the link.
    handset_.thread.AnswerOnMainThread(owner, [&receiver, appId] {
      receiver.onOpenStoreLinkGenerated("market://details?id=" + appId);
    });
  }

 private:
  void Record(std::string_view call, const std::vector<JournalValue>& args = {}) {
    handset_.journal.Record("Attribution", call, args);
  }

  Handset& handset_;
  engine::Event<const std::optional<StringMap>&> converted_;
};

}  // namespace

void InstallAttribution(Handset& handset) {
  platform::Provide<platform::Attribution>(std::make_shared<RecordedAttribution>(handset));
}

}  // namespace desktop
