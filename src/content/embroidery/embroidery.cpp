/*
 * Works out which levels of a stage sew each colour of its picture and divides the stitches among
 * them. The constructor builds the thread list from the palette and spools, reads the picture and
 * checks the two against each other. PlanFor relies on those checks when it later splits each
 * colour's rows for a given level.
 */
#include "content/embroidery/embroidery.h"

#include <algorithm>

#include <fmt/format.h>

#include "content/embroidery/needlework.h"
#include "engine/core/asset_error.h"
#include "engine/storage/resources.h"
#include "gameplay/data/level_data.h"

using namespace engine;
using game::ThreadType;

namespace content {
namespace {

bool Sews(const game::Levels& level, ThreadType type) {
  return std::ranges::any_of(level._reelData, [type](const game::ReelData& spool) {
    return std::ranges::count(spool._details, type, &game::ThreadDetails::type) > 0;
  });
}

/// Stitches no more of the picture than it takes to tell, as every stage is checked at launch.
bool Shows(const Picture& picture, Color colour, int points) {
  // Goes from the last shape to the first and stops as soon as enough points are found; `points`
  // is what is still wanted.
  for (int shape = static_cast<int>(picture.size()) - 1; shape >= 0 && points > 0; --shape) {
    if (picture[shape].colour != colour) continue;
    for (const StitchRow& row : StitchShape(picture, shape)) points -= row.PointCount();
  }
  return points <= 0;
}

/// Adds shares that carry on from the last one, joining the two parts of a row that was cut.
void Extend(std::vector<RowShare>& sewn, const std::vector<RowShare>& shares) {
  for (const RowShare& share : shares) {
    // A share from 0 opens a row, and any other extends the last one: 0 to 6 followed by 6 to 10
    // becomes a single share from 0 to 10. The first share ever added must therefore start at 0,
    // or there is no last one to extend.
    if (share.from == 0) sewn.push_back(share);
    sewn.back().to = share.to;
  }
}

}  // namespace

Embroidery::Embroidery(const std::string& pictureName, const game::StageData& stage) {
  for (const game::ColorPicker& entry : stage.stageColours._colours) {
    Thread thread{entry.type, entry._col};
    for (int level = 0; level < std::ssize(stage._levels); ++level) {
      if (Sews(stage._levels[level], entry.type)) thread.levels.push_back(level);
    }
    // Leaves out `none`, which stands for free slots, and palette colours that no spool in the
    // stage holds.
    if (entry.type != ThreadType::none && !thread.levels.empty()) threads_.push_back(thread);
  }
  try {
    picture_ = ReadPicture(Resources::Read(pictureName));
    // Inside the try block so that its PictureError, too, is rethrown with the picture's name.
    CheckColours();
  } catch (const PictureError& error) {
    throw AssetError(pictureName, error.what());
  }
}

void Embroidery::CheckColours() const {
  for (const Shape& shape : picture_) {
    // Shapes know their colour but not their thread, so exactly one thread must match. Two threads
    // of the same shade couldn't be told apart.
    const auto matches = std::ranges::count(threads_, shape.colour, &Thread::colour);
    if (matches == 1) continue;
    throw PictureError(fmt::format("{} is the colour of {} that its stage sews",
                                   shape.colour.ToHex(),
                                   matches == 0 ? "no thread" : "several threads"));
  }
  for (const Thread& thread : threads_) {
    const int levels = static_cast<int>(thread.levels.size());
    // Each level needs its own minimum, so a colour sewn in 3 levels must show 3 times
    // kFewestPointsInShare.
    if (Shows(picture_, thread.colour, levels * kFewestPointsInShare)) continue;
    throw PictureError(fmt::format("too little of {} can be seen for {} level(s) to sew",
                                   thread.colour.ToHex(), levels));
  }
}

Embroidery::Plan Embroidery::PlanFor(int level) const {
  Plan plan{StitchPicture(picture_)};
  for (const Thread& thread : threads_) {
    const auto shares = ShareOut(plan.rows, thread.colour, static_cast<int>(thread.levels.size()));
    Work earlier{thread.type};
    for (std::size_t i = 0; i < shares.size(); ++i) {
      // Share i belongs to the i-th level that sews the thread. For levels 0 and 2, a plan for
      // level 2 puts the first share in `earlier` and the second in `current`. A plan for level 1
      // has the first in `earlier` and leaves the second out of both lists, though its rows are
      // still in `rows`.
      if (thread.levels[i] < level) Extend(earlier.shares, shares[i]);
      if (thread.levels[i] == level) plan.current.push_back({thread.type, shares[i]});
    }
    if (!earlier.shares.empty()) plan.earlier.push_back(std::move(earlier));
  }
  return plan;
}

}  // namespace content
