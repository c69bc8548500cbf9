#pragma once
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/common/Singleton.h"

namespace engine {
class Label;
}

namespace game {

/// The purse shown on every screen outside a match: coins and gems, counting toward the stored
/// amounts a fifth of the way each frame and snapping once close (within 10 coins, 5 gems).
class ButtonCoinAndGemUI : public Singleton<ButtonCoinAndGemUI> {
 public:
  engine::Ref<engine::Label> lblCoin;
  engine::Ref<engine::Label> lblGem;
  float targetCoin = 0, targetGem = 0, currentCoin = 0, currentGem = 0;

  void SetCoin() { SetCoin(false); }
  void SetGem() { SetGem(false); }
  void SetCoin(bool isInstant);
  void SetGem(bool isInstant);

  void Start() override;
  void Update() override;

 private:
  static float Approach(float current, float target, float snap);
  engine::Subscription coinSub_, gemSub_;
};

}  // namespace game
