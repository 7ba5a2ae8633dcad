#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Halvex {

/// A length of time, in ticks of 100 ns.
using TimeSpan = std::chrono::duration<int64_t, std::ratio<1, 10'000'000>>;
/// A moment in UTC.
using DateTime = std::chrono::sys_time<TimeSpan>;

/// The stored forms of scalars. None depends on the locale.
namespace ScalarText {

std::string Write(bool value);
std::string Write(long long value);
std::string Write(unsigned long long value);
std::string Write(float value);
std::string Write(double value);
/// "2031-04-05T06:07:08"
std::string Write(DateTime value);
/// "[-][days.]hh:mm:ss[.fffffff]"
std::string Write(TimeSpan value);

/// Each allows white space around the value, and answers whether the text held one.
bool Read(std::string_view text, bool& value);
bool Read(std::string_view text, long long& value);
bool Read(std::string_view text, unsigned long long& value);
bool Read(std::string_view text, float& value);
bool Read(std::string_view text, double& value);
bool Read(std::string_view text, DateTime& value);
bool Read(std::string_view text, TimeSpan& value);
/// A text of one character, or else a character's decimal code.
bool Read(std::string_view text, char16_t& value);

}  // namespace ScalarText
}  // namespace Halvex
