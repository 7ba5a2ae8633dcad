#pragma once

namespace Halvex::CrossPromo {

enum class AdUnit { EmbeddedSquare, Banner, Interstitial, Rewarded };

}  // namespace Halvex::CrossPromo
