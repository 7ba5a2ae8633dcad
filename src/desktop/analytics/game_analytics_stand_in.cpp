/*
 * Writes each game analytics call to the journal under one target name and does nothing else with
 * it. The three design event overloads meet in one helper, so their entries share a method name
 * and differ only in their arguments.
 */
#include "desktop/analytics/game_analytics_stand_in.h"

#include <array>

#include "platform/analytics/game_analytics.h"
#include "platform/platform.h"

namespace desktop {
namespace {

class RecordedGameAnalytics final : public platform::GameAnalytics {
 public:
  explicit RecordedGameAnalytics(CallJournal& journal) : journal_(journal) {}

  void Initialize() override { journal_.Record(kTarget, "Initialize"); }

  void SendProgressionEvent(platform::ProgressionStatus status,
                            const std::string& identifier) override {
    static constexpr std::array kNames = {"Undefined", "Start", "Complete", "Fail"};
    // The status is the index, so the value 1 is written as "Start". With four names, at() throws
    // std::out_of_range for anything above 3 instead of reading past the array.
    journal_.Record(kTarget, "SendProgressionEvent",
                    {kNames.at(static_cast<std::size_t>(status)), identifier});
  }

  void SendDesignEvent(const std::string& name) override { RecordDesignEvent({name}); }

  void SendDesignEvent(const std::string& name, float value) override {
    RecordDesignEvent({name, value});
  }

  void SendDesignEvent(const std::string& name, const platform::EventParameters& fields,
                       bool mergeFields) override {
    RecordDesignEvent({name, fields, mergeFields});
  }

 private:
  static constexpr std::string_view kTarget = "GameAnalytics";

  void RecordDesignEvent(const std::vector<JournalValue>& args) {
    journal_.Record(kTarget, "SendDesignEvent", args);
  }

  // Belongs to the handset, which must outlive this service.
  CallJournal& journal_;
};

}  // namespace

void InstallGameAnalytics(Handset& handset) {
  platform::Provide<platform::GameAnalytics>(
      std::make_shared<RecordedGameAnalytics>(handset.journal));
}

}  // namespace desktop
