#pragma once

#include <any>
#include <compare>
#include <concepts>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

namespace game {

/// An amount of `Value` x 10^`Exp`, so that a balance can outgrow every integer type.
///
/// Arithmetic gives the normal form: (0, 0) for anything that is not positive, else a mantissa in
/// [0.1, 1). The texts first put the amount itself into the display form of Format.
class IdleCurrency {
 public:
  double Value = 0;
  int Exp = 0;

  IdleCurrency() = default;
  /// Keeps both numbers as given.
  IdleCurrency(double value, int exp) : Value(value), Exp(exp) {}
  IdleCurrency(std::same_as<bool> auto flag) : Value(flag ? 1 : 0) {}
  template <std::integral T>
    requires(!std::same_as<T, bool>)
  IdleCurrency(T number) {
    ConvertFromDouble(static_cast<double>(number));
  }
  explicit IdleCurrency(std::floating_point auto number) {
    ConvertFromDouble(static_cast<double>(number));
  }
  /// Divides a number of 1 or more down to below 1. Throws std::overflow_error for infinity.
  void ConvertFromDouble(double number);

  static IdleCurrency Add(IdleCurrency a, IdleCurrency b);
  static IdleCurrency Subtract(IdleCurrency a, IdleCurrency b) { return Add(a, -b); }
  static IdleCurrency Multiply(IdleCurrency a, IdleCurrency b);
  /// Throws std::domain_error when `b` is zero.
  static IdleCurrency Divide(IdleCurrency a, IdleCurrency b);
  static IdleCurrency Abs(IdleCurrency a) { return a.Value < 0 ? -a : a; }

  IdleCurrency ToAbs() const { return Abs(*this); }
  IdleCurrency operator+() const { return *this; }
  IdleCurrency operator-() const { return {-Value, Exp}; }
  void Negate() { Value = -Value; }
  int Sign() const { return (Value > 0) - (Value < 0); }
  /// Puts the amount into normal form.
  void Simplify();

  /// -1, 0 or 1, whichever forms the two are in.
  static int Compare(IdleCurrency a, IdleCurrency b);
  /// Throws std::invalid_argument unless the box holds an amount or a number.
  static int Compare(IdleCurrency a, const std::same_as<std::any> auto& boxed) {
    return Compare(a, Unbox(boxed));
  }
  int CompareTo(IdleCurrency other) const { return Compare(*this, other); }
  friend bool operator==(IdleCurrency a, IdleCurrency b) { return Compare(a, b) == 0; }
  friend std::weak_ordering operator<=>(IdleCurrency a, IdleCurrency b) {
    return Compare(a, b) <=> 0;
  }
  /// True only for an amount with the very same two fields.
  bool Equals(const std::any& other) const;
  std::size_t GetHashCode() const;

  /// The amount as a double, or the largest double when it does not fit.
  double RealValue() const;
  float GetFloat() const;
  explicit operator bool() const { return Value != 0; }
  /// These three throw std::overflow_error when the amount does not fit.
  explicit operator double() const;
  explicit operator float() const;
  template <std::integral T>
    requires(!std::same_as<T, bool>)
  explicit operator T() const {
    using Limits = std::numeric_limits<T>;
    return static_cast<T>(RealValueWithin(Limits::min(), Limits::max()));
  }

  /// The display form: a plain number below 1000, else [1, 1000) with a multiple of 3 as exponent.
  static IdleCurrency Format(IdleCurrency amount);
  void Format() { *this = Format(*this); }
  /// "999", "1.23K", "45.6aa". In `format`, 0 is a digit that always shows and # one that may.
  std::string ToShortString(std::string_view format);
  /// The letters that ToShortString appends.
  std::string GetShortStringSuffix(std::string_view format);
  /// "1.23 Thousand".
  std::string ToLongString();
  /// "12.3+e3".
  std::string ToExponentForm();

  /// "0.5,2".
  std::string GetStringForSave() const;
  /// Reads GetStringForSave's text, or a mantissa alone. Throws std::invalid_argument otherwise.
  void SetValueFromString(std::string_view text);

  /// Stores the amount as a preference of the form "0.5-2". One too large to read back is stored
  /// as the largest that does.
  static void SetIdleCurrency(const std::string& key, IdleCurrency value);
  /// The stored pair as it stands, or `fallback` when it is missing, unreadable or absurd.
  static IdleCurrency GetIdleCurrency(const std::string& key, IdleCurrency fallback = {0.0, 0});
  static IdleCurrency GetIdleCurrency(const std::string& key, std::same_as<float> auto fallback) {
    return GetIdleCurrency(key, IdleCurrency(fallback));
  }

 private:
  static IdleCurrency Unbox(const std::any& boxed);
  /// A long double holds the limits of the 64-bit integers exactly.
  long double RealValueWithin(long double min, long double max) const;
};

/// An amount with another amount, a whole number or a float, in either order.
template <class A, class B>
concept CurrencyOperands =
    (std::same_as<A, IdleCurrency> &&
     (std::same_as<B, IdleCurrency> || std::integral<B> || std::same_as<B, float>)) ||
    (std::same_as<B, IdleCurrency> && (std::integral<A> || std::same_as<A, float>));

template <class A, class B>
  requires CurrencyOperands<A, B>
IdleCurrency operator+(A a, B b) {
  if constexpr (std::same_as<B, std::int64_t>) {
    return a + static_cast<float>(b);
  } else {
    return IdleCurrency::Add(IdleCurrency(a), IdleCurrency(b));
  }
}

template <class A, class B>
  requires CurrencyOperands<A, B>
IdleCurrency operator-(A a, B b) {
  return IdleCurrency::Subtract(IdleCurrency(a), IdleCurrency(b));
}

template <class A, class B>
  requires CurrencyOperands<A, B>
IdleCurrency operator*(A a, B b) {
  return IdleCurrency::Multiply(IdleCurrency(a), IdleCurrency(b));
}

template <class A, class B>
  requires CurrencyOperands<A, B>
IdleCurrency operator/(A a, B b) {
  return IdleCurrency::Divide(IdleCurrency(a), IdleCurrency(b));
}

}  // namespace game
