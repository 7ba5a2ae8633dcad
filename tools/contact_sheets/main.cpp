// Makes contact sheets of everything that a player can see. Run tools/scripts/contact_sheets.

#include <fmt/format.h>

#include "contact_sheets/subjects.h"
#include "engine/core/debug.h"

namespace {

using namespace contact_sheets;
namespace fs = std::filesystem;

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

struct Variant {
  std::string_view name;
  int width, height;
  int language = 0;
};

constexpr Variant kVariants[] = {{"540x960", 540, 960},    {"540x1260", 540, 1260},
                                 {"720x960", 720, 960},    {"german", 540, 960, 9},
                                 {"russian", 540, 960, 3}, {"japanese", 540, 960, 6}};

bool IsWanted(const Subject& subject, const Variant& variant) {
  return &variant == kVariants ||
         (variant.language ? subject.inWordyLanguages : subject.inEverySize);
}

void Make(const Subject& subject, const Variant& variant, const fs::path& file) {
  const fs::path dataDir = fs::path(file).replace_extension();
  fs::remove_all(dataDir);
  driver::Playground game(dataDir);
  game.options.engine.width = variant.width;
  game.options.engine.height = variant.height;
  game.onEngineStarted = [] { engine::Debug::SetPrintLevel(engine::LogLevel::Error); };
  game.Store({{"currentLanguageID", variant.language}});
  Sheet sheet;
  subject.shoot(game, sheet);
  game.Quit();
  fs::remove_all(dataDir);
  sheet.Save(file, subject.columns);
}

}  // namespace

int main(int argc, char** argv) try {
  if (argc < 2 || argc > 3) {
    fmt::print(stderr, "Usage: {} FOLDER [PART OF A SHEET'S NAME]\n", argv[0]);
    return 2;
  }
  for (const Subject& subject : kSubjects) {
    for (const Variant& variant : kVariants) {
      const std::string name = fmt::format("{}-{}.jpg", subject.name, variant.name);
      if (!IsWanted(subject, variant) || (argc == 3 && name.find(argv[2]) == name.npos)) continue;
      Make(subject, variant, fs::path(argv[1]) / name);
    }
  }
} catch (const std::exception& error) {
  fmt::print(stderr, "{}: {}\n", argv[0], error.what());
  return 1;
}
