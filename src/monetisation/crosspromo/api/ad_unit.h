/*
 * Lists the kinds of ad and gives each its text through Describe, whose unnamed argument only
 * selects the overload by type.
 */
#pragma once

#include "sdk_core/runtime/base/enum_description.h"

namespace Halvex::CrossPromo {

enum class AdUnit { EmbeddedSquare, Banner, Interstitial, Rewarded };

inline EnumDescription Describe(AdUnit) {
  return {{{AdUnit::EmbeddedSquare, "EmbeddedSquare"},
           {AdUnit::Banner, "Banner"},
           {AdUnit::Interstitial, "Interstitial"},
           {AdUnit::Rewarded, "Rewarded"}}};
}

}  // namespace Halvex::CrossPromo
