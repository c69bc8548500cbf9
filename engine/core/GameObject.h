#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/ComponentCast.h"
#include "engine/core/Json.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace engine {

class Component;
class Scene;

namespace detail {
// Defers the use of Component (incomplete here) to template instantiation.
template <class T, class C>
bool AliveAsImpl(const C* c) {
  return c->alive();
}
// Which of the per-frame hooks class T has its own of (defined beside Component).
template <class T>
constexpr uint16_t ComponentHooksOf();
}  // namespace detail

/// A node of the scene: name, tag, layer, active flag, a Transform, components and children.
/// Owned by its Scene; made with `Scene::CreateGameObject` or `Scene::Instantiate`, removed with
/// `Destroy`.
class GameObject : public Referenceable {
 public:
  GameObject(Scene& scene, std::string name);
  ~GameObject() override;

  std::string name;
  std::string tag = "Untagged";

  Scene& scene() const { return *scene_; }
  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }

  int layer() const { return layer_; }
  /// Sets the layer (0..31); colliders follow.
  void SetLayer(int layer);
  /// Sets the layer of this object and every descendant.
  void SetLayerRecursively(int layer);

  bool activeSelf() const { return activeSelf_; }
  /// Active itself and every parent active (and not destroyed). Kept up to date as objects
  /// are shown, hidden, moved and destroyed: it is asked for many times a step.
  bool activeInHierarchy() const { return activeInHierarchy_; }
  /// Activates/deactivates: OnEnable/OnDisable for the components that change, sequences of a
  /// deactivated object stop.
  void SetActive(bool active);
  bool CompareTag(const std::string& t) const { return tag == t; }
  /// True once Destroy was called and the removal is due (the object is "gone").
  bool destroyed() const { return !alive(); }

  /// Name of the template it was built from (empty for hand-made objects) and its values.
  const std::string& templateName() const { return templateName_; }
  const Json& templateValues() const { return templateValues_; }

  // --- components ---
  /// Adds a component (constructed with args). Awake/OnEnable run at once, or, while a template
  /// is being built, once the whole template is built.
  template <class T, class... Args>
  T* AddComponent(Args&&... args) {
    auto c = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = c.get();
    AttachComponent(std::move(c), detail::ComponentHooksOf<T>());
    return raw;
  }
  template <class T>
  T* GetComponent() const {
    for (auto& c : components_)
      if (auto* t = ComponentCast::To<T>(c.get()); t && AliveAs<T>(c.get())) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> out;
    for (auto& c : components_)
      if (auto* t = ComponentCast::To<T>(c.get()); t && AliveAs<T>(c.get())) out.push_back(t);
    return out;
  }
  /// This object first, then its parents.
  template <class T>
  T* GetComponentInParent(bool includeInactive = false) const {
    for (const Transform* t = &transform_; t; t = t->parent()) {
      const GameObject& o = t->gameObject();
      if (!includeInactive && !o.activeInHierarchy()) continue;
      if (T* c = o.GetComponent<T>()) return c;
    }
    return nullptr;
  }
  /// This object first, then its descendants depth-first.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy()) return nullptr;
    if (T* c = GetComponent<T>()) return c;
    for (Transform* ch : transform_.children())
      if (T* c = ch->gameObject().GetComponentInChildren<T>(includeInactive)) return c;
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> out;
    CollectInChildren<T>(out, includeInactive);
    return out;
  }
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  /// Child (or path "a/b") by name; null when absent.
  GameObject* FindChild(const std::string& nameOrPath) const;
  GameObject* parent() const;

  /// A number that changes whenever something below this object (itself included) changes in
  /// a way a children lookup would see: a component added or destroyed, an object shown,
  /// hidden, destroyed, moved to another parent or among its siblings. Caches of lookups
  /// compare it (see ChildComponents).
  uint64_t subtreeVersion() const { return subtreeVersion_; }
  /// Engine-internal: this object's subtree changed (gives it and its parents a new version).
  void NoteSubtreeChanged();

  /// Engine-internal: works activeInHierarchy out again for this object and its subtree (its
  /// parent, active flag or life changed).
  void RefreshActiveInHierarchy();
  /// Engine-internal.
  void OnParentChanged(bool wasActive);
  void NotifyParentChanged();

 private:
  friend class Scene;
  friend class Component;
  void AttachComponent(std::unique_ptr<Component> c, uint16_t hooks);
  template <class T>
  void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy()) return;
    for (auto& c : components_)
      if (auto* t = ComponentCast::To<T>(c.get()); t && AliveAs<T>(c.get())) out.push_back(t);
    for (Transform* ch : transform_.children()) ch->gameObject().CollectInChildren<T>(out, includeInactive);
  }
  // Marks this object, its components and its whole subtree destroyed; every object marked is
  // added to `marked`.
  void MarkDestroyedRecursive(std::vector<GameObject*>& marked);
  template <class T, class C>
  static bool AliveAs(const C* c) {
    return detail::AliveAsImpl<T, C>(c);
  }

  Scene* scene_;
  uint64_t order_ = 0;  // place in the order the scene made its objects
  Transform transform_;
  int layer_ = 0;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = true;  // activeSelf_, alive, and the same of every parent
  uint64_t subtreeVersion_ = 0;
  std::vector<std::unique_ptr<Component>> components_;
  std::string templateName_;
  Json templateValues_;
};

}  // namespace engine

// Component is needed by the lookups above when they are used; included last so that either
// header may come first.
#include "engine/core/Component.h"
