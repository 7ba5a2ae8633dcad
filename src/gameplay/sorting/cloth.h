#pragma once

namespace game {

class ThreadRoll;

/// What a ball of wool may ask of the mini game that sews it.
class ICloth {
 public:
  /// Always 0. Throws for a spool whose colour the level doesn't sew.
  virtual float FillClothByColor(const ThreadRoll& roll) = 0;

 protected:
  ~ICloth() = default;
};

}  // namespace game
