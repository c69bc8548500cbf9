/*
 * Fills and redraws one row of a challenge list. Build lays the widgets out from the row's width
 * and one of two sizes, SetMission writes a challenge into them, and ShowProgress refreshes just
 * the count and the done mark. SetMission ends with ShowProgress, so a row can be reused for
 * another challenge.
 */
#include "game/screens/IngameChallengerItemUI.h"

#include <algorithm>

#include "engine/core/Scene.h"
#include "engine/render/ShapeLibrary.h"
#include "engine/ui/Label.h"
#include "engine/ui/UIFactory.h"
#include "engine/ui/UISprite.h"
#include "game/screens/ScreenKit.h"

namespace game {

std::string IngameChallengerItemUI::ShapeFor(const IngameChallenge& m) {
  static const std::pair<const char*, const char*> kTypes[] = {
      {"Kill", "target"},        {"DealDamage", "explosion"}, {"Shooting", "bullet"}, {"Headshot", "head"},
      {"PickupWeapon", "rifle"}, {"WebMaker", "spark"},       {"EarnCoin", "coin"},   {"Victory", "trophy"},
      {"Move", "arrow"},         {"Login", "clock"}};
  std::string fallback = "star";
  // At most one entry matches, since the types in the table all differ; a type that is not listed
  // keeps the star.
  for (auto [type, shape] : kTypes)
    if (m.type == type) fallback = shape;
  return ScreenKit::ShapeOr(m.spriteName, fallback);
}

void IngameChallengerItemUI::SetMission(const IngameChallenge& mission) {
  linkMission = mission;
  if (sprMissionImage) {
    sprMissionImage->spriteName = ShapeFor(mission);
    // The shapes have no natural size: they draw at the row's picture height.
    const float h = static_cast<float>(maxHeight);
    sprMissionImage->size = {h, h};
  }
  if (lblMissionDescription) lblMissionDescription->text = mission.description;
  if (lblCoinEarn) lblCoinEarn->text = std::to_string(mission.reward) + " :coin";
  // A reused row may still be dimmed from its last use, so full opacity is restored.
  SetAlpha(1.0f);
  ShowProgress(mission);
}

void IngameChallengerItemUI::ShowProgress(const IngameChallenge& mission) {
  // Copies just the two changing values; type, description and reward stay as SetMission left
  // them.
  linkMission.progress = mission.progress;
  linkMission.done = mission.done;
  if (lblProgress) {
    // Capped for display: 7 of 5 reads "5/5", while `linkMission` keeps the 7.
    const int64_t shown = std::min(mission.progress, mission.amount);
    lblProgress->text =
        mission.done ? "[60E070]DONE[-]" : std::to_string(shown) + "/" + std::to_string(mission.amount);
  }
  if (doneMark) {
    // Switched both ways, so a row reused for an unfinished challenge gets its picture back.
    doneMark->SetActive(mission.done);
    // The mark takes the picture's place.
    if (sprMissionImage) sprMissionImage->gameObject().SetActive(!mission.done);
  }
}

void IngameChallengerItemUI::SetAlpha(float alpha) {
  if (parent) parent->SetAlpha(alpha);
}

IngameChallengerItemUI* IngameChallengerItemUI::Build(engine::GameObject* parentObject,
                                                      const std::string& name, engine::Vector2 pos,
                                                      float width, bool compact) {
  using engine::UIFactory;
  engine::Scene::BuildScope build(parentObject->scene());
  const float height = compact ? 64.0f : 84.0f;
  const float font = compact ? 32.0f : 40.0f;
  engine::UISprite* row =
      UIFactory::Box(parentObject, name, pos, {width, height},
                     compact ? engine::Color(0.1f, 0.12f, 0.18f, 0.82f) : ScreenKit::kPanelLight);
  row->depth = 1;
  auto* item = row->gameObject().AddComponent<IngameChallengerItemUI>();
  // Leaves 18 units of margin: pictures are 66 high in a full row and 46 in a compact one, the
  // same as the icon built below.
  item->maxHeight = static_cast<int>(height - 18.0f);
  // Children are placed from the row's centre. A full row 760 wide has its left edge at -380, its
  // picture centred at -334, its text starting at -286 and its coins ending at 364.
  const float left = -width * 0.5f;

  engine::UISprite* icon =
      UIFactory::Sprite(&row->gameObject(), "Icon", "star", {left + height * 0.5f + 4, 0},
                        {height - 18, height - 18}, engine::Color::white());
  icon->depth = 3;
  engine::Label* description =
      UIFactory::Text(&row->gameObject(), "Description", "", {left + height + 10, 0}, font);
  description->alignment = engine::UITextAlignment::Left;
  description->pivot = {0.0f, 0.5f};
  description->depth = 3;
  engine::Label* coins =
      UIFactory::Text(&row->gameObject(), "Coin", "0", {width * 0.5f - 16, 0}, font, ScreenKit::kGold);
  coins->alignment = engine::UITextAlignment::Right;
  coins->pivot = {1.0f, 0.5f};
  coins->depth = 3;
  engine::UISprite* check =
      UIFactory::Sprite(&row->gameObject(), "Done", "check", {left + height * 0.5f + 4, 0},
                        {height * 0.6f, height * 0.6f}, ScreenKit::kGreen);
  check->depth = 4;
  check->gameObject().SetActive(false);

  item->parent = row;
  item->sprMissionImage = icon;
  item->lblMissionDescription = description;
  item->lblCoinEarn = coins;
  item->doneMark = &check->gameObject();
  if (compact) {
    // On the HUD the progress stands where the coins would be; the coins are paid at the end.
    item->lblProgress = coins;
    // Cleared so that SetMission does not write the reward into the label that now shows progress.
    item->lblCoinEarn = nullptr;
    coins->color = engine::Color::white();
  }
  return item;
}

}  // namespace game
