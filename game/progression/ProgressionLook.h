#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/UISprite.h"
#include "game/progression/BattlePassReward.h"
#include "game/progression/MissionType.h"

namespace game {

/// The look the mission, achievement and battle-pass screens share.
namespace ProgressionLook {

inline constexpr engine::Color kRow{0.18f, 0.21f, 0.3f, 1.0f};
inline constexpr engine::Color kTrack{0.07f, 0.08f, 0.12f, 1.0f};
inline constexpr engine::Color kElite{0.85f, 0.62f, 0.18f, 1.0f};
inline constexpr engine::Color kEliteRow{0.27f, 0.22f, 0.15f, 1.0f};

/// The picture of a mission of that type (its own sprite when drawn, else a fitting icon).
std::string MissionIcon(MissionType type);
/// Width of a progress bar's fill: max × progress / amount rounded, held to 0 … max; full for
/// an amount of 0 or less.
int ProgressBarWidth(int64_t progress, int64_t amount, int maxWidth);

/// A progress bar: a dark track, its fill (left-aligned) and a "progress/amount" label.
struct ProgressBar {
  engine::Ref<engine::UISprite> fill;
  engine::Ref<engine::Label> label;
  int maxWidth = 0;
};
ProgressBar MakeProgressBar(engine::GameObject* parent, engine::Vector2 pos, engine::Vector2 size,
                            engine::Color color, int depth);
/// Shows progress of amount on the bar.
void SetProgressBar(const ProgressBar& bar, int64_t progress, int64_t amount);

/// What a reward shows: its amount with the currency icon, or the item's name.
std::string RewardText(const BattlePassReward& reward);
/// The picture of a reward: the coin or gem, the weapon's, the outfit piece's.
std::string RewardShape(const BattlePassReward& reward);
/// A left-aligned label that shrinks its text to stay within `width` on one line.
void FitWidth(engine::Label* label, float width);
/// Raises a button and everything drawn on it by `depth`, so it draws over the row it sits on.
engine::Button* Lift(engine::Button* button, int depth);
/// A collect button's look: bright in `color` and taking clicks while `on`, grey otherwise.
void SetButtonLook(engine::Button* button, bool on, engine::Color color);
/// The window's close button (a red cross at the top-right of a panel of that size).
engine::GameObject* CloseButton(engine::GameObject* panel, engine::Vector2 panelSize,
                                std::function<void()> onClick);

}  // namespace ProgressionLook
}  // namespace game
