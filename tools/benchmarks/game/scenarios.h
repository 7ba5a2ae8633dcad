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
/// Plays 150 levels of both modes, and reports how memory grew.
void PlayLong(const std::filesystem::path& dataDir);
/// Reports the processor time of a level at rest, on screen and minimised.
void Idle(const std::filesystem::path& dataDir);
/// The same for the home screen.
void IdleAtHome(const std::filesystem::path& dataDir);

}  // namespace benchmarks
