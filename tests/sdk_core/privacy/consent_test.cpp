/*
 * Follows a consent from the ask, through a view, to the stored status and the change event.
 * Prepare loads the app, registers the scripted views and writes the consent section; Start then
 * starts Core and collects the reported changes as text, so Prepare has to come first. Scripted
 * views answer by themselves, while the real popup waits for Press. Answers kept in the
 * preferences outlive a launch, which is how the tests tell a stored consent from one still to be
 * asked for.
 */
#include "engine/core/time.h"
#include "engine/scene/game_object.h"
#include "engine/storage/prefs.h"
#include "sdk_core/phone_sdk_test.h"
#include "sdk_core/privacy/consent/i_consent_service.h"
#include "sdk_core/privacy/views/privacy_policy_view.h"
#include "sdk_core/runtime/base/text.h"
#include "sdk_core/runtime/services/optional_services.h"
#include "sdk_core/runtime/services/service_attributes.h"
#include "sdk_core/runtime/types/reflection_utility.h"

namespace Halvex::Privacy {
namespace {

using enum ConsentType;
using enum ConsentStatus;
using engine::Prefs;
using testing::ElementsAre;
using testing::IsEmpty;

// The configuration picks the view and the storage by these strings, so they have to match the
// names under which the SDK knows the types.
constexpr char kPopup[] = "Halvex.Privacy.PrivacyPolicyView";
constexpr char kPrefs[] = "Halvex.Privacy.PlayerPrefsConsentStatusData";

// Claims all types, so the rows given to Prepare decide what a scripted view is asked about, and
// it is not turned down for an unsupported type as the popup is below.
struct ScriptedView : IConsentView {
  ConsentType SupportedConsentTypes() const override { return All; }
};

// Hands back the states it was given, each turned to Denied, so the result also shows which types
// the service passed in.
struct DenyingView : ScriptedView {
  engine::Task<ConsentViewResult> Show(std::vector<ConsentState> states) override {
    for (ConsentState& state : states) state.status = Denied;
    co_return ConsentViewResult(states);
  }
};

// Ends with an error text in place of states, which lets a test see what becomes of answers
// collected earlier in the same ask.
struct FailingView : ScriptedView {
  engine::Task<ConsentViewResult> Show(std::vector<ConsentState>) override {
    co_return ConsentViewResult("No screen");
  }
};

class ConsentTest : public PhoneSdkTest {
 protected:
  struct Row {
    ConsentType type;
    const char* view;
    bool automatic = false;
  };

  // An empty management name leaves that view unconfigured, and a storage name that nobody
  // registered leaves the service without storage. The doubled braces are fmt's escapes: a row
  // {Analytics, "Denying", true} becomes an object with the type's number, "Denying" and true.
  void Prepare(const std::vector<Row>& rows, const char* management = "",
               const char* storage = kPrefs) {
    Load();
    ReflectionUtility::Register<DenyingView, IConsentView>("Denying");
    ReflectionUtility::Register<FailingView, IConsentView>("Failing");
    std::vector<std::string> texts;
    for (const Row& row : rows) {
      texts.push_back(fmt::format(
          R"({{"consentType": {}, "consentViewTypeName": "{}", "askForConsentAutomatically": {}}})",
          static_cast<int>(row.type), row.view, row.automatic));
    }
    Configure("consent", fmt::format(R"({{"consentTypeViewConfigurations": [{}],
        "consentManagementViewTypeName": "{}", "consentStatusDataTypeName": "{}"}})",
                                     fmt::join(texts, ","), management, storage));
  }

  // The handler is added once Core has started, so a change reported during the start itself is
  // not in the list. An entry reads like "Analytics Denied".
  void Start() {
    InitializeCore();
    Service().ConsentStatusChanged().Add(lifetime, [this](ConsentType type, ConsentStatus status) {
      changes.push_back(Format("{0} {1}", type, status));
    });
  }

  static IConsentService& Service() { return Get<IConsentService>(); }

  std::vector<std::string> changes;
};

