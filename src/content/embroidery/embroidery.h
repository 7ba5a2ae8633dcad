#pragma once

#include <string>
#include <vector>

#include "content/embroidery/picture.h"
#include "content/embroidery/shares.h"
#include "gameplay/data/thread_type.h"

namespace game {
struct StageData;
}

namespace content {

/// A stage's picture, and which of the stage's levels sew each of its colours.
class Embroidery {
 public:
  /// The rows of one colour that a level finds sewn, or sews itself.
  struct Work {
    game::ThreadType type;
    std::vector<RowShare> shares;
  };
  struct Plan {
    std::vector<StitchRow> rows;
    std::vector<Work> earlier;
    std::vector<Work> current;
  };

  /// Reads the packaged picture against the stage's palette and spools. Throws AssetError when it
  /// is damaged, has a colour that no level sews, or shows too little of one that a level does.
  Embroidery(const std::string& pictureName, const game::StageData& stage);

  const Picture& GetPicture() const { return picture_; }
  /// `level` counts within the stage, from 0.
  Plan PlanFor(int level) const;

 private:
  struct Thread {
    game::ThreadType type;
    engine::Color colour;
    /// In rising order.
    std::vector<int> levels;
  };

  void CheckColours() const;

  Picture picture_;
  std::vector<Thread> threads_;
};

}  // namespace content
