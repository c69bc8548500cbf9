/*
 * Keeps a list of live screens, filled by the constructor and trimmed by the destructor, and walks
 * it to route a back key or to tell whether a shown screen lies above a given depth.
 */
#include "game/screens/ScreenBack.h"

#include <algorithm>

namespace game {

std::vector<ScreenBack*>& ScreenBack::live() {
  static std::vector<ScreenBack*> screens;
  return screens;
}

ScreenBack::ScreenBack() { live().push_back(this); }
ScreenBack::~ScreenBack() { std::erase(live(), this); }

bool ScreenBack::Dispatch(BackKey key) {
  std::vector<ScreenBack*> up;
  for (ScreenBack* s : live())
    if (s->BackShown()) up.push_back(s);
  // The stable sort leaves screens of equal depth in construction order, so the older one is asked
  // first.
  std::stable_sort(up.begin(), up.end(),
                   [](ScreenBack* a, ScreenBack* b) { return a->BackDepth() > b->BackDepth(); });
  // Handlers may show or destroy screens: check each is still registered before asking it.
  for (ScreenBack* s : up)
    if (std::find(live().begin(), live().end(), s) != live().end() && s->BackShown() && s->OnBackKey(key))
      return true;
  return false;
}

bool ScreenBack::AnyShownAbove(int depth) {
  return std::any_of(live().begin(), live().end(),
                     [depth](const ScreenBack* s) { return s->BackShown() && s->BackDepth() > depth; });
}

}  // namespace game
