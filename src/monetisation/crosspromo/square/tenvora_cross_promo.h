#pragma once

#include <memory>
#include <vector>

#include "engine/scene/game_object.h"
#include "engine/ui/events/pointer_handlers.h"

namespace Halvex::CrossPromo {
class EmbeddedSquare;
}

namespace game {

/// The game's place for an embedded square. This game shows none, so it keeps itself hidden.
class TenvoraCrossPromo final : public engine::Component, public engine::IPointerClickHandler {
 public:
  /// The one that woke last, or null.
  static TenvoraCrossPromo* Instance();

  void OnPointerClick(const engine::PointerEventData&) override { OnPlayButtonClick(); }
  void OnPlayButtonClick();
  void HideAd();

  engine::Handle<engine::GameObject> promoParent;
  std::shared_ptr<Halvex::CrossPromo::EmbeddedSquare> currentAd;

 protected:
  void OnWake() override;
  void OnEnable() override { promoParent->SetActive(false); }
};

class TenvoraCrossPromoManager final : public engine::Component {
 public:
  /// The one that woke last, or null.
  static TenvoraCrossPromoManager* Instance();

  std::vector<engine::Handle<engine::GameObject>> CrossPromoPlacements;

 protected:
  void OnWake() override;
};

}  // namespace game
