#pragma once
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/screens/GameUI.h"

namespace game {

class DailyMissionItemUI;

/// Today's four daily missions. Once every one is taken the list gives way to an offer: a
/// rewarded video for four fresh missions. Posts the menu's "Mission" dot while something can
/// be collected.
class DailyMissionUI : public GameUI<DailyMissionUI> {
 public:
  std::vector<engine::Ref<DailyMissionItemUI>> items;
  /// The mission list and the ad offer that replaces it.
  engine::Ref<engine::GameObject> missionGroup, adOffer;
  engine::Ref<engine::GameObject> btnWatchVideo;

  void Awake() override;
  /// Binds the items to today's missions and registers the menu's opener.
  void Start() override;
  /// Binds item k to today's mission k.
  void Bind();
  /// Every mission taken: the offer instead of the list.
  void CheckCompletion();
  void ClickBack();
  /// Asks for a rewarded video; once watched, four fresh missions.
  void ClickWatchVideo();
  bool adPending() const { return adPending_; }
  bool wantsUpdates() const override { return false; }

  static DailyMissionUI* Build(engine::GameObject* uiRoot);

 private:
  std::vector<engine::Subscription> subs_, missionSubs_;
  bool adPending_ = false;
};

}  // namespace game
