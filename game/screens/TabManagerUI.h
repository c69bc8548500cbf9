#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace game {

class ButtonTabUI;

/// Tabs: each tab is a button and the objects it shows. Picking a tab shows its contents and
/// its button's selected look and switches every other tab's contents off. Fill `tabs` before
/// the component wakes (inside the screen's build scope); the first tab starts selected.
///
///   auto* tabs = page->AddComponent<TabManagerUI>();
///   tabs->tabs = {{weaponsButton, {weaponsGrid}}, {outfitButton, {outfitGrid}}};
///   tabs->onTabChanged.Add([](int index) { ... });
class TabManagerUI : public engine::Component {
 public:
  struct Tab {
    engine::Ref<ButtonTabUI> button;
    std::vector<engine::Ref<engine::GameObject>> tabContents;
  };
  std::vector<Tab> tabs;
  /// Raised with the index of the tab picked (also for the first tab when the manager wakes).
  engine::Event<int> onTabChanged;

  /// Selects the tab of this button (nothing for a button that is not one of the tabs).
  void ClickTab(ButtonTabUI* button);
  /// Selects the tab at this index.
  void SelectTab(int index);
  /// Index of the selected tab (-1 before any).
  int selectedIndex() const { return selected_; }

  void Awake() override;
  bool wantsUpdates() const override { return false; }

 private:
  std::vector<engine::Subscription> subs_;
  int selected_ = -1;
};

}  // namespace game
