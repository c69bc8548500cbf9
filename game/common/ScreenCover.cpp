/*
 * Keeps one shared list of registered objects and reports the screen as covered while at least one
 * of them is active in its hierarchy.
 */
#include "game/common/ScreenCover.h"

#include <algorithm>

#include "engine/core/GameObject.h"

namespace game {

std::vector<engine::Ref<engine::GameObject>>& ScreenCover::covers() {
  static std::vector<engine::Ref<engine::GameObject>> list;
  return list;
}

void ScreenCover::Register(engine::GameObject& content) {
  auto& list = covers();
  // Emptied references are dropped here, so the list does not grow with objects that are gone.
  std::erase_if(list, [](const engine::Ref<engine::GameObject>& r) { return !r; });
  if (std::none_of(list.begin(), list.end(), [&](const auto& r) { return r.get() == &content; }))
    list.emplace_back(&content);
}

bool ScreenCover::Covered() {
  const auto& list = covers();
  // Tested before use, because a reference may have emptied since the last Register.
  return std::any_of(list.begin(), list.end(), [](const auto& r) { return r && r->activeInHierarchy(); });
}

void ScreenCover::Clear() { covers().clear(); }

}  // namespace game