TEST_F(ConsentTest, TheShippedConfigurationAsksOnceAndHoldsTheGameMeanwhile) {
  Load();
  Start();
  EXPECT_THAT(TakeCalls("PrivacyPopup"),
              ElementsAre("ConfigureTosAndPrivacyPolicyPopup[true]",
                          R"(ShowTosAndPrivacyPolicyPopup["Important Notice",)"
                          R"("I confirm I have read and accept the Privacy Policy and Terms of )"
                          R"(Service.","Terms of Service","Privacy Policy","Accept & Continue",)"
                          R"("http://127.0.0.1:8765/terms","http://127.0.0.1:8765/privacy",)"
                          R"("You need to accept the privacy policy first."])"));
  // The game's time stands still while the popup is open; accepting has to bring the scale back to
  // 1.
  EXPECT_EQ(engine::Time::Scale(), 0);
  // Opening a link is not an answer: no status changes, and the popup is still there to be
  // accepted.
  Press("privacyPolicy");
  EXPECT_THAT(TakeCalls("UrlOpener"), ElementsAre(R"(Open["http://127.0.0.1:8765/privacy"])"));
  EXPECT_THAT(changes, IsEmpty());

  Press("accept");
  EXPECT_THAT(changes, ElementsAre("PrivacyPolicy Granted", "Analytics Granted"));
  // Granted is stored as 1; a later test shows Denied stored as 2.
  EXPECT_EQ(Prefs::GetInt("consent_status_PrivacyPolicy"), 1);
  EXPECT_EQ(engine::Time::Scale(), 1);
  EXPECT_FALSE(IsPopupOpen());
  EXPECT_EQ(engine::GameObject::Find(PrivacyPolicyView::ProxyObjectName), nullptr);

  // The second launch finds the stored answers, so it opens no popup and Analytics is still
  // granted.
  Launch();
  EXPECT_FALSE(IsPopupOpen());
  EXPECT_EQ(Service().GetConsentStatus(Analytics), Granted);
}

TEST_F(ConsentTest, AsksAgainAfterQuittingAtThePopupOrForADamagedValue) {
  Launch();
  // The first launch is left with its popup unanswered. Nothing was stored, so this launch must
  // show it again for Press to work.
  Launch();
  Press("accept");
  // 7 is no stored answer, and must count as not answered rather than as consent.
  Prefs::SetInt("consent_status_PrivacyPolicy", 7);
  Launch();
  EXPECT_TRUE(IsPopupOpen());
}

TEST_F(ConsentTest, OneAcceptanceAnswersEveryoneWhoAsked) {
  Launch();
  const auto second = Service().AskForConsentAsync(PrivacyPolicy);
  PrivacyPolicyView view;
  // A view with states of its own waits for the open popup's acceptance, which turns the Denied
  // passed in here into Granted. Show with an empty list does not wait and gets the error.
  const auto third = view.Show({{Profiling, Denied}});
  EXPECT_EQ(Await(view.Show({})).Error, "Can't show multiple consent screens at once");

  Press("accept");
  EXPECT_FALSE(IsPopupOpen());
  // One type was asked for and two states come back, since accepting the shipped popup grants
  // Analytics along with the policy.
  EXPECT_EQ(Await(second).ConsentsStates.size(), 2u);
  EXPECT_THAT(Await(third).ConsentsStates, ElementsAre(ConsentState{Profiling, Granted}));
}

TEST_F(ConsentTest, ViewsRunByPriorityAndOnlyRealChangesAreReported) {
  Prepare({{Over16YearsOld, "Denying"}, {Profiling, "Denying"}, {PrivacyPolicy, kPopup}});
  Start();
  EXPECT_FALSE(IsPopupOpen());
  // A mask stores a status for each of its types. No change event follows: neither type appears in
  // the list at the end.
  Service().SetConsentStatus(Profiling | Analytics, Denied);
  EXPECT_EQ(Prefs::GetInt("consent_status_Analytics"), 2);

  const auto asked = Service().AskForConsentAsync(Over16YearsOld | PrivacyPolicy);
  Settle();
  Press("accept");
  // The states come in the order of the views' priority, not of the rows, and include Profiling
  // though the ask did not name it. Profiling was Denied already, so it is absent from the
  // changes.
  EXPECT_THAT(Await(asked).ConsentsStates,
              ElementsAre(ConsentState{PrivacyPolicy, Granted}, ConsentState{Profiling, Denied},
                          ConsentState{Over16YearsOld, Denied}));
  EXPECT_THAT(changes, ElementsAre("PrivacyPolicy Granted", "Over16YearsOld Denied"));
}

TEST_F(ConsentTest, AnAskThatFailsKeepsTheAnswersGivenBeforeTheFault) {
  Prepare({{PrivacyPolicy, "Denying"},
           {Analytics, "Failing"},
           {Profiling, "Nowhere"},
           {AdvertisingIdentifier, kPopup}});
  Start();
  EXPECT_TRUE(log.Contains("consent view type 'Nowhere' not found"));
  // One fault for each way an ask can go wrong here: a view that fails, a type whose view was not
  // found, and a popup configured for a type it does not support.
  const std::pair<ConsentType, const char*> cases[] = {
      {Analytics, "No screen"},
      {Profiling, "Unable to ask for consent. Unsupported consent type."},
      {AdvertisingIdentifier, "Configuration error. Invalid consent type for view."},
  };
  // Each ask still goes through the privacy policy's own view, and keeps its answer.
  for (const auto& [type, error] : cases) {
    const ConsentViewResult result = Await(Service().AskForConsentAsync(PrivacyPolicy | type));
    EXPECT_EQ(result.Error, error);
    EXPECT_THAT(result.ConsentsStates, testing::Contains(ConsentState{PrivacyPolicy, Denied}));
  }
  EXPECT_EQ(Await(Service().OpenConsentManagementAsync()).Error,
            "Configuration consent view is not configured.");
  EXPECT_EQ(Service().GetConsentStatus(PrivacyPolicy), Denied);
  // Three asks were answered Denied, but just the first changed the status.
  EXPECT_THAT(changes, ElementsAre("PrivacyPolicy Denied"));
}

TEST_F(ConsentTest, TheManagementViewCoversAllTypesButAMaskHasNoStatus) {
  Prepare({}, "Denying");
  Start();
  // No rows are configured, yet the management view is given the five single types.
  EXPECT_EQ(Await(Service().OpenConsentManagementAsync()).ConsentsStates.size(), 5u);
  EXPECT_EQ(Service().GetConsentStatus(Analytics), Denied);
  // A status belongs to one type. Analytics alone is Denied at this point, but a mask containing
  // it still reads Unknown.
  for (const ConsentType mask : {None, All, PrivacyPolicy | Analytics}) {
    EXPECT_EQ(Service().GetConsentStatus(mask), Unknown);
  }
  EXPECT_TRUE(log.Contains("does not support 'consentType' parameter in form of bitmask"));
}

TEST_F(ConsentTest, CarriesOnWithoutStorageOrWithoutItsNode) {
  Prepare({{Analytics, "Denying"}}, "", "Nowhere");
  Start();
  // Without storage the answer is still reported, but not remembered, so the status reads Unknown
  // afterwards.
  Await(Service().AskForConsentAsync(Analytics));
  EXPECT_THAT(changes, ElementsAre("Analytics Denied"));
  EXPECT_EQ(Service().GetConsentStatus(Analytics), Unknown);

  Load();
  // With the whole section gone, setting a status has no effect and an ask ends with an error in
  // its result instead of throwing.
  Configure("consent", "");
  Start();
  Service().SetConsentStatus(All, Granted);
  EXPECT_EQ(Service().GetConsentStatus(PrivacyPolicy), Unknown);
  EXPECT_TRUE(Await(Service().AskForConsentAsync(PrivacyPolicy)).Error);
  EXPECT_TRUE(log.Contains("'ConsentConfigNode' is not set up."));
}

// A data service whose container gets ready when the test says so. The flag and the event are
// separate, so a test has to set `ready` before raising the event for the container to be found
// initialized.
struct LateDataService : CoreService, Data::IDataService {
  void OnInitialize() override {}
  void OnDeinitialize() override {}
  std::string DefaultLocalContainerKey() const override { return "local"; }
  bool IsContainerInitialized(std::string_view) const override { return ready; }
  std::shared_ptr<SmartProperty<int>> GetProperty(std::string_view, std::string_view name,
                                                  int fallback) override {
    // A name keeps its first property, and the fallback of a later call is ignored. The pointer is
    // shared, so the test sees what the consent service writes.
    return properties.try_emplace(std::string(name), std::make_shared<SmartProperty<int>>(fallback))
        .first->second;
  }
  // Counts the save and reports success within the call; the count is at least 1 by then, so
  // `done` gets true.
  void Save(std::string_view, std::function<void(bool)> done) override { done(++saves > 0); }

  bool ready = false;
  int saves = 0;
  std::map<std::string, std::shared_ptr<SmartProperty<int>>> properties;
};

TEST_F(ConsentTest, WaitsForADataServicesContainerAndSavesItOnce) {
  Prepare({{Analytics, "Denying", true}, {Profiling, "Denying"}}, "",
          "Halvex.Privacy.DataServiceConsentStatusData");
  // Registered under the name of the SDK's data service, with an empty list of required services.
  ReflectionUtility::Register<LateDataService, CoreService, Data::IDataService>(
      "Halvex.Data.DataService")
      .With(RequiredServicesAttribute{});
  Start();
  auto& data = Get<LateDataService>();
  // This container is not the local one, and `ready` is still false, so nothing may be asked yet.
  data.ContainerInitializationSucceeded.Raise("remote");
  Settle();
  EXPECT_THAT(changes, IsEmpty());

  data.ready = true;
  data.ContainerInitializationSucceeded.Raise("local");
  Settle();
  // Only Analytics is asked for automatically, but Profiling, which has the same view, is answered
  // with it. Both answers go into one save.
  EXPECT_EQ(data.properties.at("consent_status_Profiling")->Value(), 2);
  EXPECT_EQ(data.saves, 1);
}

}  // namespace
}  // namespace Halvex::Privacy
