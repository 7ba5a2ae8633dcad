/*
 * Keeps two counts in the app state and returns references, so an assignment through one reaches
 * later readers.
 */
#include "game_services/common/constants.h"

#include "engine/core/app_state.h"

namespace game::Generic::Constants {
namespace {

struct DefaultCounts {
  int autoFill = 5;
  int extraSpool = 1;
};

}  // namespace

int& defaultAutoFillCount() { return engine::AppState<DefaultCounts>().autoFill; }

int& defaultExtraSpoolCount() { return engine::AppState<DefaultCounts>().extraSpool; }

}  // namespace game::Generic::Constants
