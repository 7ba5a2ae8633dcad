#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace engine {

/// The file's bytes, or none when it can't be read. Any thread.
std::optional<std::string> ReadFile(const std::filesystem::path& file);

/// What WriteFileAtomically writes before it renames.
inline constexpr std::string_view kDraftSuffix = ".tmp";
std::filesystem::path DraftOf(const std::filesystem::path& file);

/// Writes beside the file, syncs and renames, so that a crash or a failure leaves the old file or
/// the new one, whole. Missing folders are made. Any thread.
[[nodiscard]] std::error_code WriteFileAtomically(const std::filesystem::path& file,
                                                  std::string_view bytes);

}  // namespace engine
