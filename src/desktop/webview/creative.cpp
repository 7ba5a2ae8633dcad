/*
 * Finds the creative's file in the JSON of a show call and decodes it if its name ends as a
 * picture's does. Other files pass with only their path, so a broken video shows up later, when
 * the web view plays it.
 */
#include "desktop/webview/creative.h"

#include <filesystem>

#include <nlohmann/json.hpp>

#include "engine/render/materials/downloaded_picture.h"
#include "engine/storage/files.h"

namespace desktop {

std::optional<Creative> Creative::Load(const std::string& hostPage, const std::string& content) {
  std::error_code ignored;
  if (!std::filesystem::is_regular_file(hostPage, ignored)) return std::nullopt;
  // Without exceptions, bad JSON gives a discarded value, in which find returns end, just as for a
  // missing member.
  const auto members = nlohmann::json::parse(content, nullptr, false);
  const auto path = members.find("$asset_path_0$");
  if (path == members.end() || !path->is_string()) return std::nullopt;

  Creative creative{path->get<std::string>()};
  if (creative.path.ends_with(".png") || creative.path.ends_with(".jpg")) {
    creative.picture =
        engine::DecodeDownloadedPicture(engine::ReadFile(creative.path).value_or(""));
    if (!creative.picture) return std::nullopt;
  }
  return creative;
}

}  // namespace desktop
