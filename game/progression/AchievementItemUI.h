#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/progression/ProgressionLook.h"

namespace game {

class Achievement;

/// One achievement ladder on the achievements screen: its picture, the current step's
/// description and reward, the progress toward it and the collect button.
class AchievementItemUI : public engine::Component {
 public:
  engine::Ref<engine::UISprite> sprMissionImage;
  engine::Ref<engine::Label> lblDescription, lblReward, lblStep;
  ProgressionLook::ProgressBar bar;
  engine::Ref<engine::Button> btnCollect;

  /// Shows achievement `index` and follows its changes.
  void Bind(int index);
  Achievement* achievement() const;
  void Refresh();
  /// Collects the current step when it is reached and says what it paid.
  void ClickCollect();
  bool wantsUpdates() const override { return false; }

  static AchievementItemUI* Build(engine::GameObject* parent, const std::string& name);

 private:
  int index_ = -1;
  engine::Subscription changeSub_;
};

}  // namespace game
