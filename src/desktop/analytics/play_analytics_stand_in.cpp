/*
 * Journals the play analytics calls under a target name of their own, which keeps them apart from
 * those of other analytics services. Progression events are recorded with a status name, design
 * events through one helper with one to three arguments.
 */
#include "desktop/analytics/play_analytics_stand_in.h"

#include <array>

#include "platform/analytics/play_analytics.h"
#include "platform/platform.h"

namespace desktop {
namespace {

class RecordedPlayAnalytics final : public platform::PlayAnalytics {
 public:
  explicit RecordedPlayAnalytics(CallJournal& journal) : journal_(journal) {}

  void Initialize() override { journal_.Record(kTarget, "Initialize"); }

  void SendProgressionEvent(platform::ProgressionStatus status,
                            const std::string& identifier) override {
    // Ordered by the numeric value of the status, as the cast below indexes it. A status of 4 or
    // more needs a name here, or at() throws.
    static constexpr std::array kNames = {"Undefined", "Start", "Complete", "Fail"};
    journal_.Record(kTarget, "SendProgressionEvent",
                    {kNames.at(static_cast<std::size_t>(status)), identifier});
  }

  void SendDesignEvent(const std::string& name) override { RecordDesignEvent({name}); }

  void SendDesignEvent(const std::string& name, float value) override {
    RecordDesignEvent({name, value});
  }

  void SendDesignEvent(const std::string& name, const platform::EventParameters& fields,
                       bool mergeFields) override {
    // No fields are merged here: the flag is just recorded as the third argument.
    RecordDesignEvent({name, fields, mergeFields});
  }

 private:
  static constexpr std::string_view kTarget = "PlayAnalytics";

  void RecordDesignEvent(const std::vector<JournalValue>& args) {
    journal_.Record(kTarget, "SendDesignEvent", args);
  }

  CallJournal& journal_;
};

}  // namespace

void InstallPlayAnalytics(Handset& handset) {
  platform::Provide<platform::PlayAnalytics>(
      std::make_shared<RecordedPlayAnalytics>(handset.journal));
}

}  // namespace desktop
