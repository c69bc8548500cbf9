#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/common/IngameChallenge.h"

namespace engine {
class Label;
class UIRect;
class UISprite;
}  // namespace engine

namespace game {

/// One challenge row: its picture, its description and its coins (and, on the HUD, its
/// progress). The HUD, the challenge card and the end screen all use it.
class IngameChallengerItemUI : public engine::Component {
 public:
  /// The challenge shown.
  IngameChallenge linkMission;
  /// The row's widget whose alpha dims the whole row.
  engine::Ref<engine::UIRect> parent;
  engine::Ref<engine::UISprite> sprMissionImage;
  /// The picture is scaled down to this height when taller (reference units).
  int maxHeight = 70;
  engine::Ref<engine::Label> lblMissionDescription, lblCoinEarn;
  /// "1/2" (optional) and the done mark (optional).
  engine::Ref<engine::Label> lblProgress;
  engine::Ref<engine::GameObject> doneMark;

  /// Picture, description, the reward as a number, full opacity.
  void SetMission(const IngameChallenge& mission);
  /// The progress and done mark of the challenge as it stands now.
  void ShowProgress(const IngameChallenge& mission);
  /// The row's opacity (the end screen dims challenges that do not pay).
  void SetAlpha(float alpha);

  bool wantsUpdates() const override { return false; }

  /// A row `width` wide under `parent` at `pos`; `compact` rows (the HUD's) are smaller and show
  /// progress.
  static IngameChallengerItemUI* Build(engine::GameObject* parentObject, const std::string& name,
                                       engine::Vector2 pos, float width, bool compact);
  /// The icon drawn for a challenge: its own picture when the shape library has it, else one of
  /// its type.
  static std::string ShapeFor(const IngameChallenge& mission);
};

}  // namespace game
