#pragma once

#include "game_services/common/generic_singleton_class.h"
#include "game_services/currency/idle_currency.h"

namespace engine {
class Text;
}  // namespace engine

namespace game {

/// The wallet. Its balance is whatever the preference store holds, in whole coins.
///
/// Its object survives scene loads, so give it one of its own. The wallet of a scene that is loaded
/// later hands its display to the survivor and goes.
class CurrencyHandler : public Generic::GenericSingletonClass<CurrencyHandler> {
 public:
  static constexpr char playerPrefs_Currency_string[] = "Currency";

  /// Shows the balance.
  engine::Handle<engine::Text> CurrencyText;
  /// The last balance that was read or written.
  IdleCurrency currency;
  engine::Event<> onChanged;

  IdleCurrency Currency();
  void SetCurrency(IdleCurrency balance);

  void AddCurrency(IdleCurrency amount);
  /// Leaves zero, never a debt.
  void SubCurrency(IdleCurrency amount);
  void UpdateUI();
  /// The balance as the player sees it.
  std::string ShownBalance() { return Currency().ToShortString("#.##"); }

 protected:
  void OnWake() override;
  void OnStart() override { UpdateUI(); }
};

}  // namespace game
