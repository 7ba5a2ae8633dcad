#include "monetisation/crosspromo/cross_promo_service.h"

#include <algorithm>

#include "monetisation/crosspromo/square/embedded_square.h"
#include "monetisation/crosspromo/square/embedded_square_controller.h"
#include "monetisation/crosspromo/targets/ad_filters.h"
#include "monetisation/crosspromo/webview/ads.h"
#include "monetisation/crosspromo/webview/controllers.h"
#include "sdk_core/runtime/container/core.h"
#include "sdk_core/runtime/logging/log.h"
#include "sdk_core/runtime/types/reflection_utility.h"

namespace Halvex::CrossPromo {

using engine::Task;

namespace {

template <class Target>
using Chain = std::vector<std::shared_ptr<Target>>;

template <class Target>
Chain<Target> DiscoverTargets() {
  Chain<Target> chain;
  for (const Type* type : ReflectionUtility::GetInheritingTypes(typeid(Target))) {
    if (const auto target = ReflectionUtility::CreateInstance(type).As<Target>()) {
      chain.push_back(target);
      target->Initialize();
    }
  }
  std::ranges::stable_sort(chain, std::greater(), &ITarget::Priority);
  return chain;
}

/// What the log calls a chain's event, and the handling of it.
struct ChainWords {
  const char* event;
  const char* handling;
};
constexpr ChainWords kImpression{"impression", "impression"};
constexpr ChainWords kClick{"click", "invoking click"};

void LogUnexpected(ChainWords words, const std::exception& error) {
  Log::ErrorFormat("[cp] Unexpected error while processing {0}.\n {1}.", words.event, error);
}

template <class Target, class Execute>
Task<> RunChain(Chain<Target> chain, Execute execute, ChainWords words, AdUnit adUnit,
                DisplayedAdInfo info) {
  try {
    for (const auto& target : chain) {
      try {
        const Task<bool> run = std::invoke(execute, *target, adUnit, info);
        const bool handled = co_await run;
        if (handled) co_return;
      } catch (const engine::TaskCanceled&) {
        // The app is quitting: no time to open a browser.
        co_return;
      } catch (const std::exception& error) {
        Log::WarningFormat("[cp] Error when processing {0}.\n{1}", words.event, error);
      }
    }
    Log::WarningFormat("[cp] Could not find suitable target for {0}!", words.handling);
  } catch (const std::exception& error) {
    LogUnexpected(words, error);
  }
}

}  // namespace

CrossPromoService::CrossPromoService()
    : controllers_{std::make_shared<EmbeddedSquareController>(*this),
                   std::make_shared<BannerController>(*this),
                   std::make_shared<InterstitialController>(*this),
                   std::make_shared<RewardedController>(*this)},
      adFilter_(std::make_unique<LocalAdFilter>()) {}

void CrossPromoService::Initialize() {
  configNode_ =
      Core::Config().GetDeserializedPropertyTree<CrossPromoConfigNode>(CrossPromoConfigNode::kKey);
  downloads_.SetMaximumActiveDownloads(configNode_->maximumConcurrentDownloads);
  if (!CreateWaterfallsSource()) return;
  isInitialized_ = true;

  SetTargets({DiscoverTargets<IImpressionTarget>(), DiscoverTargets<IClickTarget>()});
  adFilter_->Initialize();
  for (const auto& controller : controllers_) controller->Initialize();
  waterfallsSource_->Initialize([this](AdUnit adUnit) { return &GetAdUnitController(adUnit); });
}

bool CrossPromoService::CreateWaterfallsSource() {
  const auto fail = [](std::string_view reason) {
    Log::ErrorFormat("Could not initialize Cross-Promotion service. {0}", reason);
    return false;
  };
  const std::string& typeName = configNode_->waterfallsSource;
  if (typeName.empty()) return fail("The waterfall source is not set!");
  const auto source = ReflectionUtility::CreateInstance(typeName).As<IWaterfallsSource>();
  if (!source) {
    return fail("The waterfall source instance type is not assignable to IWaterfallsSource!");
  }
  waterfallsSource_ = source;
  return true;
}

void CrossPromoService::Deinitialize() {
  if (waterfallsSource_) waterfallsSource_->Deinitialize();
  if (!isInitialized_) return;

  const Targets targets = CurrentTargets();
  SetTargets({});
  for (const auto& target : targets.impressionTargets) target->Deinitialize();
  for (const auto& target : targets.clickTargets) target->Deinitialize();
  for (const auto& controller : controllers_) controller->Deinitialize();
  adFilter_->Deinitialize();
  downloads_.StopAllDownloads();
  configNode_ = nullptr;
  isInitialized_ = false;
}

std::shared_ptr<IAd> CrossPromoService::GetAd(AdUnit adUnit) {
  if (!configNode_) return nullptr;
  return GetAd(adUnit, GetAdUnitConfiguration(adUnit).defaultPlacementIdentifier);
}

std::shared_ptr<IAd> CrossPromoService::GetAd(AdUnit adUnit, const std::string& placement) {
  return GetAdUnitController(adUnit).GetAdForPlacement(placement);
}

bool CrossPromoService::IsAdAvailable(AdUnit adUnit) {
  return configNode_ &&
         IsAdAvailable(adUnit, GetAdUnitConfiguration(adUnit).defaultPlacementIdentifier);
}

bool CrossPromoService::IsAdAvailable(AdUnit adUnit, const std::string& placement) {
  return !placement.empty() && GetAdUnitController(adUnit).IsAdAvailableForPlacement(placement);
}

AdUnit CrossPromoService::ConvertTypeToAdUnit(const std::type_info& type) {
  if (type == typeid(Banner)) return AdUnit::Banner;
  if (type == typeid(EmbeddedSquare)) return AdUnit::EmbeddedSquare;
  if (type == typeid(Interstitial)) return AdUnit::Interstitial;
  if (type == typeid(Rewarded)) return AdUnit::Rewarded;
  throw ArgumentException(Format("Unsupported ad type: {0}", ReflectionUtility::FullNameOf(type)));
}

bool CrossPromoService::CanShowAd(const AdFilterArgs& args) const {
  return adFilter_ && adFilter_->CanShowAd(args);
}

void CrossPromoService::ExecuteImpression(AdUnit adUnit, const DisplayedAdInfo& info) {
  try {
    GetAdUnitController(adUnit).AdvanceQueue(info.placementIdentifier);
  } catch (const std::exception& error) {
    return LogUnexpected(kImpression, error);
  }
  RunChain(CurrentTargets().impressionTargets, &IImpressionTarget::ExecuteImpression, kImpression,
           adUnit, info)
      .Detach();
}

Task<> CrossPromoService::ExecuteClickAsync(AdUnit adUnit, const DisplayedAdInfo& info) {
  return RunChain(CurrentTargets().clickTargets, &IClickTarget::ExecuteClick, kClick, adUnit, info);
}

IAdUnitController& CrossPromoService::GetAdUnitController(AdUnit adUnit) const {
  const auto index = static_cast<size_t>(adUnit);
  if (index >= controllers_.size()) throw ArgumentOutOfRangeException("adUnit");
  return *controllers_[index];
}

AdUnitConfiguration CrossPromoService::GetAdUnitConfiguration(AdUnit adUnit) const {
  const auto node = configNode_ ? configNode_ : std::make_shared<CrossPromoConfigNode>();
  switch (adUnit) {
    case AdUnit::EmbeddedSquare:
      return node->Square();
    case AdUnit::Banner:
      return node->bannerConfiguration;
    case AdUnit::Interstitial:
      return node->interstitialConfiguration;
    case AdUnit::Rewarded:
      return node->rewardedConfiguration;
  }
  throw ArgumentOutOfRangeException("adUnit");
}

CrossPromoService::Targets CrossPromoService::CurrentTargets() const {
  const std::scoped_lock lock(targetsMutex_);
  return targets_;
}

void CrossPromoService::SetTargets(Targets targets) {
  const std::scoped_lock lock(targetsMutex_);
  targets_ = std::move(targets);
}

}  // namespace Halvex::CrossPromo
