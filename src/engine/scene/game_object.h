#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/transform.h"

namespace engine {

/// A named place in the scene that owns its components and its children. A reference to one is
/// good until the end of the frame, whatever is destroyed; beyond that, hold a Handle.
/// Main thread only.
class GameObject final : public Object, public Transform {
 public:
  using Builder = std::function<void(GameObject& root)>;

  /// A new object, at the top of the scene unless a parent is given. Nothing on or below it wakes
  /// until `build` has returned.
  static GameObject& Create(std::string name, GameObject* parent = nullptr,
                            const Builder& build = nullptr);
  GameObject& AddChild(std::string name, Vec3 localPosition = Vec3(0));

  /// The first active object of that name, or null.
  static GameObject* Find(std::string_view name);
  /// The first T on any active object, or null. T may be an interface.
  template <class T>
  static T* FindComponent() {
    T* found = nullptr;
    VisitActive([&](GameObject& object) { return (found = object.Get<T>()) != nullptr; });
    return found;
  }
  template <class T>
  static std::vector<T*> FindComponents() {
    std::vector<T*> found;
    VisitActive([&](GameObject& object) {
      object.Collect(found);
      return false;
    });
    return found;
  }

  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  const std::string& Tag() const { return tag_; }
  void SetTag(std::string tag) { tag_ = std::move(tag); }

  bool ActiveSelf() const { return activeSelf_; }
  bool ActiveInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool active);

  GameObject* Parent() const { return parent_; }
  /// Makes it the last child, or a top object for null. Its local transform is kept.
  void SetParent(GameObject* parent);
  /// Oldest first. Those marked for destruction are still listed, as inactive.
  const std::vector<std::unique_ptr<GameObject>>& Children() const { return children_; }
  /// The first object of that name anywhere below, active or not, or null.
  GameObject* FindChild(std::string_view name) const;

  /// On an active object the component wakes at once.
  template <class T, class... Args>
  T& Add(Args&&... args) {
    return static_cast<T&>(Attach(std::make_unique<T>(std::forward<Args>(args)...)));
  }
  Component& Attach(std::unique_ptr<Component> component);

  /// The first component that is a T, or null. T may be an interface.
  template <class T>
  T* Get() const {
    for (const auto& component : components_) {
      if (T* found = As<T>(*component)) return found;
    }
    return nullptr;
  }
  /// The same, looking here and then at the parents.
  template <class T>
  T* GetInParent() const {
    T* found = Get<T>();
    return found || !parent_ ? found : parent_->GetInParent<T>();
  }
  /// The same, looking here and then at everything below, active or not.
  template <class T>
  T* GetInChildren() {
    T* found = nullptr;
    Visit([&](GameObject& object) { return (found = object.Get<T>()) != nullptr; });
    return found;
  }
  const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

  /// Marks the object and all below it for destruction. They go inactive at once and are no longer
  /// found; IsAlive turns false, and whatever they own ends. Handles stay good until the end of the
  /// frame, when the destroy hooks run.
  void Destroy();
  /// Destroys it after a delay in game time. Unlike a tween, this can't be cancelled.
  void Destroy(float delay);
  /// Also runs the destroy hooks and revokes the handles now.
  void DestroyImmediate();

  /// Moves the object to the top of the scene and lets it survive scene loads.
  void KeepAcrossScenes();

 private:
  friend class World;

  /// Visits parents before children, until the visitor returns true.
  using Visitor = std::function<bool(GameObject&)>;
  static void VisitActive(const Visitor& visitor);
  bool Visit(const Visitor& visitor, bool activeOnly = false);

  template <class T>
  static T* As(Component& component) {
    T* found = dynamic_cast<T*>(&component);
    return found && component.IsAlive() ? found : nullptr;
  }
  template <class T>
  void Collect(std::vector<T*>& found) const {
    for (const auto& component : components_) {
      if (T* match = As<T>(*component)) found.push_back(match);
    }
  }

  explicit GameObject(std::string name) : name_(std::move(name)) {}

  std::vector<std::unique_ptr<GameObject>>& Siblings();
  std::unique_ptr<GameObject> Detach();
  void RefreshActive();
  void SpreadActive(std::vector<Component*>& changed);

  std::string name_;
  std::string tag_;
  GameObject* parent_ = nullptr;
  std::vector<std::unique_ptr<GameObject>> children_;
  std::vector<std::unique_ptr<Component>> components_;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = false;
  bool building_ = true;
  bool keptAcrossScenes_ = false;
  bool dismantled_ = false;
};

}  // namespace engine
