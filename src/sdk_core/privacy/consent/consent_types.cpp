/*
 * Gives the consent enums their text names and splits a consent mask into its single types.
 */
#include "sdk_core/privacy/consent/consent_types.h"

namespace Halvex::Privacy {

EnumDescription Describe(ConsentType) {
  using enum ConsentType;
  return {.members = {{None, "None"},
                      {PrivacyPolicy, "PrivacyPolicy"},
                      {Analytics, "Analytics"},
                      {Profiling, "Profiling"},
                      {AdvertisingIdentifier, "AdvertisingIdentifier"},
                      {Over16YearsOld, "Over16YearsOld"},
                      {All, "All"}},
          .flags = true};
}

EnumDescription Describe(ConsentStatus) {
  using enum ConsentStatus;
  return {.members = {{Unknown, "Unknown"}, {Granted, "Granted"}, {Denied, "Denied"}}};
}

std::vector<ConsentType> SingleTypesIn(ConsentType mask) {
  std::vector<ConsentType> types;
  // Tries 1, 2, 4, 8 and 16, and stops at 32, which exceeds All. A mask of 10 gives Analytics and
  // AdvertisingIdentifier. A new type must be added to All to be found here.
  for (int bit = 1; bit < static_cast<int>(ConsentType::All); bit <<= 1) {
    const auto type = static_cast<ConsentType>(bit);
    if (Meets(mask, type)) types.push_back(type);
  }
  return types;
}

}  // namespace Halvex::Privacy
