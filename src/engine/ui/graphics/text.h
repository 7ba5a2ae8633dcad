#pragma once

#include <limits>
#include <optional>
#include <string>

#include "engine/ui/graphics/graphic.h"
#include "engine/ui/layout/rect_transform.h"
#include "engine/ui/type/text_layout.h"

namespace engine {

/// UTF-8 text set in its object's rectangle. Add one of its three kinds, declared below.
class Text : public Graphic {
 public:
  static constexpr int kAllCharacters = std::numeric_limits<int>::max();

  std::string text;
  float fontSize = 24;
  /// It shrinks as far as this to fit its rectangle. Zero: it never shrinks.
  float minFontSize = 0;
  bool wrap = true;
  /// The point of the rectangle that the lines gather at.
  Vec2 alignment = anchor::kCenter;
  float outlineWidth = 0;
  Color outlineColor = kBlack;
  /// A copy of the letters and their outline, drawn behind them unless the offset is zero.
  Vec2 shadowOffset{0};
  Color shadowColor = kBlack;
  /// Hides the characters after these, without moving the others.
  int maxVisibleCharacters = kAllCharacters;

  int CharacterCount() const;
  /// Its lines in a rectangle of that size.
  const TextLayout& LayoutIn(Vec2 box) const;

  void Paint(Painter& painter, const Placement& placement) const override;

 protected:
  Text() = default;

 private:
  struct LayoutInputs {
    std::string text;
    Vec2 box;
    float fontSize;
    float minFontSize;
    bool wrap;

    bool operator==(const LayoutInputs&) const = default;
  };

  mutable std::optional<LayoutInputs> laidOutFor_;
  mutable TextLayout layout_;
};

/// The ordinary label.
class PlainText final : public Text {};

/// The label that effects work on. It draws as a plain one does; translation tells them apart.
class RichText final : public Text {};

/// A label in the 3D scene. It makes its own object a world canvas, and breaks only at line feeds.
class TextMesh final : public Text {
 public:
  /// World units to a pixel of the font size.
  float characterSize = 0.01f;

 protected:
  void OnWake() override;
};

}  // namespace engine
