#include "game_services/currency/currency_handler.h"

#include <cmath>

#include "engine/ui/graphics/text.h"

namespace game {
namespace {

/// Sums of mantissas drift: eight times 50 comes to just under 400, and would not buy an item of
/// that price. Built from the whole number as a price is, the two compare equal.
IdleCurrency RoundedToWholeCoins(IdleCurrency amount) {
  constexpr double kBeyondSingleCoins = 1e15;
  amount.Simplify();
  const double coins = amount.RealValue();
  return coins < kBeyondSingleCoins ? IdleCurrency(std::round(coins)) : amount;
}

}  // namespace

IdleCurrency CurrencyHandler::Currency() {
  currency = RoundedToWholeCoins(IdleCurrency::GetIdleCurrency(playerPrefs_Currency_string));
  return currency;
}

void CurrencyHandler::SetCurrency(IdleCurrency balance) {
  currency = RoundedToWholeCoins(balance);
  IdleCurrency::SetIdleCurrency(playerPrefs_Currency_string, currency);
  onChanged.Raise();
}

void CurrencyHandler::AddCurrency(IdleCurrency amount) {
  SetCurrency(Currency() + amount);
  UpdateUI();
}

void CurrencyHandler::SubCurrency(IdleCurrency amount) {
  SetCurrency(Currency() - amount);
  UpdateUI();
}

void CurrencyHandler::UpdateUI() {
  if (CurrencyText) CurrencyText->text = ShownBalance();
}

void CurrencyHandler::OnWake() {
  GenericSingletonClass::OnWake();
  if (IsAlive()) return Owner().KeepAcrossScenes();

  CurrencyHandler& survivor = Instance();
  if (!survivor.CurrencyText || !survivor.CurrencyText->IsAlive()) {
    survivor.CurrencyText = CurrencyText;
    survivor.UpdateUI();
  }
}

}  // namespace game
