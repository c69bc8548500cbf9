/*
 * Supplies the shared drawing helpers for progress bars, reward texts and pictures, and buttons. A
 * bar is made once by MakeProgressBar, whose returned handles the caller keeps and passes to
 * SetProgressBar on each change. Reward helpers turn a reward into a string, looking weapons and
 * outfit pieces up in the catalogue. The button helpers change widgets that already exist, so they
 * are called after a button is built.
 */
#include "game/progression/ProgressionLook.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/UIFactory.h"
#include "engine/ui/UISprite.h"
#include "game/data/GameData.h"
#include "game/screens/ScreenKit.h"

namespace game::ProgressionLook {

std::string MissionIcon(MissionType type) {
  static const std::pair<MissionType, const char*> kIcons[] = {
      {MissionType::Login, "flag"},           {MissionType::Kill, "target"},
      {MissionType::DealDamage, "lightning"}, {MissionType::Shooting, "ammo"},
      {MissionType::Headshot, "star"},        {MissionType::PickupWeapon, "gift"},
      {MissionType::WebMaker, "spark"},       {MissionType::EarnCoin, "coin"},
      {MissionType::Victory, "trophy"},       {MissionType::Move, "arrow"}};
  // Stays in use for a type the table does not list.
  const char* fallback = "circle";
  for (const auto& [t, icon] : kIcons)
    if (t == type) fallback = icon;
  return ScreenKit::ShapeOr(MissionTypeSprite(type), fallback);
}

int ProgressBarWidth(int64_t progress, int64_t amount, int maxWidth) {
  // Also keeps the division below from dividing by zero.
  if (amount <= 0) return maxWidth;
  // Working in double avoids integer overflow in the product and keeps the fraction: 3 of 7 on a
  // 200 wide bar is 85.7, rounded to 86. The limits are applied before the cast, so a huge
  // progress never reaches the int conversion.
  double width =
      std::round(static_cast<double>(maxWidth) * static_cast<double>(progress) / static_cast<double>(amount));
  if (width < 0) return 0;
  if (width > maxWidth) return maxWidth;
  return static_cast<int>(width);
}

ProgressBar MakeProgressBar(engine::GameObject* parent, engine::Vector2 pos, engine::Vector2 size,
                            engine::Color color, int depth) {
  using engine::UIFactory;
  ProgressBar bar;
  engine::UISprite* track = UIFactory::Box(parent, "Bar", pos, size, kTrack);
  track->depth = depth;
  engine::UISprite* fill =
      UIFactory::Box(&track->gameObject(), "Fill", {-size.x / 2, 0}, {size.x, size.y - 8}, color);
  // With the pivot on the left edge and the position at minus half the track's width, the fill
  // starts at the track's left end, and a change of size.x moves only its right end.
  fill->pivot = {0.0f, 0.5f};
  fill->depth = depth + 1;
  engine::Label* label = UIFactory::Text(&track->gameObject(), "Progress", "0/0", {0, 0}, size.y * 0.7f);
  label->depth = depth + 2;
  bar.fill = fill;
  bar.label = label;
  // This is the full width SetProgressBar scales from; a fractional width loses its fraction.
  bar.maxWidth = static_cast<int>(size.x);
  return bar;
}

void SetProgressBar(const ProgressBar& bar, int64_t progress, int64_t amount) {
  if (bar.fill) {
    int width = ProgressBarWidth(progress, amount, bar.maxWidth);
    bar.fill->size.x = static_cast<float>(width);
    // Hides the fill when the width rounds to 0, as 1 of 1000 does on a 300 wide bar (0.3).
    bar.fill->gameObject().SetActive(width > 0);
  }
  // The label shows the raw numbers, so 12 of 10 reads "12/10" while the fill stops at full width.
  if (bar.label) bar.label->text = std::to_string(progress) + "/" + std::to_string(amount);
}

std::string RewardText(const BattlePassReward& reward) {
  using T = BattlePassReward::RewardType;
  switch (reward.type) {
    case T::Currency:
      return std::to_string(reward.currencyReward.value) +
             (reward.currencyReward.type == Currency::CurrencyType::Gem ? " :gem" : " :coin");
    case T::Weapon: {
      const CatalogueWeapon* w = GameData::GetWeapon(reward.weaponID);
      // An id the catalogue does not know gives an empty text, the same as a reward of type None.
      return w ? w->identifier.weaponName : "";
    }
    case T::Outfit: {
      const EquipmentProperty* p = GameData::GetEquipmentProperty(reward.outfitType, reward.outfitID);
      return p ? p->name : "";
    }
    case T::None:
      break;
  }
  return "";
}

std::string RewardShape(const BattlePassReward& reward) {
  using T = BattlePassReward::RewardType;
  switch (reward.type) {
    case T::Currency:
      return reward.currencyReward.type == Currency::CurrencyType::Gem ? "gem" : "coin";
    case T::Weapon: {
      const CatalogueWeapon* w = GameData::GetWeapon(reward.weaponID);
      // Like RewardText, an unknown id yields an empty string, so callers must be ready for one.
      return w ? ScreenKit::WeaponShape(*w) : "";
    }
    case T::Outfit: {
      const EquipmentProperty* p = GameData::GetEquipmentProperty(reward.outfitType, reward.outfitID);
      return p ? ScreenKit::OutfitShape(p->equipmentSprite, static_cast<int>(reward.outfitType)) : "";
    }
    case T::None:
      break;
  }
  return "";
}

void FitWidth(engine::Label* label, float width) {
  label->alignment = engine::UITextAlignment::Left;
  // The label's position now marks its left edge instead of its centre, so place it accordingly.
  label->pivot = {0.0f, 0.5f};
  label->overflow = engine::UITextOverflow::ShrinkContent;
  // The height comes from the font size at this moment (40 gives 52), so set the font size before
  // calling.
  label->size = {width, label->fontSize * 1.3f};
}

engine::Button* Lift(engine::Button* button, int depth) {
  if (!button) return button;
  // Adding to each depth keeps the order within the button: 1 and 2 lifted by 4 become 5 and 6. A
  // second call lifts again.
  for (engine::UIWidget* w : button->gameObject().GetComponentsInChildren<engine::UIWidget>(true))
    w->depth += depth;
  return button;
}

void SetButtonLook(engine::Button* button, bool on, engine::Color color) {
  if (!button) return;
  // The order matters: the colour is written and captured while the button is enabled, then the
  // final state is set, and SnapToState comes last so that it acts on that state.
  button->SetIsEnabled(true);
  if (engine::UIWidget* w = button->widget()) w->color = on ? color : ScreenKit::kGrey;
  button->CaptureDefaults();
  button->SetIsEnabled(on);
  button->SnapToState();
}

engine::GameObject* CloseButton(engine::GameObject* panel, engine::Vector2 panelSize,
                                std::function<void()> onClick) {
  // Placed 20 units in from the panel's top and right edges: a 1160 by 960 panel gives (560, 460).
  engine::Button* close = engine::UIFactory::IconButton(
      panel, "Close", "cross", {panelSize.x / 2 - 20, panelSize.y / 2 - 20}, 96, ScreenKit::kRed);
  close->widget()->raycastTarget = true;
  Lift(close, 4);
  close->onClick.Add(std::move(onClick));
  return &close->gameObject();
}

}  // namespace game::ProgressionLook
