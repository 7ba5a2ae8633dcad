// How an amount is written: for the player, and for the preference store.

#include <cmath>
#include <optional>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/core/parse_number.h"
#include "engine/storage/prefs.h"
#include "game_services/currency/idle_currency.h"

namespace game {
namespace {

// A # place is written only when it is needed: 2.5 comes out as "2.5", 2 as "2" and 0.5 as ".5".
constexpr std::string_view kTwoDecimals = "#.##";

/// Both lists start at a thousand and have one entry for each further factor of a thousand.
constexpr std::string_view kShortNames[] = {"K", "M", "B", "T"};
// Entry i stands for the exponent 3 * (i + 1): "Million" at index 1 is 6, and the last of the 80
// names is 240. A name inserted or dropped in the middle would shift all later ones by a factor of
// a thousand.
constexpr std::string_view kLongNames[] = {"Thousand",
                                           "Million",
                                           "Billion",
                                           "Trillion",
                                           "Quadrillion",
                                           "Quintillion",
                                           "Sextillion",
                                           "Septillion",
                                           "Octillion",
                                           "Nonillion",
                                           "Decillion",
                                           "Undecillion",
                                           "Duodecillion",
                                           "Tredecillion",
                                           "Quattuordecillion",
                                           "Quindecillion",
                                           "Sexdecillion",
                                           "Septendecillion",
                                           "Octodecillion",
                                           "Novemdecillion",
                                           "Vigintillion",
                                           "Unvigintillion",
                                           "Duovigintillion",
                                           "Trevigintillion",
                                           "Quattuorvigintillion",
                                           "Quinvigintillion",
                                           "Sexvigintillion",
                                           "Septenvigintillion",
                                           "Octovigintillion",
                                           "Novemvigintillion",
                                           "Trigintillion",
                                           "Untrigintillion",
                                           "Duotrigintillion",
                                           "Tretrigintillion",
                                           "Quattuortrigintillion",
                                           "Quintrigintillion",
                                           "Sextrigintillion",
                                           "Septentrigintillion",
                                           "Octotrigintillion",
                                           "Novemtrigintillion",
                                           "Quadragintillion",
                                           "Unquadragintillion",
                                           "Duoquadragintillion",
                                           "Trequadragintillion",
                                           "Quattuorquadragintillion",
                                           "Quinquadragintillion",
                                           "Sexquadragintillion",
                                           "Septenquadragintillion",
                                           "Octaquadragintillion",
                                           "Novemquadragintillion",
                                           "Quinragintillion",
                                           "Unquinquagintillion",
                                           "Duoquinquagintillion",
                                           "Trequinquagintillion",
                                           "Quattuorquinquagintillion",
                                           "Quinquinquagintillion",
                                           "Sexquinquagintillion",
                                           "Septenquinquagintillion",
                                           "Octoquinquagintillion",
                                           "Novemquinquagintillion",
                                           "Sexagintillion",
                                           "Unsexagintillion",
                                           "Duosexagintillion",
                                           "Tresexagintillion",
                                           "Quattuorsexagintillion",
                                           "Quinsexagintillion",
                                           "Sexsexagintillion",
                                           "Septsexagintillion",
                                           "Octosexagintillion",
                                           "Novemsexagintillion",
                                           "Septuagintillion",
                                           "Unseptuagintillion",
                                           "Duoseptuagintillion",
                                           "Treseptuagintillion",
                                           "Quattuorseptuagintillion",
                                           "Quinseptuagintillion",
                                           "Sexseptuagintillion",
                                           "Septseptuagintillion",
                                           "Octoseptuagintillion",
                                           "Novemseptuagintillion"};

/// After the short names come "aa" to "fz".
constexpr int kLetters = 26;
// The first letter runs from a to f and the second from a to z: 156 suffixes, for the exponents 15
// to 480.
constexpr int kLetterPairs = 6 * kLetters;

/// No play reaches this. A stored exponent beyond it comes from a damaged store.
constexpr int kLargestStoredExponent = 9999;

/// The place of a display form in the lists of names: -1 below a thousand.
int NameIndex(IdleCurrency shown) { return shown.Exp / 3 - 1; }

// Under "#.##" FormatNumber leaves no digit at all of an exact zero, so callers ask here and write
// "0" themselves. The comparison is signed: with exponent 0, a negative value counts as zero too.
bool ShowsAsZero(IdleCurrency shown) { return shown.Exp == 0 && shown.Value < 0.001; }

std::string ExponentSuffix(IdleCurrency shown) {
  return NameIndex(shown) < 0 ? "" : fmt::format("+e{}", shown.Exp);
}

std::string FormatNumber(double number, std::string_view pattern) {
  const std::string_view wholePattern = pattern.substr(0, pattern.find('.'));
  // Without a point in the pattern, the start would lie one past its end and substr would throw.
  // The min keeps it at the end, which gives no decimals.
  const std::string_view decimalPattern =
      pattern.substr(std::min(pattern.size(), wholePattern.size() + 1));
  const std::size_t decimals = decimalPattern.size();

  // A half rounds up, also when the nearest double lies just below it, as that of 1.005 does.
  constexpr double kNudge = 1 + 1e-14;
  // 1.005 * 100 comes out just under 100.5. The nudge lifts it just over, so it rounds to 101 and
  // is written "1.01".
  const double units = std::round(std::abs(number) * std::pow(10.0, decimals) * kNudge);
  const std::size_t width = decimals + std::ranges::count(wholePattern, '0');
  // Zero brings no digit of its own, so the pattern decides. Under "0.00" the width is 3 and zero
  // becomes "000", then "0.00". Under "#.##" the width is 2 and both zeros are trimmed again.
  std::string whole = fmt::format("{:0>{}}", units == 0 ? "" : fmt::format("{:.0f}", units), width);
  // The padding guarantees at least `decimals` characters, so the subtraction cannot wrap around.
  // The fraction has to be copied before the resize cuts it off.
  std::string fraction = whole.substr(whole.size() - decimals);
  whole.resize(whole.size() - decimals);

  while (fraction.ends_with('0') && decimalPattern[fraction.size() - 1] != '0') fraction.pop_back();
  return (number < 0 ? "-" : "") + whole + (fraction.empty() ? "" : "." + fraction);
}

std::optional<IdleCurrency> ParsePair(std::string_view mantissa, std::string_view exponent) {
  const auto value = engine::ParseNumber<double>(mantissa);
  const auto exp = engine::ParseNumber<int>(exponent);
  // A mantissa that parses as infinity or not-a-number is refused as well, so both readers below
  // treat it like unreadable text.
  if (!value || !exp || !std::isfinite(*value)) return std::nullopt;
  return IdleCurrency(*value, *exp);
}

}  // namespace

std::string IdleCurrency::ToShortString(std::string_view format) {
  // This has to come first: it runs Format() on this object, and the next line reads the Value and
  // Exp that result.
  const std::string suffix = GetShortStringSuffix(format);
  return ShowsAsZero(*this) ? "0" : FormatNumber(Value, format) + suffix;
}

std::string IdleCurrency::GetShortStringSuffix(std::string_view /*format*/) {
  Format();
  const int index = NameIndex(*this);
  if (index < 0) return "";
  if (index < std::ssize(kShortNames)) return std::string(kShortNames[index]);
  // Exponent 15 gives index 4 and pair 0, "aa". Exponent 93 gives index 30 and pair 26, "ba". From
  // exponent 483, pair 156, the letters have run out and the exponent itself is written.
  const auto pair = index - std::ssize(kShortNames);
  if (pair >= kLetterPairs) return ExponentSuffix(*this);
  return {static_cast<char>('a' + pair / kLetters), static_cast<char>('a' + pair % kLetters)};
}

std::string IdleCurrency::ToLongString() {
  const int index = NameIndex(Format(*this));
  // Amounts below a thousand, zero among them, and those from exponent 243 on have no name here.
  // ToExponentForm does its own formatting and zero check, and adds no suffix below a thousand.
  if (index < 0 || index >= std::ssize(kLongNames)) return ToExponentForm();
  Format();
  return fmt::format("{} {}", FormatNumber(Value, kTwoDecimals), kLongNames[index]);
}

std::string IdleCurrency::ToExponentForm() {
  Format();
  return ShowsAsZero(*this) ? "0" : FormatNumber(Value, kTwoDecimals) + ExponentSuffix(*this);
}

// fmt writes the shortest digits that read back as the same number, so no precision is lost.
// SetValueFromString reads this form.
std::string IdleCurrency::GetStringForSave() const { return fmt::format("{},{}", Value, Exp); }

// Text without a comma is a plain number with exponent 0, so "250" reads as 250. The amount is
// assigned only after parsing has succeeded, so it is unchanged when this throws.
void IdleCurrency::SetValueFromString(std::string_view text) {
  const std::size_t comma = text.find(',');
  const auto amount =
      ParsePair(text.substr(0, comma), comma == text.npos ? "0" : text.substr(comma + 1));
  if (!amount) throw std::invalid_argument(fmt::format("\"{}\" is not an amount", text));
  *this = *amount;
}

void IdleCurrency::SetIdleCurrency(const std::string& key, IdleCurrency value) {
  // Sums near the limit carry past it: they stay just below it, where they still read back.
  if (value.Exp > kLargestStoredExponent) value.Simplify();
  // Asked again because Simplify may have changed the exponent. What is still too large loses its
  // own digits and is stored as the cap. `value` is a copy, so the caller's amount stays as it
  // was.
  if (value.Exp > kLargestStoredExponent)
    value = {std::nextafter(1.0, 0.0), kLargestStoredExponent};
  // The store uses a hyphen where GetStringForSave uses a comma. GetIdleCurrency depends on the
  // hyphen, so the two forms cannot be swapped.
  engine::Prefs::SetString(key, fmt::format("{}-{}", value.Value, value.Exp));
}

IdleCurrency IdleCurrency::GetIdleCurrency(const std::string& key, IdleCurrency fallback) {
  const auto read = [](std::string_view text) -> std::optional<IdleCurrency> {
    const std::size_t hyphen = text.find('-');
    if (hyphen == text.npos) return std::nullopt;
    const auto stored = ParsePair(text.substr(0, hyphen), text.substr(hyphen + 1));
    // The limits are checked on the finished amount: "1.5-6" is accepted, while an exponent of -3
    // or 10000 is refused.
    if (!stored || stored->Exp < 0 || stored->Exp > kLargestStoredExponent) return std::nullopt;
    return stored;
  };
  const std::string text = engine::Prefs::GetString(
      key, "", [&](std::string_view stored) { return read(stored).has_value(); });
  // The text that comes back is parsed once more, so an unreadable one ends in `fallback` and not
  // in an exception.
  return read(text).value_or(fallback);
}

}  // namespace game
