/*
 * Keeps templates by resource name in the app state and makes objects from them. Instantiate needs
 * no catalogue: it passes the template's name and builder on to GameObject::Create.
 */
#include "engine/scene/templates.h"

#include <map>

#include "engine/core/app_state.h"
#include "engine/core/asset_error.h"

namespace engine {
namespace {

struct Catalogue {
  std::map<std::string, Template, std::less<>> templates;
};

}  // namespace

void Templates::Register(const std::string& resourceName, GameObject::Builder build) {
  // "Panel/HomePanel" gives "HomePanel". Without a slash, `rfind` gives npos, which wraps to 0
  // when 1 is added, so the whole name is kept.
  AppState<Catalogue>().templates[resourceName] = {resourceName.substr(resourceName.rfind('/') + 1),
                                                   std::move(build)};
}

const Template& Templates::Load(std::string_view resourceName) {
  const auto& templates = AppState<Catalogue>().templates;
  const auto found = templates.find(resourceName);
  if (found == templates.end()) throw AssetError(std::string(resourceName), "no such template");
  // The reference outlasts later registrations, though registering the same name again changes
  // what it shows.
  return found->second;
}

std::vector<std::string> Templates::Names(std::string_view prefix) {
  std::vector<std::string> names;
  for (const auto& [name, source] : AppState<Catalogue>().templates) {
    if (name.starts_with(prefix)) names.push_back(name);
  }
  return names;
}

GameObject& Instantiate(const Template& source, GameObject* parent) {
  if (!source) throw std::logic_error("An empty template can't be instantiated");
  return GameObject::Create(source.name, parent, source.build);
}

}  // namespace engine
