#include "content/scenes/content_check.h"

#include <algorithm>

#include "content/data/authored_data.h"
#include "content/embroidery/xml.h"
#include "content/panels/boot_panels.h"
#include "content/panels/popups.h"
#include "content/play/spool_template.h"
#include "content/room/room_template.h"
#include "content/scenes/main_scene.h"
#include "content/services/audio.h"
#include "content/services/localisation.h"
#include "engine/core/asset_error.h"
#include "engine/storage/paths.h"
#include "engine/storage/resources.h"
#include "engine/ui/type/fonts.h"
#include "game_services/panels/load_panel.h"

namespace content {
namespace {

using namespace engine;
namespace fs = std::filesystem;

void CheckSvg(std::string_view text) {
  if (svg::ReadXml(text).name != "svg") throw std::runtime_error("this is not an SVG picture");
}

void CheckPropertyList(std::string_view text) {
  if (svg::ReadXml(text).name != "plist") throw std::runtime_error("this is not a property list");
}

void CheckPng(std::string_view bytes) {
  if (!bytes.starts_with("\x89PNG") || !bytes.ends_with("IEND\xae\x42\x60\x82")) {
    throw std::runtime_error("this is not a whole PNG picture");
  }
}

/// Only a GL driver can find the finer faults, and reports them when it compiles the shader.
void CheckShader(std::string_view text) {
  if (!text.ends_with('\n') || std::ranges::count(text, '{') != std::ranges::count(text, '}')) {
    throw std::runtime_error("the shader is cut short, or its braces don't match");
  }
}

/// These are decoded only when they are first needed, which may be hours into play.
void CheckFilesThatLoadLate() {
  constexpr std::pair<std::string_view, void (*)(std::string_view)> kChecks[] = {
      {".svg", CheckSvg},
      {".png", CheckPng},
      {".glsl", CheckShader},
      {".plist", CheckPropertyList}};
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(Paths::Assets())) {
    for (const auto& [extension, check] : kChecks) {
      if (entry.path().extension() != extension) continue;
      const std::string name = entry.path().lexically_relative(Paths::Assets());
      const std::string bytes = Resources::Read(name);
      try {
        check(bytes);
      } catch (const std::runtime_error& fault) {
        throw AssetError(name, fault.what());
      }
    }
  }
}

/// Builds them where nothing wakes, to find out whether the files that they name exist.
void CheckTemplates() {
  GameObject& shelf = GameObject::Create("Shelf");
  shelf.SetActive(false);
  for (const std::string& name : Templates::Names(game::LoadPanel::ResourceName(""))) {
    Instantiate(Templates::Load(name), &shelf);
  }
  Instantiate(SpoolTemplate(), &shelf);
  GameObject::Create("Boot", &shelf, AddLoadingScreen);
  GameObject::Create("Main", &shelf, BuildMainScene);
  shelf.DestroyImmediate();
}

}  // namespace

void CheckContent() {
  Fonts::Load();
  Translations();
  CheckFilesThatLoadLate();
  TheAuthoredData();
  LoadRoomAssets();
  Sounds();
  StoreAddress();
  CheckTemplates();
}

}  // namespace content
