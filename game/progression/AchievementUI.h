#pragma once
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/screens/GameUI.h"

namespace game {

class AchievementItemUI;

/// The achievement ladders, one row each, in a list that scrolls. Posts the menu's
/// "Achievement" dot while a step can be collected.
class AchievementUI : public GameUI<AchievementUI> {
 public:
  std::vector<engine::Ref<AchievementItemUI>> items;

  void Awake() override;
  void Start() override;
  /// Binds item k to achievement k, for as many items as the screen holds.
  void Bind();
  void ClickBack();
  bool wantsUpdates() const override { return false; }

  /// Builds the screen with one row per achievement the missions hold now (at least `minRows`).
  static AchievementUI* Build(engine::GameObject* uiRoot);

 private:
  std::vector<engine::Subscription> subs_;
};

}  // namespace game
