/*
 * Builds the common skeleton of a screen: a root, a switchable panel group under it, and the show
 * and hide animations that act on that group. MakeScreen comes first, since its Parts tell AddFade
 * where tweens and managers go. The remaining functions place veils, dialog backs, anchors and
 * buttons, or choose a shape name with a fallback when the library does not know the picture.
 */
#include "game/screens/ScreenKit.h"

#include "engine/core/Scene.h"
#include "engine/render/ShapeLibrary.h"
#include "engine/ui/Button.h"
#include "engine/ui/TweenAlpha.h"
#include "engine/ui/TweenScale.h"
#include "engine/ui/UIFactory.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UIWidget.h"
#include "game/screens/TweenManager.h"
#include "game/weapons/CatalogueWeapon.h"

namespace game::ScreenKit {

Parts MakeScreen(engine::GameObject* uiRoot, const std::string& name, int depth) {
  Parts p;
  p.root = engine::UIFactory::Object(uiRoot, name);
  p.panel = engine::UIFactory::Panel(p.root, "Group", depth);
  // The group is the panel's own object, a child of the root, so switching it off leaves the root
  // and the components on it running.
  p.group = &p.panel->gameObject();
  return p;
}

namespace {
// Adds a tween that starts disabled, so nothing moves until it is played. Its group number is how
// a manager tells show tweens from hide tweens on the same target: the fade in and the fade out
// both sit on parts.group.
template <class T>
T* Tween(engine::GameObject* target, float group, float seconds) {
  auto* t = target->AddComponent<T>();
  t->tweenGroup = static_cast<int>(group);
  t->duration = seconds;
  t->method = engine::UIEase::EaseOut;
  t->SetEnabled(false);
  return t;
}

// The manager gets its own child of the root, beside the group instead of inside it, so it stays
// active while the group it animates is switched off.
TweenManager* Manager(const Parts& parts, const std::string& name, float group) {
  auto* m = engine::UIFactory::Object(parts.root, name)->AddComponent<TweenManager>();
  m->_tweenTargets = parts.group;
  m->tweenGroup = group;
  return m;
}
}  // namespace

std::pair<TweenManager*, TweenManager*> AddFade(const Parts& parts, engine::GameObject* content,
                                                float showSeconds, float hideSeconds) {
  auto* in = Tween<engine::TweenAlpha>(parts.group, kShowGroup, showSeconds);
  in->from = 0.0f;
  in->to = 1.0f;
  // Only `content` grows, from 92% to full size. A veil placed directly in the group fades with it
  // but keeps its size.
  if (content) {
    auto* grow = Tween<engine::TweenScale>(content, kShowGroup, showSeconds);
    grow->from = {0.92f, 0.92f};
    grow->to = {1.0f, 1.0f};
  }
  // Hiding only fades; no scale tween belongs to the hide group, so `content` is not shrunk.
  auto* out = Tween<engine::TweenAlpha>(parts.group, kHideGroup, hideSeconds);
  out->from = 1.0f;
  out->to = 0.0f;
  return {Manager(parts, "ShowTween", kShowGroup), Manager(parts, "HideTween", kHideGroup)};
}

engine::GameObject* Anchored(engine::GameObject* parent, const std::string& name, engine::UIAnchor side,
                             engine::Vector2 offset) {
  engine::GameObject* o = engine::UIFactory::Object(parent, name);
  // The one-unit widget is there to carry the anchor and offset; it draws nothing itself.
  auto* w = o->AddComponent<engine::UIWidget>();
  w->size = {1, 1};
  w->anchor = side;
  w->anchorOffset = offset;
  return o;
}

void AddVeil(engine::GameObject* group, engine::Color color) {
  // Centred and far larger than a dialog, so its edges stay out of view. The depth of -10 puts it
  // under DialogBack, which sits at 0.
  engine::UISprite* veil = engine::UIFactory::Sprite(group, "Veil", "square", {0, 0}, {4000, 3000}, color);
  veil->outlineWidth = 0.0f;
  veil->raycastTarget = true;
  veil->depth = -10;
}

engine::UISprite* DialogBack(engine::GameObject* content, engine::Vector2 size) {
  engine::UISprite* back = engine::UIFactory::Box(content, "Back", {0, 0}, size, kPanel);
  back->raycastTarget = true;
  back->depth = 0;
  return back;
}

engine::Button* Button(engine::GameObject* parent, const std::string& name, const std::string& text,
                       engine::Vector2 pos, engine::Vector2 size, engine::Color color,
                       std::function<void()> onClick) {
  engine::Button* b = engine::UIFactory::TextButton(parent, name, text, pos, size, color);
  b->widget()->raycastTarget = true;
  // An empty function is not added to the event, so a button may be built without a handler.
  if (onClick) b->onClick.Add(std::move(onClick));
  return b;
}

std::string ShapeOr(const std::string& picture, const std::string& fallback) {
  return !picture.empty() && engine::ShapeLibrary::Find(picture) ? picture : fallback;
}

std::string WeaponShape(const CatalogueWeapon& weapon) {
  static const std::pair<const char*, const char*> kFamilies[] = {{"RifleGun", "rifle"},
                                                                  {"TwoMuzzleGun", "rifle"},
                                                                  {"BurstGun", "rifle"},
                                                                  {"MultiShootGun", "shotgun"},
                                                                  {"Shotgun", "shotgun"},
                                                                  {"SingleShotGun", "pistol"},
                                                                  {"SingleShotGunReload", "pistol"},
                                                                  {"Rocket", "rocket"},
                                                                  {"FlameGun", "flame"},
                                                                  {"LaserCannon", "launcher"},
                                                                  {"XGun", "lightning"},
                                                                  {"ParticleBlade", "blade"},
                                                                  {"ParticleBlade2Direction", "blade"},
                                                                  {"Grenade", "grenade"},
                                                                  {"Mine", "mine"}};
  std::string fallback = "rifle";
  for (auto [kind, shape] : kFamilies)
    if (weapon.kind == kind) fallback = shape;
  return ShapeOr(weapon.identifier.weaponTexture, fallback);
}

std::string OutfitShape(const std::string& picture, int slot) {
  static const char* kSlots[] = {"hat", "shield", "hexagon", "chevron"};
  // Slot 2 falls back to "hexagon"; a slot outside 0 to 3, such as -1 or 4, falls back to "square"
  // instead of reading past the table.
  return ShapeOr(picture, slot >= 0 && slot < 4 ? kSlots[slot] : "square");
}

}  // namespace game::ScreenKit
