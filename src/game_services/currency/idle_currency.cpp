/*
 * Does the arithmetic, comparison and conversion of amounts held as a mantissa and a power of ten.
 * Results of arithmetic pass through Normalised, which floors them at zero and rejects exponents
 * that no int can hold. Comparison goes through Format instead, so that two spellings of one
 * amount meet in the same form.
 */
#include "game_services/currency/idle_currency.h"

#include <cmath>
#include <optional>
#include <stdexcept>
#include <utility>

namespace game {
namespace {

/// A double has about this many digits, so a term that much smaller changes nothing.
constexpr int kSignificantDigits = 16;
constexpr int kLargestDoubleExponent = 307;
constexpr int kLargestFloatExponent = 37;
constexpr int kThousandExponent = 3;

[[noreturn]] void ThrowOverflow() { throw std::overflow_error("The amount is out of range"); }

double Scaled(double value, int exp) { return value * std::pow(10.0, exp); }

/// One step of ten at a time: the stored text then comes out the same on every device.
IdleCurrency Normalised(double value, std::int64_t exp) {
  // Written as a negation so that NaN also becomes zero. This is also why 3 - 5 gives zero and not
  // a debt.
  if (!(value > 0)) return {};
  // Infinity divided by ten stays infinite, so the next loop would never end.
  if (std::isinf(value)) ThrowOverflow();
  // 250 with exponent 0 becomes 0.25 with exponent 3. The exponent is 64 bits wide here, so it can
  // pass the range of int before the check below.
  for (; value >= 1; ++exp) value /= 10;
  for (; value < 0.1; --exp) value *= 10;
  if (!std::in_range<int>(exp)) ThrowOverflow();
  return {value, static_cast<int>(exp)};
}

// The type in the box must match one of the list exactly; nothing is converted on the way out, and
// no match leaves the result empty.
template <class... Types>
std::optional<IdleCurrency> UnboxOneOf(const std::any& boxed) {
  std::optional<IdleCurrency> amount;
  ((boxed.type() == typeid(Types) ? void(amount.emplace(std::any_cast<Types>(boxed))) : void()),
   ...);
  return amount;
}

}  // namespace

// Numbers below 1, negative ones included, are kept as given with exponent 0, so a new amount need
// not be in normal form.
void IdleCurrency::ConvertFromDouble(double number) {
  *this = number >= 1 ? Normalised(number, 0) : IdleCurrency(number, 0);
}

// Shifts the term with the smaller exponent to the larger one: for 250 + 5, 0.5 / 100 + 0.25 gives
// 0.255 with exponent 3.
IdleCurrency IdleCurrency::Add(IdleCurrency a, IdleCurrency b) {
  if (b.Exp > a.Exp) std::swap(a, b);
  const std::int64_t difference = std::int64_t{a.Exp} - b.Exp;
  if (difference > kSignificantDigits) return Normalised(a.Value, a.Exp);
  return Normalised(b.Value / std::pow(10.0, difference) + a.Value, a.Exp);
}

IdleCurrency IdleCurrency::Multiply(IdleCurrency a, IdleCurrency b) {
  return Normalised(a.Value * b.Value, std::int64_t{a.Exp} + b.Exp);
}

IdleCurrency IdleCurrency::Divide(IdleCurrency a, IdleCurrency b) {
  if (b == 0) throw std::domain_error("Attempted to divide by zero");
  return Normalised(a.Value / b.Value, std::int64_t{a.Exp} - b.Exp);
}

void IdleCurrency::Simplify() { *this = Normalised(Value, Exp); }

// Formatting first makes (0.5, 3) and (500, 0) both 500. Between two negative amounts the larger
// exponent means the smaller amount, hence the flipped sign.
int IdleCurrency::Compare(IdleCurrency a, IdleCurrency b) {
  a.Format();
  b.Format();
  if (a.Sign() != b.Sign()) return a.Sign() < b.Sign() ? -1 : 1;
  if (a.Exp != b.Exp) return a.Exp < b.Exp ? -a.Sign() : a.Sign();
  return (a.Value > b.Value) - (a.Value < b.Value);
}

// Stricter than ==: (0.5, 3) and (500, 0) are equal there but not here. GetHashCode follows this
// rule, not that of ==.
bool IdleCurrency::Equals(const std::any& other) const {
  const auto* amount = std::any_cast<IdleCurrency>(&other);
  return amount && amount->Value == Value && amount->Exp == Exp;
}

std::size_t IdleCurrency::GetHashCode() const {
  return std::hash<double>{}(Value) ^ std::hash<int>{}(Exp);
}

double IdleCurrency::RealValue() const {
  return Exp > kLargestDoubleExponent ? std::numeric_limits<double>::max() : Scaled(Value, Exp);
}

float IdleCurrency::GetFloat() const { return static_cast<float>(Scaled(Value, Exp)); }

IdleCurrency::operator double() const {
  // Tested first so that a zero with a huge exponent converts instead of throwing.
  if (Value == 0) return 0;
  if (Exp > kLargestDoubleExponent) ThrowOverflow();
  return RealValue();
}

IdleCurrency::operator float() const {
  if (Value == 0) return 0;
  if (Exp > kLargestFloatExponent) ThrowOverflow();
  return GetFloat();
}

// Moves digits into the mantissa until it reaches 100 or the exponent falls to 3, then rounds the
// exponent down to a multiple of 3. (0.25, 7) becomes (250, 4), then (2500, 3), and the last step
// makes it (2.5, 6).
IdleCurrency IdleCurrency::Format(IdleCurrency amount) {
  auto [value, exp] = amount;
  for (; value < 100 && exp > kThousandExponent; --exp) {
    // Zero and minus infinity never reach 100, and the exponent may be in the billions.
    if (value == 0 || std::isinf(value)) return {value, kThousandExponent};
    value *= 10;
  }
  const bool isBelowThousand = amount.Value < 1 && amount.Exp <= kThousandExponent;
  if (isBelowThousand || exp < kThousandExponent) {
    value = Scaled(value, exp);
    exp = 0;
  } else {
    value = Scaled(value, exp % kThousandExponent);
    exp -= exp % kThousandExponent;
  }
  if (value < 1000) return {value, exp};
  if (exp > std::numeric_limits<int>::max() - kThousandExponent) ThrowOverflow();
  return {value / 1000, exp + kThousandExponent};
}

IdleCurrency IdleCurrency::Unbox(const std::any& boxed) {
  const auto amount = UnboxOneOf<IdleCurrency, bool, char, char16_t, std::int8_t, std::uint8_t,
                                 std::int16_t, std::uint16_t, std::int32_t, std::uint32_t,
                                 std::int64_t, std::uint64_t, float, double, long double>(boxed);
  if (!amount) throw std::invalid_argument("An amount compares only with amounts and numbers");
  return *amount;
}

long double IdleCurrency::RealValueWithin(long double min, long double max) const {
  if (Value == 0) return 0;
  const double real = RealValue();
  // The negation also rejects NaN. As a double, the largest 64-bit integer rounds up to a power of
  // two, so a value just past the limit can pass here; the min below brings it back into range.
  if (!(real >= static_cast<double>(min) && real <= static_cast<double>(max))) ThrowOverflow();
  return std::min<long double>(real, max);
}

}  // namespace game
