#pragma once
// Small stand-ins for the parts of the game the match calls but that are not built yet: the
// aiming skill and brain settings of a fighter and the video-capture flag. Each keeps what it is told, so the
// calls are in place and can be checked, and does nothing else. Replace each with the real part as it lands.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

/// Stand-in for the brain and the aiming helper of a fighter: the match sets the aim skill, the
/// AI level and whether the brain accepts orders; the AI reads them once it exists.
class FighterSkillStandIn : public engine::Component {
 public:
  /// Aiming skill 0..100 (100: exact aim).
  float accurate = 0;
  int aiLevel = 0;
  bool AIAccept = false;

  void SetAccurate(float value) { accurate = value; }
  void SetAILevel(int level) { aiLevel = level; }
  bool wantsUpdates() const override { return false; }

  /// The stand-in on a fighter, added when missing.
  static FighterSkillStandIn& On(engine::GameObject& fighter);
};

/// Stand-in for the video-capture builder's switch (the end of a level waits longer in a video
/// build).
struct VideoBuildStandIn {
  static inline bool videoBuild = false;
};

}  // namespace game
