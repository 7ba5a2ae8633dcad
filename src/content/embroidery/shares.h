#pragma once

#include <vector>

#include "content/embroidery/stitch_row.h"

namespace content {

/// A colour needs this many points for each level that sews it, or its share could not be seen.
inline constexpr int kFewestPointsInShare = 8;

/// The points `from` up to, but without, `to` of one row.
struct RowShare {
  int row = 0;
  int from = 0;
  int to = 0;

  bool operator==(const RowShare&) const = default;
};

/// Cuts the sewing of one colour into `count` shares of about the same length, at the end of a
/// shape or a row where one is near. The colour must have kFewestPointsInShare for each.
std::vector<std::vector<RowShare>> ShareOut(const std::vector<StitchRow>& rows,
                                            engine::Color colour, int count);

}  // namespace content
