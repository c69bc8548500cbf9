#pragma once
#include <functional>
#include <vector>

#include "engine/core/Ref.h"
#include "game/common/IngameChallenge.h"
#include "game/screens/GameUI.h"

namespace game {

class IngameChallengerItemUI;

/// The level's challenges: first a card in the middle of the arena overview (the challenges,
/// their coins and a GO button), then, once the player goes, a compact list in the HUD's top
/// left corner that follows the progress through the fight (read from `IngameChallenges`
/// every quarter second of real time). The match controller shows it when a level is made
/// and hides it when the level ends.
class IngameChallengerUI : public GameUI<IngameChallengerUI> {
 public:
  IngameChallengerUI() { coversArena = false; }  // its list sits in a corner of the HUD, not over it
  /// The card's rows, and the HUD list's.
  std::vector<engine::Ref<IngameChallengerItemUI>> _ingameChallengerItemUis;
  std::vector<engine::Ref<IngameChallengerItemUI>> trackerItems;
  /// The card and the HUD list.
  engine::Ref<engine::GameObject> card, tracker;
  std::function<void()> OnClickGo;

  /// Row i shows challenge i (rows without one are hidden); remembers `onClickGo`.
  void SetMission(const std::vector<IngameChallenge>& missions, std::function<void()> onClickGo);
  /// The GO button: the card gives way to the HUD list, then `OnClickGo` runs.
  void ClickGo();
  /// Shows the card (true) or the HUD list (false).
  void ShowCard(bool isCard);
  bool cardShown() const { return cardShown_; }
  /// Reads the progress now.
  void RefreshProgress();

  void Update() override;

  static IngameChallengerUI* Build(engine::GameObject* uiRoot);

 private:
  bool cardShown_ = true;
  float nextRefresh_ = 0.0f;
};

}  // namespace game
