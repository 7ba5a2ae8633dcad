/*
 * Builds the ad funnel's events and hands them to the Firebase service, dropping them when there
 * is none. Displays and fills are logged at once. A failure goes through a routine that first
 * probes the connection, and the tablet check works from the pixel density that Android reports.
 */
#include "monetisation/facade/tracking/analytics_tracker.h"

#include "engine/core/debug.h"
#include "engine/core/screen.h"
#include "engine/net/http.h"
#include "monetisation/facade/common/parameters.h"
#include "platform/java/activity.h"
#include "sdk_core/firebase/services/i_firebase_service.h"
#include "sdk_core/runtime/container/core.h"

namespace Tenvora::Brevio {

using namespace engine;
using Halvex::Core;
using Halvex::Firebase::IFirebaseService;

namespace {

constexpr float kTabletInches = 7;

std::string NameOf(AdType adType) {
  // Indexed by the number of the AdType, so the order must follow the enum's.
  constexpr const char* kNames[] = {"interstitial", "rewarded", "banner"};
  return kNames[static_cast<int>(adType)];
}

void LogEvent(const std::string& name, const platform::EventParameters& parameters) {
  if (const auto analytics = Core::GetService<IFirebaseService>()) {
    analytics->LogEvent(name, parameters);
  }
}

void LogPlacementEvent(const std::string& name, AdType adType, const std::string& placement) {
  LogEvent(name, {{"ad_type", NameOf(adType)}, {"ad_location", placement}});
}

// The placement is taken by value because the routine outlives the call, and a reference could
// dangle by the time the probe is answered.
Routine ReportFailureIfOnline(AdType adType, std::string placement) {
  co_await EndOfFrame();
  const auto probe = Http::Send(HttpRequest::Get(Parameters::Required("connectivity_probe_url")));
  const HttpResponse answer = co_await probe;
  if (answer.IsSuccess()) {
    LogPlacementEvent("ad_fail", adType, placement);
  } else {
    Debug::LogWarning("No internet connection");
  }
}

bool IsTablet() {
  using platform::JavaObject;
  try {
    const JavaObject metrics = platform::JavaClass("android.util.DisplayMetrics").New();
    platform::CurrentActivity()
        .Call<JavaObject>("getWindowManager")
        .Call<JavaObject>("getDefaultDisplay")
        .Call("getMetrics", metrics);
    const Vec2 dotsPerInch{metrics.Get<float>("xdpi"), metrics.Get<float>("ydpi")};
    // The diagonal in inches: 1200 x 1920 pixels at 320 per inch make 3.75 by 6, about 7.07, a
    // tablet; 1080 x 2400 at 400 make 2.7 by 6, about 6.58, which is none.
    return glm::length(Screen::Size() / dotsPerInch) >= kTabletInches;
  } catch (const platform::JavaError&) {
    // A device that can't be measured counts as no tablet.
    return false;
  }
}

}  // namespace

void AnalyticsTracker::TrackDisplay(AdType adType, const std::string& placement) {
  if (adType == AdType::banner) return;
  LogPlacementEvent("ad", adType, placement);
  // A rewarded ad is logged under both names, "ad" and "ad_video".
  if (adType == AdType::rewarded) LogEvent("ad_video", {{"ad_location", placement}});
}

void AnalyticsTracker::TrackFill(AdType adType) {
  if (adType != AdType::banner) LogEvent("ad_fill", {{"ad_type", NameOf(adType)}});
}

void AnalyticsTracker::TrackAdFail(AdType adType, const std::string& placement) {
  if (adType != AdType::banner) StartRoutine(ReportFailureIfOnline(adType, placement));
}

void AnalyticsTracker::TrackNoTablet() {
  const auto analytics = Core::GetService<IFirebaseService>();
  if (analytics && !IsTablet()) analytics->LogEventOnce("no_tablet");
}

}  // namespace Tenvora::Brevio
