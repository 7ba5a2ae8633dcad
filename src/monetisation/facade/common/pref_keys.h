/*
 * Holds the names under which the ad layer's state is stored between runs. Changing a string would
 * cut installed copies off from what they have already saved, so keep even the uneven letter case.
 */
#pragma once

#include <string_view>

/// What the ad layer keeps in the preference store.
namespace Tenvora::Brevio::PrefKeys {

inline constexpr std::string_view kFirstSession = "BVSDK_FIRST_SESSION";
inline constexpr std::string_view kNoAds = "BVSDK_NO_ADS";
inline constexpr std::string_view kAdSource = "BVSDK_ad_source";
inline constexpr std::string_view kLifetimeRevenue = "BV_LIFETIME_REVENUE";
inline constexpr std::string_view kPendingImpressions = "MP_IMP_LIST";
inline constexpr std::string_view kShowedVideos = "bvsdk_showed_video";
inline constexpr std::string_view kCanceledVideos = "bvsdk_canceled_video";

}  // namespace Tenvora::Brevio::PrefKeys
