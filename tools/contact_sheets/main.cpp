// Makes contact sheets of everything that a player can see. Run tools/scripts/contact_sheets.

#include <optional>
#include <tuple>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "contact_sheets/subjects.h"
#include "engine/core/command_line.h"
#include "engine/core/debug.h"

namespace {

using namespace contact_sheets;
namespace fs = std::filesystem;

constexpr char kUsage[] = R"(Usage: skeinora-sheets FOLDER [PART_OF_A_NAME]

Plays the game to photograph every screen, embroidery, story and prize, and writes contact sheets
of them into FOLDER as SUBJECT-VARIANT.jpg, most in three screen shapes and those with the most
words in German, Russian and Japanese too. With PART_OF_A_NAME, only the sheets whose names hold
it. All of them take some minutes; tools/scripts/contact_sheets builds this and fills build/sheets.
)";

// One row of sheets to make: a function that plays and shoots, and the flags that IsWanted reads
// to choose its variants. With both flags left out, a subject gets the first variant alone.
struct Subject {
  std::string_view name;
  void (*shoot)(driver::Playground&, Sheet&);
  int columns;
  bool inEverySize = false;
  bool inWordyLanguages = false;
};

constexpr Subject kSubjects[] = {{"classic", ShootClassicScreens, 6, true, true},
                                 {"menus", ShootMenus, 6, true, true},
                                 {"extremes", ShootExtremes, 5, true},
                                 {"stories", ShootStories, 8, true, true},
                                 {"embroideries", ShootEmbroideries, 4, true},
                                 {"prizes", ShootPrizes, 6, true},
                                 {"collection", ShootCollection, 8},
                                 {"showcase", ShootShowcase, 4}};

// A language other than 0 marks a variant as one of words, and 0 as one of shape. IsWanted relies
// on this, so a variant in language 0 can't be added as a wordy one.
struct Variant {
  std::string_view name;
  int width, height;
  int language = 0;
};

// The first entry is special: each subject is shot in it, whatever its flags.
constexpr Variant kVariants[] = {{"540x960", 540, 960},    {"540x1260", 540, 1260},
                                 {"720x960", 720, 960},    {"german", 540, 960, 9},
                                 {"russian", 540, 960, 3}, {"japanese", 540, 960, 6}};

// Compares addresses, so `variant` must be the element of kVariants itself and not a copy.
// "extremes" is wanted in 720x960 but not in german, as it sets inEverySize alone.
bool IsWanted(const Subject& subject, const Variant& variant) {
  return &variant == kVariants ||
         (variant.language ? subject.inWordyLanguages : subject.inEverySize);
}

void Make(const Subject& subject, const Variant& variant, const fs::path& file) {
  // The game's data goes beside the sheet: classic-german.jpg uses the folder classic-german. It
  // is emptied first, so that no progress left by an interrupted run shows, and anything else kept
  // under that name is lost.
  const fs::path dataDir = fs::path(file).replace_extension();
  fs::remove_all(dataDir);
  driver::Playground game(dataDir);
  game.options.engine.width = variant.width;
  game.options.engine.height = variant.height;
  game.onEngineStarted = [] { engine::Debug::SetPrintLevel(engine::LogLevel::Error); };
  // Stored before the subject starts the game, so that the language is there from its first
  // launch.
  game.Store({{"currentLanguageID", variant.language}});
  Sheet sheet;
  subject.shoot(game, sheet);
  // The game has to stop before its folder is deleted. The shots are held in `sheet`, so they
  // outlast it, and a subject that throws leaves no new sheet behind.
  game.Quit();
  fs::remove_all(dataDir);
  sheet.Save(file, subject.columns);
}

/// The sheets to make, and where: all of them, or those whose names hold `part`.
std::vector<std::tuple<const Subject*, const Variant*, std::string>> Chosen(
    const std::optional<std::string>& part) {
  // The pointers lead into the constant tables above, so they stay valid for as long as the
  // program runs.
  std::vector<std::tuple<const Subject*, const Variant*, std::string>> sheets;
  for (const Subject& subject : kSubjects) {
    for (const Variant& variant : kVariants) {
      std::string name = fmt::format("{}-{}.jpg", subject.name, variant.name);
      // The part is sought in the whole file name: "german" picks the sheets of classic, menus and
      // stories, and "classic" all six of its variants.
      if (!IsWanted(subject, variant) || (part && name.find(*part) == name.npos)) continue;
      sheets.emplace_back(&subject, &variant, std::move(name));
    }
  }
  return sheets;
}

std::string Names(auto&& list) {
  std::vector<std::string_view> names;
  for (const auto& item : list) names.push_back(item.name);
  return fmt::format("{}", fmt::join(names, ", "));
}

}  // namespace

// The handler covers the whole body. An exception from one sheet ends the run with 1, and the
// sheets saved before it remain.
int main(int argc, char** argv) try {
  const engine::CommandLine line(argc, argv, kUsage, {}, 1, 2);
  if (const auto status = line.ExitStatus()) return *status;
  const std::vector<std::string>& operands = line.Operands();
  const auto part = operands.size() < 2 ? std::nullopt : std::optional(operands[1]);
  const auto sheets = Chosen(part);
  // Without a part there is at least the first variant of each subject, so an empty list means
  // that `part` has a value to print.
  if (sheets.empty()) {
    fmt::print(stderr,
               "skeinora-sheets: no sheet's name holds '{}': the subjects are {}, and the "
               "variants {}\n",
               *part, Names(kSubjects), Names(kVariants));
    return engine::CommandLine::kBadUsage;
  }
  for (const auto& [subject, variant, name] : sheets) {
    Make(*subject, *variant, fs::path(operands[0]) / name);
  }
} catch (const std::exception& error) {
  fmt::print(stderr, "{}: {}\n", argv[0], error.what());
  return 1;
}
