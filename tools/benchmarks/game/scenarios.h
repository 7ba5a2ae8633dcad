#pragma once

#include <filesystem>

// Each runs the game in a real window and in a process of its own, on a scratch data folder.
namespace benchmarks {

/// Accepts the privacy popup, so that the launches that follow wait for nobody.
void PrepareLaunch(const std::filesystem::path& dataDir);
/// Launches as the game does, and prints a line when a level that takes taps has been drawn.
void LaunchToLevel(const std::filesystem::path& dataDir);
/// Reports the times of the busiest frames, and of those in which something opens.
void TimeFrames(const std::filesystem::path& dataDir);
/// Plays 300 levels of both modes, and reports how memory grew.
void PlayLong(const std::filesystem::path& dataDir);
/// The same without drawing, which shows what the game itself holds.
void PlayLongUndrawn(const std::filesystem::path& dataDir);
/// Reports the processor time of a level at rest, on screen and minimised.
void Idle(const std::filesystem::path& dataDir);
/// The processor time of the home screen while its family moves.
void IdleAtHome(const std::filesystem::path& dataDir);
/// Takes in a remote patch of 40,000 empty sections, which the SDK stores.
void StoreLargePatch(const std::filesystem::path& dataDir);
/// Launches as the game does with a new remote patch, and prints a line when it is in force.
void LaunchUntilPatched(const std::filesystem::path& dataDir);

}  // namespace benchmarks
