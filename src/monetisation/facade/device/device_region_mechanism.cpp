/*
 * Finds the device's country and shortens its code from three letters to two.
 * GetDeviceLocalization asks a Java helper for the code, and ConvertISO3ToISO2 looks it up in a
 * fixed table. The component keeps no state, so each query crosses into Java again, while the
 * conversion is static and needs no device.
 */
#include "monetisation/facade/device/device_region_mechanism.h"

#include <algorithm>

#include "platform/java/java.h"
#include "sdk_core/runtime/base/text.h"

namespace Tenvora::Brevio {
namespace {

// One row: the code that is matched and the code that is returned. The short form can't be had by
// cutting the long one: "AUS" is "AU" but "AUT" is "AT", and "CHN" is "CN" but "CHE" is "CH".
struct Country {
  std::string_view iso3;
  std::string_view iso2;
};

// "SCG" and "TAJ" are not current ISO 3166-1 codes, but devices report them.
constexpr Country kCountries[] = {
    {"AFG", "AF"}, {"ALB", "AL"}, {"ARE", "AE"}, {"ARG", "AR"}, {"ARM", "AM"}, {"AUS", "AU"},
    {"AUT", "AT"}, {"AZE", "AZ"}, {"BEL", "BE"}, {"BGD", "BD"}, {"BGR", "BG"}, {"BHR", "BH"},
    {"BIH", "BA"}, {"BLR", "BY"}, {"BLZ", "BZ"}, {"BOL", "BO"}, {"BRA", "BR"}, {"BRN", "BN"},
    {"CAN", "CA"}, {"CHE", "CH"}, {"CHL", "CL"}, {"CHN", "CN"}, {"COL", "CO"}, {"CRI", "CR"},
    {"CZE", "CZ"}, {"DEU", "DE"}, {"DNK", "DK"}, {"DOM", "DO"}, {"DZA", "DZ"}, {"ECU", "EC"},
    {"EGY", "EG"}, {"ESP", "ES"}, {"EST", "EE"}, {"ETH", "ET"}, {"FIN", "FI"}, {"FRA", "FR"},
    {"FRO", "FO"}, {"GBR", "GB"}, {"GEO", "GE"}, {"GRC", "GR"}, {"GRL", "GL"}, {"GTM", "GT"},
    {"HKG", "HK"}, {"HND", "HN"}, {"HRV", "HR"}, {"HUN", "HU"}, {"IDN", "ID"}, {"IND", "IN"},
    {"IRL", "IE"}, {"IRN", "IR"}, {"IRQ", "IQ"}, {"ISL", "IS"}, {"ISR", "IL"}, {"ITA", "IT"},
    {"JAM", "JM"}, {"JOR", "JO"}, {"JPN", "JP"}, {"KAZ", "KZ"}, {"KEN", "KE"}, {"KGZ", "KG"},
    {"KHM", "KH"}, {"KOR", "KR"}, {"KWT", "KW"}, {"LAO", "LA"}, {"LBN", "LB"}, {"LBY", "LY"},
    {"LIE", "LI"}, {"LKA", "LK"}, {"LTU", "LT"}, {"LUX", "LU"}, {"LVA", "LV"}, {"MAC", "MO"},
    {"MAR", "MA"}, {"MCO", "MC"}, {"MDV", "MV"}, {"MEX", "MX"}, {"MKD", "MK"}, {"MLT", "MT"},
    {"MNE", "ME"}, {"MNG", "MN"}, {"MYS", "MY"}, {"NGA", "NG"}, {"NIC", "NI"}, {"NLD", "NL"},
    {"NOR", "NO"}, {"NPL", "NP"}, {"NZL", "NZ"}, {"OMN", "OM"}, {"PAK", "PK"}, {"PAN", "PA"},
    {"PER", "PE"}, {"PHL", "PH"}, {"POL", "PL"}, {"PRI", "PR"}, {"PRT", "PT"}, {"PRY", "PY"},
    {"QAT", "QA"}, {"ROU", "RO"}, {"RUS", "RU"}, {"RWA", "RW"}, {"SAU", "SA"}, {"SCG", "CS"},
    {"SEN", "SN"}, {"SGP", "SG"}, {"SLV", "SV"}, {"SRB", "RS"}, {"SVK", "SK"}, {"SVN", "SI"},
    {"SWE", "SE"}, {"SYR", "SY"}, {"TAJ", "TJ"}, {"THA", "TH"}, {"TKM", "TM"}, {"TTO", "TT"},
    {"TUN", "TN"}, {"TUR", "TR"}, {"TWN", "TW"}, {"UKR", "UA"}, {"URY", "UY"}, {"USA", "US"},
    {"UZB", "UZ"}, {"VEN", "VE"}, {"VNM", "VN"}, {"YEM", "YE"}, {"ZAF", "ZA"}, {"ZWE", "ZW"},
};

}  // namespace

std::string DeviceRegionMechanism::GetDeviceLocalization() const {
  const auto utils = platform::JavaClass("com.qel.corvanandroidnative.Utils")
                         .CallStatic<platform::JavaObject>("instance");
  // An empty answer from the helper matches no row and so comes out as "", just like a country
  // that the table lacks.
  return ConvertISO3ToISO2(utils.Call<std::string>("getISOCountry"));
}

std::string DeviceRegionMechanism::ConvertISO3ToISO2(std::string_view code) {
  // A linear scan, so a new row may go anywhere. "deu" matches the row {"DEU", "DE"} and gives
  // "DE", but a code that already has two letters, such as "DE", matches nothing and gives "".
  const Country* found = std::ranges::find_if(kCountries, [code](const Country& country) {
    return Halvex::EqualsIgnoringCase(country.iso3, code);
  });
  // The search yields a pointer into the table, and the end pointer when nothing matched, so this
  // test must come before the row is read.
  return found == std::end(kCountries) ? "" : std::string(found->iso2);
}

}  // namespace Tenvora::Brevio
