#pragma once

/// The enumerations that gameplay and screens share.
namespace game::Generic::EnumClass {

enum class ThreadColourType {
  none,
  Colour_1,
  Colour_2,
  Colour_3,
  Colour_4,
  Colour_5,
  Colour_6,
  Colour_7,
  Colour_8,
  Colour_9,
  Colour_10,
  Colour_11,
  Colour_12,
  Colour_13,
  Colour_14,
  Colour_15,
};

/// The two lists of the collection: spool skins and backgrounds.
enum class CollectionType { spool, theam };

/// The sub-panels of the HUD.
enum class SubPanelType { gamePanel, miniGamePanel, stageIndicator, adCountDown };

/// How a collection item is obtained.
enum class CurrentState { default_case, selected, buy, Rv, select };

}  // namespace game::Generic::EnumClass
