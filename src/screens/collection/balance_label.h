#pragma once

#include "engine/ui/graphics/text.h"
#include "game_services/currency/currency_handler.h"

namespace game {

/// Shows the balance in the text on its object, for a screen that covers the wallet's own display.
class BalanceLabel : public engine::Component {
 protected:
  void OnEnable() override {
    CurrencyHandler::Instance().onChanged.Add(*this, &BalanceLabel::Refresh);
    Refresh();
  }

 private:
  void Refresh() { Owner().Get<engine::Text>()->text = CurrencyHandler::Instance().ShownBalance(); }
};

}  // namespace game
