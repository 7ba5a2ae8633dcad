#pragma once

#include "contact_sheets/sheet.h"
#include "driver/playground.h"

// Each of these plays the game by touch, and shoots what it is named after.
namespace contact_sheets {

/// The launch, the tutorial, sorting, sewing and the results.
void ShootClassicScreens(driver::Playground& game, Sheet& sheet);
/// Home, the dialogs, the collection and the challenge's screens.
void ShootMenus(driver::Playground& game, Sheet& sheet);
/// The largest levels, and the room when bare and when full.
void ShootExtremes(driver::Playground& game, Sheet& sheet);
void ShootEmbroideries(driver::Playground& game, Sheet& sheet);
/// The first line of each story.
void ShootStories(driver::Playground& game, Sheet& sheet);
/// Each prize on its screen, then as the room reveals it.
void ShootPrizes(driver::Playground& game, Sheet& sheet);
/// A level in each skin and on each background.
void ShootCollection(driver::Playground& game, Sheet& sheet);
/// The few that the README shows.
void ShootShowcase(driver::Playground& game, Sheet& sheet);

}  // namespace contact_sheets
