/*
 * Journals the social network calls and plays out only the start-up. Initialize queues two
 * answers: the first takes the outcome from the profile, the second tells the caller. The other
 * calls are recorded whether or not the start-up succeeded.
 */
#include "desktop/analytics/social_network_stand_in.h"

#include "platform/analytics/social_network.h"
#include "platform/platform.h"

namespace desktop {
namespace {

class RecordedSocialNetwork final : public platform::SocialNetwork, private engine::Lifetime {
 public:
  explicit RecordedSocialNetwork(Handset& handset) : handset_(handset) {}

  void Initialize(const Lifetime& owner, engine::Action onComplete,
                  const std::optional<platform::SocialNetworkOptions>& options) override {
    // Without options an empty value takes the place of the app id, so the entry has one argument
    // either way.
    Record("Initialize", {options ? JournalValue(options->appId) : JournalValue()});
    // Queued ahead of onComplete, so that a callback which asks IsInitialized finds the outcome.
    // It is owned by this object, not by the caller's owner. onComplete follows even if the
    // profile says that the start fails.
    handset_.thread.AnswerOnMainThread(
        *this, [this] { initialized_ = handset_.Profile().socialNetworkStarts; });
    handset_.thread.AnswerOnMainThread(owner, std::move(onComplete));
  }

  bool IsInitialized() const override { return initialized_; }

  void ActivateApp() override { Record("ActivateApp", {}); }

  void LogAppEvent(const std::string& name, const platform::EventParameters& parameters) override {
    Record("LogAppEvent", {name, parameters});
  }

  void LogPurchase(double amount, const std::string& currency) override {
    Record("LogPurchase", {amount, currency});
  }

  void SetDataProcessingOptions(const std::vector<std::string>& options) override {
    Record("SetDataProcessingOptions", {JournalValue::Array({options.begin(), options.end()})});
  }

  void SetAdvertiserTrackingEnabled(bool enabled) override {
    Record("SetAdvertiserTrackingEnabled", {enabled});
  }

 private:
  void Record(std::string_view call, const std::vector<JournalValue>& args) {
    handset_.journal.Record("SocialNetwork", call, args);
  }

  Handset& handset_;
  bool initialized_ = false;
};

}  // namespace

void InstallSocialNetwork(Handset& handset) {
  platform::Provide<platform::SocialNetwork>(std::make_shared<RecordedSocialNetwork>(handset));
}

}  // namespace desktop
