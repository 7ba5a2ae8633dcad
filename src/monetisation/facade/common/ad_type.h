/*
 * Names the ad formats that the ad layer tells apart.
 */
#pragma once

namespace Tenvora::Brevio {

enum class AdType { interstitial, rewarded, banner };

}  // namespace Tenvora::Brevio
