#pragma once
#include "game/screens/RevivalUIBase.h"

namespace game {

/// The variant of the revival offer chosen by the remote setting "revival_by" =
/// "rewarded_interstitial": the same countdown and decline button, no watch button; when the
/// countdown ends it closes without revival.
class RevivalUI_RewardedInterstitial : public RevivalUIBase<RevivalUI_RewardedInterstitial> {
 public:
  static RevivalUI_RewardedInterstitial* Build(engine::GameObject* uiRoot);

 protected:
  void OnTimeUp() override;
};

}  // namespace game
