/*
 * Pins down a decimal number kept as a mantissa `Value` and a power of ten `Exp`, from
 * construction through arithmetic, comparison, conversion, text and saving. The same amount can be
 * held in several forms, so IsPair and Equals look at the stored pair while CompareTo and == look
 * at the amount. The tests share no state beyond that matcher.
 */
#include "game_services/currency/idle_currency.h"

#include <gmock/gmock.h>

#include "game_services/currency/serializable_decimal.h"

namespace game {
namespace {

MATCHER_P2(IsPair, value, exp, "") {
  *result_listener << "(" << arg.Value << ", " << arg.Exp << ")";
  // The tolerance scales with the expected mantissa, so for an expected 0 the mantissa must be
  // exactly 0. The exponent gets no tolerance: 0.1 with 4 does not match 1 with 3.
  return std::abs(arg.Value - value) <= 1e-14 * std::abs(value) && arg.Exp == exp;
}

TEST(IdleCurrency, ConversionsOnlyEverDivideDown) {
  // 250 is divided by ten three times, giving 0.25 with exponent 3. The value 1 stays as it is,
  // yet 10000 goes on down to 0.1 with 5. Fractions and negative numbers are stored unscaled, with
  // exponent 0.
  EXPECT_THAT(IdleCurrency(250), IsPair(0.25, 3));
  EXPECT_THAT(IdleCurrency(10000u), IsPair(0.1, 5));
  EXPECT_THAT(IdleCurrency('A'), IsPair(0.65, 2));
  EXPECT_THAT(IdleCurrency(-50), IsPair(-50, 0));
  EXPECT_THAT(IdleCurrency(0.03), IsPair(0.03, 0));
  EXPECT_THAT(IdleCurrency(true), IsPair(1, 0));
  EXPECT_THROW(IdleCurrency{HUGE_VAL}, std::overflow_error);
}

TEST(IdleCurrency, ArithmeticIsNormalisedAndNeverNegative) {
  const IdleCurrency fifty = 50;
  EXPECT_THAT(fifty + 250, IsPair(0.3, 3));
  EXPECT_THAT(fifty - 45.0f, IsPair(0.5, 1));
  // 30 - 50 would be -20, and a result below zero becomes the pair (0, 0).
  EXPECT_THAT(30 - fifty, IsPair(0, 0));
  EXPECT_THAT(1 - IdleCurrency(0.5, 30), IsPair(0, 0));
  EXPECT_THAT(fifty * 4, IsPair(0.2, 3));
  EXPECT_THAT(fifty * -4, IsPair(0, 0));
  // Arithmetic also scales upwards, unlike conversion: 0.05 becomes 0.5 with exponent -1.
  EXPECT_THAT(fifty / 1000, IsPair(0.5, -1));
  EXPECT_THROW(fifty / 0, std::domain_error);

  // Adding 1 to 5e19 changes the mantissa by 1e-20, too little for a double near 0.5. Adding 9 to
  // 1e16 changes it by 9e-17, which near 0.1 still registers.
  EXPECT_EQ((IdleCurrency(0.5, 20) + 1).Value, 0.5);
  EXPECT_GT((IdleCurrency(0.1, 17) + 9).Value, 0.1);
  // A 64-bit term passes through single precision.
  EXPECT_TRUE((IdleCurrency() + std::int64_t{16'777'217}).Equals(IdleCurrency(16'777'216)));
}

TEST(IdleCurrency, ComparesAmountsWhateverTheirForm) {
  // The entries must stay strictly rising, because the expected sign is worked out from the
  // indices alone. The last one, 2e399, is beyond the range of a double.
  const IdleCurrency rising[] = {{-5, 0}, 0, {0.5, 1}, 999, 1000, 1001, {0.1, 7}, {0.2, 400}};
  for (int a = 0; a < std::ssize(rising); ++a) {
    for (int b = 0; b < std::ssize(rising); ++b) {
      EXPECT_EQ(rising[a].CompareTo(rising[b]), (a > b) - (a < b)) << a << " with " << b;
    }
  }
  // Both sides amount to 1000, so == holds, while Equals fails on the differing pairs.
  EXPECT_TRUE(IdleCurrency(0.1, 4) == IdleCurrency(1, 3));
  EXPECT_FALSE(IdleCurrency(0.1, 4).Equals(IdleCurrency(1, 3)));
  EXPECT_TRUE(IdleCurrency(0, 2'000'000'000) == 0);
  EXPECT_EQ(IdleCurrency::Compare(7, std::any(std::uint8_t{8})), -1);
  EXPECT_THROW(IdleCurrency::Compare(7, std::any("7")), std::invalid_argument);
}

TEST(IdleCurrency, ConvertsBackOnlyWithinRange) {
  EXPECT_EQ(static_cast<int>(IdleCurrency(25.9)), 25);
  EXPECT_EQ(static_cast<std::uint8_t>(IdleCurrency(250)), 250);
  EXPECT_THROW((void)static_cast<std::uint8_t>(IdleCurrency(300)), std::overflow_error);
  EXPECT_THROW((void)static_cast<unsigned>(IdleCurrency(-1)), std::overflow_error);
  // 2^63 is one above INT64_MAX and is expected to give INT64_MAX instead of throwing.
  EXPECT_EQ(static_cast<std::int64_t>(IdleCurrency(0x1p63, 0)), INT64_MAX);
  EXPECT_THROW((void)static_cast<float>(IdleCurrency(0.1, 38)), std::overflow_error);
  EXPECT_THROW((void)static_cast<double>(IdleCurrency(0.1, 308)), std::overflow_error);
  // The same amount that the cast to double refuses is capped here.
  EXPECT_EQ(IdleCurrency(0.1, 308).RealValue(), std::numeric_limits<double>::max());
}

TEST(IdleCurrency, Texts) {
  // Letter suffixes follow T and advance one step per three powers of ten. For 1e240, (240 - 15) /
  // 3 = 75 = 2 * 26 + 23, which gives "cx". The long names end at 1e240 and the letters at "fz";
  // beyond those the exponent form takes over.
  const struct {
    IdleCurrency amount;
    const char* shortText;
    const char* longText;
    const char* exponentText;
  } cases[] = {
      {0, "0", "0", "0"},
      {-5, "0", "0", "0"},
      {999, "999", "999", "999"},
      {IdleCurrency(999) + 1, "1K", "1 Thousand", "1+e3"},
      {1005, "1.01K", "1.01 Thousand", "1.01+e3"},
      {12300, "12.3K", "12.3 Thousand", "12.3+e3"},
      {1'500'000, "1.5M", "1.5 Million", "1.5+e6"},
      {{0.2, 15}, "200T", "200 Trillion", "200+e12"},
      {{1, 15}, "1aa", "1 Quadrillion", "1+e15"},
      {{1, 90}, "1az", "1 Novemvigintillion", "1+e90"},
      {{1, 93}, "1ba", "1 Trigintillion", "1+e93"},
      {{1, 240}, "1cx", "1 Novemseptuagintillion", "1+e240"},
      {{1, 243}, "1cy", "1+e243", "1+e243"},
      {{1, 482}, "100fz", "100+e480", "100+e480"},
      {{1.5, 483}, "1.5+e483", "1.5+e483", "1.5+e483"},
  };
  for (const auto& [amount, shortText, longText, exponentText] : cases) {
    EXPECT_EQ(IdleCurrency(amount).ToShortString("#.##"), shortText);
    EXPECT_EQ(IdleCurrency(amount).ToLongString(), longText);
    EXPECT_EQ(IdleCurrency(amount).ToExponentForm(), exponentText);
  }
  EXPECT_EQ(IdleCurrency(1500).ToShortString("00.00"), "01.50K");
  EXPECT_EQ(IdleCurrency(1500).ToShortString("0"), "2K");
}

TEST(IdleCurrency, SavedTextsReadBackExactly) {
  // A third has no finite decimal form, so this fails if the saved text carries too few digits to
  // restore the same mantissa.
  const IdleCurrency third = IdleCurrency(1000) / 3;
  IdleCurrency read;
  read.SetValueFromString(third.GetStringForSave());
  EXPECT_TRUE(read.Equals(third));
  read.SetValueFromString("0.25");
  EXPECT_THAT(read, IsPair(0.25, 0));
  EXPECT_THROW(read.SetValueFromString("0.5,x"), std::invalid_argument);

  // Near this size a 64-bit double moves in steps of 2, so the half would be lost on a detour
  // through one.
  SerializableDecimal written{.value = 12345678901234567.5L};
  written.OnBeforeSerialize();
  SerializableDecimal loaded{.data = written.data};
  loaded.OnAfterDeserialize();
  EXPECT_EQ(loaded.value, written.value);
  // A number followed by other text counts as unreadable as a whole: the earlier value is replaced
  // by 0 and nothing is thrown.
  loaded.data = "12 coins";
  loaded.OnAfterDeserialize();
  EXPECT_EQ(loaded.value, 0);
}

}  // namespace
}  // namespace game
