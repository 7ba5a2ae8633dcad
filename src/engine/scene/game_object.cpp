/*
 * Keeps the tree of objects, spreads activity down it and takes it apart. An object is owned by
 * its parent's child list or, at the top, by the world's roots. A change of activity first sets
 * the flags down the tree, then wakes the components concerned, then enables or disables them.
 * Destruction has two stages: Destroy marks a tree and queues its top, and DestroyImmediate runs
 * the hooks, revokes the handles and passes the memory to the world.
 */
#include "engine/scene/game_object.h"

#include "engine/core/debug.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

Routine DestroyLater(GameObject& object, float delay) {
  co_await Seconds(delay);
  object.Destroy();
}

}  // namespace

GameObject& GameObject::Create(std::string name, GameObject* parent, const Builder& build) {
  std::unique_ptr<GameObject> created(new GameObject(std::move(name)));
  GameObject& object = *created;
  object.parent_ = parent;
  object.SetParentTransform(parent);
  // The list owns the object before `build` runs. A list that grows moves only its pointers, so
  // `object` stays good.
  object.Siblings().push_back(std::move(created));
  // A child of a destroyed parent is still built, but it never becomes active and goes when the
  // parent goes.
  if (parent && !parent->IsAlive()) object.EndLifetime();
  try {
    if (build) build(object);
  } catch (...) {
    // `building_` is still true here, so nothing on the object has woken and no destroy hook runs
    // for it.
    object.DestroyImmediate();
    throw;
  }
  // Until now this flag kept the whole tree inactive. Children made inside `build` have already
  // cleared their own, but wait for this one.
  object.building_ = false;
  object.RefreshActive();
  return object;
}

GameObject& GameObject::AddChild(std::string name, Vec3 localPosition) {
  GameObject& child = Create(std::move(name), this);
  child.SetLocalPosition(localPosition);
  return child;
}

GameObject* GameObject::Find(std::string_view name) {
  GameObject* found = nullptr;
  VisitActive([&](GameObject& object) { return object.name_ == name && (found = &object); });
  return found;
}

GameObject* GameObject::FindChild(std::string_view name) const {
  for (const auto& child : children_) {
    // Destroy marks whole trees, so nothing below a dead child needs a look.
    if (!child->IsAlive()) continue;
    // Depth first: a match below the first child is found before the second child itself.
    if (GameObject* found = child->name_ == name ? child.get() : child->FindChild(name))
      return found;
  }
  return nullptr;
}

void GameObject::SetActive(bool active) {
  activeSelf_ = active;
  RefreshActive();
}

void GameObject::SetParent(GameObject* parent) {
  if (parent == parent_ || !IsAlive()) return;
  // Climbing from the new parent and meeting this object would mean a loop. The check comes before
  // Detach, so a throw leaves the tree as it was.
  for (const GameObject* above = parent; above; above = above->parent_) {
    if (above == this) throw std::logic_error(name_ + " can't be put below itself");
  }
  if (parent && !parent->IsAlive()) return Destroy();

  // Detach finds the old list through `parent_`, so it must run before `parent_` changes; the
  // Siblings call below then gives the new list.
  std::unique_ptr<GameObject> self = Detach();
  parent_ = parent;
  SetParentTransform(parent);
  Siblings().push_back(std::move(self));
  RefreshActive();
  // By index, because a hook may add components and so move the array.
  for (size_t i = 0; i < components_.size(); ++i) {
    Guarded([&] { components_[i]->OnParentChanged(); });
  }
}

Component& GameObject::Attach(std::unique_ptr<Component> component) {
  Component& added = *components_.emplace_back(std::move(component));
  added.owner_ = this;
  if (!IsAlive()) added.MarkForDestruction();
  // On an object that is inactive or still being built this does nothing; RefreshActive wakes the
  // component later.
  added.Wake();
  added.Refresh();
  return added;
}

void GameObject::Destroy() {
  if (!IsAlive()) return;
  // The whole tree is marked before RefreshActive runs the first OnDisable. Returning false keeps
  // the visit going to the end.
  Visit([](GameObject& object) {
    object.EndLifetime();
    for (const auto& component : object.components_) component->MarkForDestruction();
    return false;
  });
  World::Current().DestroyAtEndOfFrame(*this);
  RefreshActive();
}

// The routine runs on the object's own lifetime, not on a component's `routines_`, so deactivating
// the object doesn't stop the countdown.
void GameObject::Destroy(float delay) { Routines::Start(*this, DestroyLater(*this, delay)); }

void GameObject::DestroyImmediate() {
  Destroy();
  // The flag is set on the whole tree below, so a destroy hook that calls this again on an object
  // in it stops here.
  if (dismantled_) return;
  std::vector<GameObject*> objects;
  Visit([&](GameObject& object) {
    object.dismantled_ = true;
    objects.push_back(&object);
    return false;
  });
  // Every hook runs while all handles into the tree are still good.
  for (GameObject* object : objects) {
    for (size_t i = 0; i < object->components_.size(); ++i) object->components_[i]->Dismantle();
  }
  for (GameObject* object : objects) {
    for (const auto& component : object->components_) component->RevokeHandles();
    object->RevokeHandles();
  }
  World::Current().FreeAtEndOfFrame(Detach());
}

void GameObject::KeepAcrossScenes() {
  keptAcrossScenes_ = true;
  // Unloading looks at the flag on top objects alone, so the object must be one for the flag to
  // count.
  SetParent(nullptr);
}

void GameObject::VisitActive(const Visitor& visitor) {
  for (const auto& root : World::Current().roots_) {
    if (root->Visit(visitor, true)) return;
  }
}

bool GameObject::Visit(const Visitor& visitor, bool activeOnly) {
  // Everything below an inactive object is inactive too, so the whole branch is skipped.
  if (activeOnly && !activeInHierarchy_) return false;
  return visitor(*this) || std::ranges::any_of(children_, [&](const auto& child) {
           return child->Visit(visitor, activeOnly);
         });
}

std::vector<std::unique_ptr<GameObject>>& GameObject::Siblings() {
  return parent_ ? parent_->children_ : World::Current().roots_;
}

std::unique_ptr<GameObject> GameObject::Detach() {
  auto& siblings = Siblings();
  // The object must still be in its list, as the result isn't checked. IsAlive in SetParent and
  // `dismantled_` in DestroyImmediate prevent a second Detach.
  const auto place = std::ranges::find(siblings, this, &std::unique_ptr<GameObject>::get);
  std::unique_ptr<GameObject> self = std::move(*place);
  siblings.erase(place);
  return self;
}

void GameObject::RefreshActive() {
  // The flags are all set before any hook runs, since a hook may change the tree again.
  std::vector<Component*> changed;
  SpreadActive(changed);
  // Two loops, so that the whole group has woken before the first OnEnable.
  for (Component* component : changed) component->Wake();
  for (Component* component : changed) component->Refresh();
}

void GameObject::SpreadActive(std::vector<Component*>& changed) {
  const bool active =
      activeSelf_ && !building_ && IsAlive() && (!parent_ || parent_->activeInHierarchy_);
  // Children depend on this flag and their own state, so if it stays the same, nothing below
  // changes either.
  if (active == activeInHierarchy_) return;
  activeInHierarchy_ = active;
  for (const auto& component : components_) changed.push_back(component.get());
  for (const auto& child : children_) child->SpreadActive(changed);
}

}  // namespace engine
