/*
 * Adds each impression's revenue to a stored sum and reports the marks that the sum passes, on two
 * separate scales. Thresholds go to analytics and, if switched on remotely, to attribution;
 * buckets go to the social network. Load has to run before the first Add, which would otherwise
 * store a sum that starts from 0.
 */
#include "monetisation/facade/tracking/lifetime_revenue.h"

#include <algorithm>
#include <array>
#include <cmath>

#include <fmt/format.h>

#include "engine/storage/prefs.h"
#include "monetisation/facade/common/parameters.h"
#include "monetisation/facade/common/pref_keys.h"
#include "platform/analytics/attribution.h"
#include "platform/analytics/social_network.h"
#include "platform/platform.h"
#include "sdk_core/firebase/services/i_firebase_service.h"
#include "sdk_core/runtime/container/core.h"
#include "sdk_core/runtime/fields/scalar_text.h"
#include "sdk_core/runtime/logging/log.h"

namespace Tenvora::Brevio {

using namespace Halvex;

namespace {

constexpr std::array kRevenueFloors{0.1, 0.2, 0.3, 0.4, 0.5, 1.0, 2.0};
// The leading 0 is only a starting point: reports begin with the bucket after it.
constexpr std::array kFbImpressionFloors{0.0, 0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8,  0.9,  1.0,
                                         1.5, 2.0, 2.5, 3.0, 3.5, 4.0, 4.5, 5.0, 10.0, 20.0, 50.0};
/// Up to this bucket they are ten cents apart, and each also counts as a purchase of that much.
constexpr size_t kLastPurchaseBucket = 10;
constexpr double kPurchaseDollars = 0.1;

bool IsSwitchedOn(std::string_view remoteKey) {
  return EqualsIgnoringCase(Parameters::Remote(remoteKey), kTrue);
}

std::string EventName(std::string withAmount) {
  // "ad_revenue_1.50_usd" becomes "ad_revenue_1_50_usd".
  std::ranges::replace(withAmount, '.', '_');
  return withAmount;
}

}  // namespace

void LifetimeRevenue::Load() {
  double stored = 0;
  const bool parsed =
      ScalarText::Read(engine::Prefs::GetString(PrefKeys::kLifetimeRevenue), stored);
  // Buckets that the stored sum has already reached are passed over without a report: 0.35 moves
  // actualFbFloor_ to 3, so 0.4 is next.
  lifetimeRevenue_ = parsed && std::isfinite(stored) ? stored : 0;
  while (HasReachedNextBucket()) ++actualFbFloor_;
}

void LifetimeRevenue::Add(std::optional<double> revenue) {
  // A single NaN or infinity would spoil the sum for good. Without a usable amount the steps below
  // still run.
  if (revenue && std::isfinite(*revenue)) lifetimeRevenue_ += *revenue;
  ReportThresholds();
  engine::Prefs::SetString(PrefKeys::kLifetimeRevenue, ScalarText::Write(lifetimeRevenue_));
  // Buckets passed earlier in this run are caught up by the first Add after the remote settings
  // have loaded.
  if (Parameters::IsRemoteLoaded()) ReportBuckets();
}

void LifetimeRevenue::ReportThresholds() {
  // One amount can pass several thresholds: going from 0 to 0.25 reports 0.1 and 0.2. A sum equal
  // to a threshold hasn't passed it yet, while a bucket counts as soon as it is reached.
  while (actualFloor_ < kRevenueFloors.size() && lifetimeRevenue_ > kRevenueFloors[actualFloor_]) {
    const auto name = EventName(fmt::format("ad_revenue_over_{}", kRevenueFloors[actualFloor_++]));
    if (const auto analytics = Core::GetService<Firebase::IFirebaseService>()) {
      analytics->LogEventOnce(name);
    }
    if (IsSwitchedOn("AF_TRACKING_IMPRESSION"))
      platform::Get<platform::Attribution>().SendEvent(name);
  }
}

void LifetimeRevenue::ReportBuckets() {
  auto& social = platform::Get<platform::SocialNetwork>();
  while (HasReachedNextBucket()) {
    const double bucket = kFbImpressionFloors[++actualFbFloor_];
    social.LogAppEvent(EventName(fmt::format("ad_revenue_{:.2f}_usd", bucket)));
    if (actualFbFloor_ <= kLastPurchaseBucket && IsSwitchedOn("FB_TRACKING_IMPRESSION") &&
        social.IsInitialized()) {
      social.LogPurchase(kPurchaseDollars, "USD");
      Log::InfoFormat("AdImpressionTracker :: SentImpressionToFacebook :: Log :: Purchase 0.1$");
    }
  }
}

bool LifetimeRevenue::HasReachedNextBucket() const {
  const size_t next = actualFbFloor_ + 1;
  // The size test comes first to keep the index in range; after the last bucket the answer stays
  // false.
  return next < kFbImpressionFloors.size() && lifetimeRevenue_ >= kFbImpressionFloors[next];
}

}  // namespace Tenvora::Brevio
