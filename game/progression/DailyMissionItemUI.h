#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/progression/ProgressionLook.h"

namespace engine {
class Button;
class Label;
class UISprite;
}  // namespace engine

namespace game {

class DailyMission;

/// One of today's missions on the daily screen: its picture, description, reward, progress bar
/// and collect button (bright while collectable). A taken mission's row hides.
class DailyMissionItemUI : public engine::Component {
 public:
  engine::Ref<engine::UISprite> sprMissionImage;
  engine::Ref<engine::Label> lblDescription, lblReward;
  ProgressionLook::ProgressBar bar;
  engine::Ref<engine::Button> btnCollect;

  /// Shows today's mission in slot `slot` and follows its changes.
  void Bind(int slot);
  /// The bound mission, or null.
  DailyMission* mission() const;
  void Refresh();
  /// Collects the mission when it can be: pays it and says so in a message box.
  void ClickCollect();
  bool wantsUpdates() const override { return false; }

  static DailyMissionItemUI* Build(engine::GameObject* parent, const std::string& name);

 private:
  int slot_ = -1;
  engine::Subscription changeSub_;
};

}  // namespace game
