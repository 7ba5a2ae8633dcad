/*
 * Asks the player for the consents that are still undecided, stores the answers and tells
 * listeners what changed. Configuration rows are merged into one entry per view and sorted; an ask
 * goes through the entries that cover an asked type and gathers the answers before it applies
 * them. Statuses are read and written through the controller, which stays null when the
 * configuration node is missing. Asks are coroutines that are suspended while a view is open, so
 * the service can be deinitialised in the middle of one.
 */
#include "sdk_core/privacy/consent_service.h"

#include <algorithm>
#include <array>

#include "sdk_core/privacy/storage/consent_status_data.h"
#include "sdk_core/privacy/views/i_consent_view.h"
#include "sdk_core/runtime/config/config_tools.h"
#include "sdk_core/runtime/container/core.h"
#include "sdk_core/runtime/logging/log.h"
#include "sdk_core/runtime/types/configured_type.h"

namespace Halvex::Privacy {
namespace {

using engine::Task;

constexpr char kService[] = "ConsentService";
constexpr char kNode[] = "ConsentConfigNode";
constexpr char kAsk[] = "AskForConsentAsync";

constexpr std::array ConsentPriority{ConsentType::PrivacyPolicy, ConsentType::Analytics,
                                     ConsentType::Profiling, ConsentType::Over16YearsOld,
                                     ConsentType::AdvertisingIdentifier};

// Gives the place in ConsentPriority of the first listed type that the mask contains. A mask of
// Profiling and AdvertisingIdentifier gives 2, since Profiling is found first. A mask with none of
// the listed types gives 5, the length of the list, and sorts last.
std::ptrdiff_t PriorityIndex(ConsentType mask) {
  return std::ranges::find_if(ConsentPriority,
                              [&](ConsentType type) { return Meets(mask, type); }) -
         ConsentPriority.begin();
}

const Type* ResolveView(const std::string& name) {
  if (name.empty()) return nullptr;
  const Type* type = FindConfiguredType(name);
  if (!type) {
    Log::ErrorFormat("{0} consent view type '{1}' not found. Check '{2}'.", kService, name, kNode);
  }
  return type;
}

std::shared_ptr<IConsentView> CreateView(const Type& type) {
  auto view = CreateConfigured<IConsentView>(&type);
  if (!view) throw InvalidCastException(type.FullName() + " is not a consent view.");
  return view;
}

std::string Summary(const ConsentViewResult& result) {
  if (result.Error) return Format("an error: '{0}'.", *result.Error);
  std::string lines;
  for (const auto [type, status] : result.ConsentsStates) {
    lines += Format("\n{0} : {1}", type, status);
  }
  return lines;
}

}  // namespace

// The order matters: the automatic ask at the end uses the controller without a null check and
// reads the supported types, so both must be set up first. Without the node it stops early, which
// leaves the controller null and no view to ask through.
void ConsentService::OnInitialize() {
  configNode_ =
      Core::Config().GetDeserializedPropertyTree<ConsentConfigNode>(ConsentConfigNode::kKey);
  if (!Core::Config().ContainsPropertyTreeKey(ConsentConfigNode::kKey)) {
    Log::ErrorFormat("'{0}' is not set up. This is required for {1} to work.", kNode, kService);
    return;
  }
  consentStatusController_ =
      std::make_unique<ConsentStatusController>(configNode_->consentStatusDataTypeName);
  // Only changes that the device reports come this way; those from the player's answers are raised
  // in ApplyConsentStatusChange.
  consentStatusController_->ConsentStatusChanged.Add(
      *this, [this](ConsentType type, ConsentStatus status) {
        consentStatusChanged_.Raise(type, status);
      });
  CreateViewsInfos();
  // A patch that comes while the player is asked leaves the views as they are; going back to the
  // shipped configuration brings back its views.
  configNode_->UpdatedExternally.Add(*this, [this] {
    if (!Config::ConfigTools::IsPatchInForce()) CreateViewsInfos();
  });
  AskForConsentAutomatically().Detach();
}

// The controller is kept, because an ask that is suspended at an open view still uses it to store
// the answers. Clearing the supported types makes later asks report an error.
void ConsentService::OnDeinitialize() {
  consentViewsInfo_.clear();
  supportedConsentTypes_ = ConsentType::None;
  if (configNode_) configNode_->UpdatedExternally.Remove(*this);
  if (consentStatusController_) consentStatusController_->ConsentStatusChanged.Remove(*this);
}

// A name is resolved once, so that a view named in several rows is one view.
std::map<std::string, ConsentService::ConsentViewInfo> ConsentService::ViewsByName(
    const ConsentConfigNode& node) {
  // Rows that share a name add up: one for PrivacyPolicy and one for Analytics, both naming the
  // same view, give one entry with both types. A name that didn't resolve stays in the map with a
  // null type, so that WhyConsentCanNotSettle can report it.
  std::map<std::string, ConsentViewInfo> byName;
  if (const auto& rows = node.consentTypeViewConfigurations) {
    for (const auto& row : *rows) {
      const auto [at, isNew] = byName.try_emplace(row.consentViewTypeName);
      if (isNew) at->second.consentViewType = ResolveView(row.consentViewTypeName);
      at->second.consentType |= row.consentType;
    }
  }
  return byName;
}

// Entries without a resolved view are dropped, so their types count as supported only if another
// view covers them.
void ConsentService::CreateViewsInfos() {
  consentViewsInfo_.clear();
  supportedConsentTypes_ = ConsentType::None;
  // Lets AskForConsentAutomatically notice that the views are no longer those its failed ask went
  // through.
  ++viewsGeneration_;
  const auto byName = ViewsByName(*configNode_);
  for (const auto& [name, info] : byName) {
    if (!info.consentViewType) continue;
    consentViewsInfo_.push_back(info);
    supportedConsentTypes_ |= info.consentType;
  }
  std::ranges::sort(consentViewsInfo_, {},
                    [](const ConsentViewInfo& info) { return PriorityIndex(info.consentType); });
  // A management view that a row also names takes the type found there, so an unknown name isn't
  // looked up and logged twice.
  const std::string& management = configNode_->consentManagementViewTypeName;
  const auto named = byName.find(management);
  consentConfigurationView_ =
      named != byName.end() ? named->second.consentViewType : ResolveView(management);
}

std::optional<std::string> ConsentService::WhyConsentCanNotSettle(Config::Config& config) {
  if (!config.ContainsPropertyTreeKey(ConsentConfigNode::kKey)) return "\"consent\" is missing";
  const auto node = config.GetDeserializedPropertyTree<ConsentConfigNode>(ConsentConfigNode::kKey);
  // Answers already given live in the shipped storage; another one would ask for them again.
  const auto shipped =
      Config::ConfigTools::LoadConfigFromFile()->GetDeserializedPropertyTree<ConsentConfigNode>(
          ConsentConfigNode::kKey);
  const Type* storage = FindConfiguredType(node->consentStatusDataTypeName);
  if (!storage || !ReflectionUtility::InheritsOrImplements(*storage, typeid(IConsentStatusData))) {
    return Format("consent: no consent storage '{0}'", node->consentStatusDataTypeName);
  }
  if (node->consentStatusDataTypeName != shipped->consentStatusDataTypeName) {
    return Format("consent: the answers are kept in '{0}', not in '{1}'",
                  shipped->consentStatusDataTypeName, node->consentStatusDataTypeName);
  }
  // An automatic ask goes through every view of the types that it asks for, and each must show
  // all the types that it is configured for.
  const ConsentType automatic = AutomaticTypes(*node);
  ConsentType shown = ConsentType::None;
  for (const auto& [name, info] : ViewsByName(*node)) {
    if (!Meets(info.consentType, automatic)) continue;
    if (!info.consentViewType) return Format("consent: no consent view '{0}'", name);
    const auto view = CreateConfigured<IConsentView>(info.consentViewType);
    if (!view) return Format("consent: '{0}' is not a consent view", name);
    const ConsentType unsupported = Without(info.consentType, view->SupportedConsentTypes());
    if (unsupported != ConsentType::None) {
      return Format("consent: '{0}' can't show the consent types '{1}'", name, unsupported);
    }
    shown |= info.consentType;
  }
  // A view shows all the types that it is configured for, so the privacy policy may come with
  // another type that is asked for by itself.
  if (!Meets(shown, ConsentType::PrivacyPolicy)) {
    return std::string(
        "consent: nothing asks for the privacy-policy consent, and the game opens only once it is "
        "given");
  }
  // A row that asks by itself for a type wants it shown, whether or not it names a view.
  ConsentType wanted = automatic;
  // AutomaticTypes passes over rows with an empty view name, so they are added back here. If such
  // a row asks for Profiling and no view counted in shown covers Profiling, the test below names
  // it as unshown.
  for (const auto& row :
       node->consentTypeViewConfigurations.value_or(std::vector<ConsentTypeViewConfiguration>())) {
    if (row.askForConsentAutomatically) wanted |= row.consentType;
  }
  if (const ConsentType unshown = Without(wanted, shown); unshown != ConsentType::None) {
    return Format("consent: no view shows the consent types '{0}'", unshown);
  }
  return std::nullopt;
}

ConsentStatus ConsentService::GetConsentStatus(ConsentType consentType) const {
  // Compares whole values, not bits: PrivacyPolicy together with Analytics equals no entry in the
  // list and is turned away, and so is None.
  if (std::ranges::count(ConsentPriority, consentType) == 0) {
    Log::WarningFormat(
        "{0} {1} invalid '{2}'. {1} method does not support '{2}' parameter in form of bitmask.",
        kService, "GetConsentStatus", "consentType");
    return ConsentStatus::Unknown;
  }
  return consentStatusController_ ? consentStatusController_->GetConsentStatus(consentType)
                                  : ConsentStatus::Unknown;
}

void ConsentService::SetConsentStatus(ConsentType consentType, ConsentStatus status) {
  if (!consentStatusController_) return;
  for (const ConsentType type : SingleTypesIn(consentType)) {
    consentStatusController_->SetConsentStatus(type, status);
  }
}

// A missing list and an empty one differ: the first gives All, the second None. A row without a
// view name doesn't count, even if it asks automatically, as it has no view to ask through.
ConsentType ConsentService::AutomaticTypes(const ConsentConfigNode& node) {
  const auto& rows = node.consentTypeViewConfigurations;
  if (!rows) return ConsentType::All;
  ConsentType types = ConsentType::None;
  for (const ConsentTypeViewConfiguration& row : *rows) {
    if (row.askForConsentAutomatically && !row.consentViewTypeName.empty())
      types |= row.consentType;
  }
  return types;
}

Task<> ConsentService::AskForConsentAutomatically() {
  Log::InfoFormat("{0} {1}", kService, "AskForConsentAutomatically");
  // Statuses read before the device and the storage are ready could be Unknown although an answer
  // exists, and the player would be asked again.
  co_await consentStatusController_->WaitForInitialization();

  for (;;) {
    // Worked out anew on each round, because a failed ask still keeps the answers it got. If
    // PrivacyPolicy was granted and the view for Analytics failed, the next round leaves
    // PrivacyPolicy out.
    ConsentType undecided = ConsentType::None;
    for (const ConsentState& state : GetConsentStatuses(AutomaticTypes(*configNode_))) {
      if (state.status == ConsentStatus::Unknown) undecided |= state.type;
    }
    if (undecided == ConsentType::None) co_return;
    const int generation = viewsGeneration_;
    const ConsentViewResult result = co_await AskForConsentAsync(undecided);
    if (!result.Error) co_return;
    // Another round follows only if the views have been made again by the time this call returns,
    // through the handler that OnInitialize adds; the count then differs from the one taken before
    // the ask.
    Config::ConfigTools::RefusePatch("The consent could not be asked under it.");
    // With the same views, the same ask would fail again.
    if (viewsGeneration_ == generation) co_return;
  }
}

// Whatever can be asked is asked, and every answer given is kept, even when a type has no view or
// a view fails; the result then carries the first error along with the answers.
Task<ConsentViewResult> ConsentService::AskForConsentAsync(ConsentType consentType) {
  std::optional<std::string> error;
  const ConsentType unsupported = Without(consentType, supportedConsentTypes_);
  if (unsupported != ConsentType::None) {
    Log::ErrorFormat(
        "{0} {1} unable to ask for consent of type '{2}'. Supported consent types are '{3}'. "
        "Configure consent views for missing types in '{4}'.",
        kService, kAsk, unsupported, supportedConsentTypes_, kNode);
    error = "Unable to ask for consent. Unsupported consent type.";
  }
  if (consentStatusController_) co_await consentStatusController_->WaitForInitialization();

  // Read before the first view opens, as the base against which the answers are compared.
  const Statuses previous = GetConsentStatuses();
  // A copy, because the service may be deinitialised while a view is open.
  const std::vector<ConsentViewInfo> views = consentViewsInfo_;
  std::vector<ConsentState> gathered;
  for (const ConsentViewInfo& info : views) {
    // One shared type is enough for the view to open, and it is then given all of its types: an
    // ask for Analytics through a view for Analytics and Profiling can bring back both.
    if (!Meets(info.consentType, consentType)) continue;
    const ConsentViewResult result = co_await AskThrough(info, consentType);
    if (result.Error && !error) error = result.Error;
    gathered.insert(gathered.end(), result.ConsentsStates.begin(), result.ConsentsStates.end());
  }
  // Applied after the last view, so no answer is raised between two views. Without a controller
  // there are no views either, so nothing is gathered and the null pointer isn't touched.
  ApplyConsentStatusChange(previous, gathered);
  if (!error) co_return ConsentViewResult(gathered);
  ConsentViewResult failed(*error);
  failed.ConsentsStates = std::move(gathered);
  co_return failed;
}

Task<ConsentViewResult> ConsentService::AskThrough(ConsentViewInfo info, ConsentType asked) {
  const std::string_view viewName = info.consentViewType->Name();
  Log::InfoFormat("{0} {1} for type {2} using view {3}.", kService, kAsk, info.consentType,
                  viewName);
  const auto view = CreateView(*info.consentViewType);
  // The test covers all the types configured for the view, not just those asked for, since Show is
  // given all of them.
  if (Without(info.consentType, view->SupportedConsentTypes()) != ConsentType::None) {
    Log::ErrorFormat(
        "{0} {1} '{2}' does not support consent types '{3}'. Asking for consent type '{4}' failed. "
        "Fix configuration in '{5}'.",
        kService, kAsk, viewName, Without(asked, view->SupportedConsentTypes()), asked, kNode);
    co_return ConsentViewResult("Configuration error. Invalid consent type for view.");
  }
  using Config::ConfigTools;
  ConfigTools::ReportLaunchStage(ConfigTools::LaunchStage::Asking);
  const Task<ConsentViewResult> shown = view->Show(GetConsentStatuses(info.consentType));
  const ConsentViewResult result = co_await shown;
  Log::InfoFormat("{0} {1} for type {2} using view {3}. Result is {4}", kService, kAsk,
                  info.consentType, viewName, Summary(result));
  if (!result.Error) ConfigTools::ReportLaunchStage(ConfigTools::LaunchStage::Answered);
  co_return result;
}

// Unlike in AskForConsentAsync, an error here discards any answers that came with it. The view
// type is set only once a controller exists, so the answers are applied without a null check.
Task<ConsentViewResult> ConsentService::OpenConsentManagementAsync() {
  if (!consentConfigurationView_) {
    co_return ConsentViewResult("Configuration consent view is not configured.");
  }
  const Statuses previous = GetConsentStatuses();
  const auto view = CreateView(*consentConfigurationView_);
  const Task<ConsentViewResult> shown = view->Show(GetConsentStatuses(ConsentType::All));
  const ConsentViewResult result = co_await shown;
  if (!result.Error) ApplyConsentStatusChange(previous, result.ConsentsStates);
  co_return result;
}

// Each answer is compared with the status from before the ask, so an unchanged one is neither
// written nor raised. States must carry single types that occur in the map, because at() throws
// for any other.
void ConsentService::ApplyConsentStatusChange(const Statuses& previous,
                                              const std::vector<ConsentState>& states) {
  bool changed = false;
  for (const auto [type, status] : states) {
    const ConsentStatus before = previous.at(type);
    if (status == before) continue;
    Log::InfoFormat("{0} {1} consent type '{2}' status changed from '{3}' to '{4}'.", kService,
                    "ApplyConsentStatusChange", type, before, status);
    // Written before the event, so that a listener which reads the storage finds the new status.
    consentStatusController_->SetConsentStatus(type, status);
    consentStatusChanged_.Raise(type, status);
    changed = true;
  }
  if (changed) consentStatusController_->SaveConsentStatuses().Detach();
}

ConsentService::Statuses ConsentService::GetConsentStatuses() const {
  Statuses statuses;
  for (const auto [type, status] : GetConsentStatuses(ConsentType::All)) statuses[type] = status;
  return statuses;
}

std::vector<ConsentState> ConsentService::GetConsentStatuses(ConsentType mask) const {
  std::vector<ConsentState> states;
  for (const ConsentType type : SingleTypesIn(mask))
    states.push_back({type, GetConsentStatus(type)});
  return states;
}

}  // namespace Halvex::Privacy
