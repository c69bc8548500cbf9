#pragma once
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/common/Singleton.h"

namespace engine {
class GameObject;
class Label;
class TweenColor;
}  // namespace engine

namespace game {

/// The purse shown on every screen outside a match: coins and gems, counting toward the stored
/// amounts a fifth of the way each frame and snapping once close (within 10 coins, 5 gems).
/// The counts are doubles, exact for every balance a player can hold (whole numbers up to
/// 2^53), so large balances show right and the count always settles. A failed price check
/// (`UserData::CheckCoin`/`CheckGem`) flicks the amount red; a click on either amount opens
/// the shop's coin or gem page.
class ButtonCoinAndGemUI : public Singleton<ButtonCoinAndGemUI> {
 public:
  /// Above the menu and the end screen (whose coins count into it), below dialogs.
  static constexpr int kPanelDepth = 35;
  engine::Ref<engine::Label> lblCoin;
  engine::Ref<engine::Label> lblGem;
  /// The labels' flick (played from its beginning on a failed check; optional).
  engine::Ref<engine::TweenColor> flickCoin, flickGem;
  double targetCoin = 0, targetGem = 0, currentCoin = 0, currentGem = 0;

  void SetCoin() { SetCoin(false); }
  void SetGem() { SetGem(false); }
  void SetCoin(bool isInstant);
  void SetGem(bool isInstant);
  void FlickCoin();
  void FlickGem();
  /// The shop's coin page (a "coming soon" box until the shop exists).
  void ClickCoin();
  void ClickGem();

  void Start() override;
  void Update() override;

  /// Builds the purse (top right) under the UI root.
  static ButtonCoinAndGemUI* Build(engine::GameObject* uiRoot);
  /// What the label shows for an amount.
  static std::string Format(double amount, const char* symbol);

 private:
  static double Approach(double current, double target, double snap);
  engine::Subscription coinSub_, gemSub_, flickCoinSub_, flickGemSub_;
  float lastClick_ = -1000.0f;
  bool CanClick();
};

}  // namespace game
