#include "sdk_core/runtime/fields/scalar_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include <fmt/format.h>
#include <unicode/unistr.h>

#include "sdk_core/runtime/base/text.h"

namespace Halvex::ScalarText {
namespace {

using namespace std::chrono;

constexpr size_t kFractionDigits = 7;
// Small enough that a span of so many days, and one more, still fits in ticks.
constexpr unsigned kMostDays = 10'675'198;

template <class Number>
bool ReadNumber(std::string_view text, Number& value) {
  text = Trim(text);
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc() && end == text.data() + text.size();
}

template <class Real>
bool ReadReal(std::string_view text, Real& value) {
  std::string digits(text);
  std::erase(digits, ',');  // Thousands separators.
  return ReadNumber(digits, value);
}

template <class Real>
std::string WriteReal(Real value) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
  return fmt::to_string(value);
}

// "hh:mm[:ss[.fffffff]]"
bool ReadTimeOfDay(std::string_view text, TimeSpan& value) {
  const size_t point = std::min(text.find('.'), text.size());
  std::string fraction(text.substr(std::min(point + 1, text.size())));
  fraction.resize(kFractionDigits, '0');
  const auto parts = Split(text.substr(0, point), ':');
  unsigned hour = 0, minute = 0, second = 0, ticks = 0;
  if (parts.size() < 2 || parts.size() > 3 || !ReadNumber(parts[0], hour) ||
      !ReadNumber(parts[1], minute) || (parts.size() == 3 && !ReadNumber(parts[2], second)) ||
      !ReadNumber(fraction, ticks) || hour > 23 || minute > 59 || second > 59) {
    return false;
  }
  value = hours(hour) + minutes(minute) + seconds(second) + TimeSpan(ticks);
  return true;
}

// Takes a closing "Z", "+hh:mm" or "-hh:mm" off a time of day.
bool TakeUtcOffset(std::string_view& time, TimeSpan& offset) {
  const size_t sign = time.find_first_of("Z+-");
  if (sign == time.npos) return true;
  const std::string_view zone = time.substr(sign);
  time = time.substr(0, sign);
  if (zone == "Z") return true;
  if (zone[0] == 'Z' || !ReadTimeOfDay(zone.substr(1), offset)) return false;
  if (zone[0] == '-') offset = -offset;
  return true;
}

}  // namespace

std::string Write(bool value) { return value ? "true" : "false"; }
std::string Write(long long value) { return std::to_string(value); }
std::string Write(unsigned long long value) { return std::to_string(value); }
std::string Write(float value) { return WriteReal(value); }
std::string Write(double value) { return WriteReal(value); }

std::string Write(DateTime value) {
  const sys_days midnight = floor<days>(value);
  const year_month_day date(midnight);
  return fmt::format("{:04}-{:02}-{:02}T{}", int(date.year()), unsigned(date.month()),
                     unsigned(date.day()), Write(TimeSpan(floor<seconds>(value - midnight))));
}

std::string Write(TimeSpan value) {
  const auto wholeDays = duration_cast<days>(value);
  const hh_mm_ss time(abs(value - wholeDays));
  std::string text = value < TimeSpan::zero() ? "-" : "";
  if (wholeDays != days::zero()) text += fmt::format("{}.", abs(wholeDays).count());
  text += fmt::format("{:02}:{:02}:{:02}", time.hours().count(), time.minutes().count(),
                      time.seconds().count());
  if (time.subseconds().count() != 0) text += fmt::format(".{:07}", time.subseconds().count());
  return text;
}

bool Read(std::string_view text, bool& value) {
  value = EqualsIgnoringCase(Trim(text), "true");
  return value || EqualsIgnoringCase(Trim(text), "false");
}

bool Read(std::string_view text, long long& value) { return ReadNumber(text, value); }
bool Read(std::string_view text, unsigned long long& value) { return ReadNumber(text, value); }
bool Read(std::string_view text, float& value) { return ReadReal(text, value); }
bool Read(std::string_view text, double& value) { return ReadReal(text, value); }

bool Read(std::string_view text, DateTime& value) {
  text = Trim(text);
  const size_t dateEnd = text.find_first_of("T ");
  const auto parts = Split(text.substr(0, dateEnd), '-');
  uint16_t y = 0;
  uint8_t m = 0, d = 0;
  if (parts.size() != 3 || !ReadNumber(parts[0], y) || !ReadNumber(parts[1], m) ||
      !ReadNumber(parts[2], d) || y > 9999 || !(year(y) / month(m) / day(d)).ok()) {
    return false;
  }
  TimeSpan timeOfDay{}, offset{};
  if (dateEnd != text.npos) {
    std::string_view time = text.substr(dateEnd + 1);
    if (!TakeUtcOffset(time, offset) || !ReadTimeOfDay(time, timeOfDay)) return false;
  }
  value = sys_days(year(y) / month(m) / day(d)) + timeOfDay - offset;
  return true;
}

bool Read(std::string_view text, TimeSpan& value) {
  text = Trim(text);
  const bool negative = text.starts_with('-');
  if (negative) text.remove_prefix(1);
  const size_t separator = text.find_first_of(".:");
  const bool hasDays = separator == text.npos || text[separator] == '.';
  unsigned dayCount = 0;
  if (hasDays && (!ReadNumber(text.substr(0, separator), dayCount) || dayCount > kMostDays)) {
    return false;
  }
  TimeSpan time{};
  if (separator != text.npos && !ReadTimeOfDay(text.substr(hasDays ? separator + 1 : 0), time)) {
    return false;
  }
  value = (days(dayCount) + time) * (negative ? -1 : 1);
  return true;
}

bool Read(std::string_view text, char16_t& value) {
  const auto units = icu::UnicodeString::fromUTF8(text);
  uint16_t code = units.charAt(0);
  if (units.length() != 1 && !ReadNumber(text, code)) return false;
  value = code;
  return true;
}

}  // namespace Halvex::ScalarText
