/*
 * Forwards presses and drags to the referenced scroll view. Each handler checks the view again, so
 * one that is disabled in mid-drag gets no OnDragEnd from here.
 */
#include "engine/ui/UIDragScrollView.h"

#include "engine/ui/ScrollView.h"

namespace engine {

void UIDragScrollView::OnPress(bool isDown) {
  if (ScrollView* view = scrollView.get(); view && view->isActiveAndEnabled()) view->OnPress(isDown);
}

void UIDragScrollView::OnDragStart() {
  if (ScrollView* view = scrollView.get(); view && view->isActiveAndEnabled()) view->OnDragStart();
}

void UIDragScrollView::OnDrag(Vector2 delta) {
  if (ScrollView* view = scrollView.get(); view && view->isActiveAndEnabled()) view->OnDrag(delta);
}

void UIDragScrollView::OnDragEnd() {
  if (ScrollView* view = scrollView.get(); view && view->isActiveAndEnabled()) view->OnDragEnd();
}

}  // namespace engine
