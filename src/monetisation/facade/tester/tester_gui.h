#pragma once

#include <string>

#include "engine/scene/component.h"
#include "monetisation/facade/common/ad_controls.h"
#include "monetisation/facade/tester/corner_gesture.h"

namespace Tenvora::Brevio {

/// A hidden overlay with buttons for trying out ads, analytics and crash reports. One drag through
/// the screen's corners, in the order of the access code, opens or closes it.
class TesterGUI final : public engine::Component {
 public:
  using ScreenCorner = Brevio::ScreenCorner;

  explicit TesterGUI(AdControls controls) : controls_(std::move(controls)) {}

  static TesterGUI* Instance();
  /// Recalculates the current overlay, if there is one.
  static void RecalculateScreenSize();

  bool EnableGUI = true;
  /// The access code, read at the start: see ParseCornerSequence.
  std::string Sequence;
  /// The fraction of the screen's width and height that counts as a corner.
  float CornerSize = 0.2f;

  bool Hidden() const { return hidden_; }
  void ShowTesterGUI();
  void HideTesterGUI() { hidden_ = true; }
  /// Fits the corners to the screen as it is now.
  void RecalculateScreen();

 protected:
  void OnWake() override;
  void OnStart() override;
  void OnUpdate() override;
  void OnDisable() override { HideTesterGUI(); }

 private:
  /// From the first opening on, every ad event writes a line to the log.
  void Initialize();
  engine::Routine RecalculateOnceSettled();
  void FollowPointer();
  void DrawButtons();

  const AdControls controls_;
  CornerGesture gesture_;
  /// The size that the corners are fitted to, and the one that the screen had last.
  engine::Vec2 fittedSize_{0};
  engine::Vec2 seenSize_{0};
  bool hidden_ = true;
  bool initialized_ = false;
};

}  // namespace Tenvora::Brevio
