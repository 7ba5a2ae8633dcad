#pragma once

#include <vector>

#include "engine/core/app_state.h"
#include "engine/scene/component.h"

namespace engine {

/// Base of a kind of component that a system goes through without walking the scene. An override
/// of OnEnable or OnDisable must call the one here.
template <class Kind>
class ListedComponent : public Component {
 public:
  /// Those that are enabled and active, in the order in which they became so.
  static const std::vector<Kind*>& All() { return AppState<List>().members; }

 protected:
  void OnEnable() override { AppState<List>().members.push_back(static_cast<Kind*>(this)); }
  void OnDisable() override { std::erase(AppState<List>().members, this); }

 private:
  struct List {
    std::vector<Kind*> members;
  };
};

}  // namespace engine
