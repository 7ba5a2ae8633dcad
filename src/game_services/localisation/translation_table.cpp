/*
 * Splits the table into lines and cells, and either parses it leniently or checks it strictly.
 * ParseTranslationTable accepts uneven rows, while LoadTranslationAsset returns the built-in text
 * only if FindTranslationFault finds nothing wrong.
 */
#include "game_services/localisation/translation_table.h"

#include <ranges>
#include <set>

#include <fmt/format.h>
#include <unicode/utf8.h>

#include "engine/core/asset_error.h"
#include "engine/storage/resources.h"

namespace game {
namespace {

using Cells = std::vector<std::string_view>;

/// Always at least one piece.
Cells Split(std::string_view text, char separator) {
  Cells pieces;
  for (const auto piece : std::views::split(text, separator)) {
    pieces.emplace_back(piece.begin(), piece.end());
  }
  // Splitting an empty text yields no pieces. Callers read cells[0] and subtract 1 from the size,
  // which would wrap around at 0.
  if (pieces.empty()) pieces.emplace_back();
  return pieces;
}

bool IsUtf8(std::string_view text) {
  for (std::size_t at = 0; at < text.size();) {
    UChar32 character;
    U8_NEXT(text.data(), at, text.size(), character);
    if (character < 0) return false;
  }
  return true;
}

std::optional<std::string> FindEntryFault(const Cells& cells) {
  const std::size_t texts = cells.size() - 1;
  if (texts != kShippedLanguages.size()) {
    return fmt::format("has {} texts instead of {}", texts, kShippedLanguages.size());
  }
  if (std::ranges::any_of(cells, &std::string_view::empty)) return "has an empty cell";
  if (!std::ranges::all_of(cells, IsUtf8)) return "is not UTF-8";
  // Lines are split at '\n' alone, so Windows line ends would leave a '\r' in the last language's
  // text.
  if (cells.back().ends_with('\r')) return "ends with a carriage return";
  return std::nullopt;
}

}  // namespace

// Cells are views into `text`, but the maps hold copies, so the result may outlive it.
std::vector<Language> ParseTranslationTable(std::string_view text) {
  const Cells lines = Split(text, '\n');
  if (lines.size() < 2) return {};

  // One cell is the key: a first entry of "key", "Hello" and "Olá" gives 3 - 1 = 2 languages.
  std::vector<Language> languages(Split(lines[1], '\t').size() - 1);
  for (const std::string_view line : lines | std::views::drop(1)) {
    const Cells cells = Split(line, '\t');
    // A short row fills just the languages it reaches, and surplus cells are dropped. A blank line
    // has one cell and so adds nothing.
    for (std::size_t id = 0; id < std::min(languages.size(), cells.size() - 1); ++id) {
      languages[id].KeyValues.emplace(cells[0], cells[id + 1]);
    }
  }
  return languages;
}

std::optional<std::string> FindTranslationFault(std::string_view text) {
  const Cells lines = Split(text, '\n');
  if (lines.size() < 2 || lines[1].empty()) return "line 2 must hold the first entry";

  std::set<std::string_view> keys;
  for (std::size_t index = 1; index < lines.size(); ++index) {
    if (lines[index].empty()) continue;
    const Cells cells = Split(lines[index], '\t');
    const auto fault = keys.insert(cells[0]).second ? FindEntryFault(cells) : "is given twice";
    if (fault) return fmt::format("line {}: \"{}\" {}", index + 1, cells[0], *fault);
  }
  return std::nullopt;
}

std::string LoadTranslationAsset() {
  std::string text = engine::Resources::Read(kTranslationAsset);
  if (const auto fault = FindTranslationFault(text)) {
    throw engine::AssetError(kTranslationAsset, *fault);
  }
  return text;
}

}  // namespace game
