#include "game/screens/AutoSetDragScrollView.h"

#include "engine/ui/ScrollView.h"
#include "engine/ui/UIDragScrollView.h"

namespace game {

void AutoSetDragScrollView::Attach(engine::GameObject* item) {
  if (!item->GetComponent<engine::UIDragScrollView>()) item->AddComponent<engine::UIDragScrollView>();
  item->AddComponent<AutoSetDragScrollView>();
}

void AutoSetDragScrollView::Awake() {
  auto* drag = GetComponent<engine::UIDragScrollView>();
  if (!drag) return;
  // The list may be hidden (an unselected tab) while its items are made.
  drag->scrollView = GetComponentInParent<engine::ScrollView>(true);
}

}  // namespace game
