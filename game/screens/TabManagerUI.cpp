/*
 * Turns a button's click into a tab index, then switches contents and button looks in one pass
 * before telling listeners.
 */
#include "game/screens/TabManagerUI.h"

#include "engine/core/GameObject.h"
#include "game/screens/ButtonTabUI.h"

namespace game {

void TabManagerUI::Awake() {
  for (Tab& tab : tabs)
    if (tab.button) subs_.push_back(tab.button->OnClick.Subscribe([this](ButtonTabUI* b) { ClickTab(b); }));
  if (!tabs.empty()) ClickTab(tabs.front().button.get());
}

void TabManagerUI::ClickTab(ButtonTabUI* button) {
  // The null check keeps a null button from matching a tab whose own button is unset.
  for (size_t i = 0; i < tabs.size(); ++i)
    if (tabs[i].button.get() == button && button) return SelectTab(static_cast<int>(i));
}

void TabManagerUI::SelectTab(int index) {
  if (index < 0 || index >= static_cast<int>(tabs.size())) return;
  for (size_t i = 0; i < tabs.size(); ++i) {
    const bool on = static_cast<int>(i) == index;
    for (auto& content : tabs[i].tabContents)
      if (content) content->SetActive(on);
    if (tabs[i].button) tabs[i].button->ActiveButton(on);
  }
  // Stored before the event, so listeners calling selectedIndex() get the new tab.
  selected_ = index;
  onTabChanged.Invoke(index);
}

}  // namespace game
