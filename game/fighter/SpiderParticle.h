#pragma once
#include "engine/core/Component.h"

namespace game {

/// The fighter's status effects: shield, freeze and heal (least form: it records what plays;
/// the particle looks come with the skins).
class SpiderParticle : public engine::Component {
 public:
  void PlayShield(bool play) { shield_ = play; }
  void PlayFreeze() { ++freezes_; }
  void PlayHeal() { ++heals_; }
  bool shieldPlaying() const { return shield_; }
  int freezeCount() const { return freezes_; }
  int healCount() const { return heals_; }
  bool wantsUpdates() const override { return false; }

 private:
  bool shield_ = false;
  int freezes_ = 0;
  int heals_ = 0;
};

}  // namespace game
