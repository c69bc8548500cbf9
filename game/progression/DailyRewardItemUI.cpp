/*
 * Draws one day card of the login reward. Build creates the parts and stores the day and amount,
 * Start turns those into text, and Update makes the border and tick follow the two flags. The
 * owning screen only has to set isSelected and isClaimed; it need not call the card.
 */
#include "game/progression/DailyRewardItemUI.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/UIFactory.h"
#include "engine/ui/UISprite.h"
#include "game/screens/ScreenKit.h"

namespace game {

void DailyRewardItemUI::Start() {
  // Day numbers are whole in practice; a fractional one shows as authored.
  const bool whole = std::floor(day) == day;
  // Day 3 reads "Day 3", while 2.5 would read "Day 2.500000", since std::to_string prints six
  // decimals.
  if (lblDay)
    lblDay->text = "Day " + (whole ? std::to_string(static_cast<long long>(day)) : std::to_string(day));
  if (lblAmount) lblAmount->text = ":coin +" + std::to_string(earnAmount);
  // Applies flags set before the start right away, without waiting for the next update.
  Update();
}

void DailyRewardItemUI::Update() {
  // SetActive is called only when the state differs, so an unchanged card costs just a comparison
  // per frame.
  if (border && border->activeSelf() != isSelected) border->SetActive(isSelected);
  if (claimedMark && claimedMark->activeSelf() != isClaimed) claimedMark->SetActive(isClaimed);
}

DailyRewardItemUI* DailyRewardItemUI::Build(engine::GameObject* parent, const std::string& name,
                                            engine::Vector2 pos, float day, int64_t earnAmount) {
  using engine::UIFactory;
  engine::GameObject* root = UIFactory::Object(parent, name, pos);
  auto* item = root->AddComponent<DailyRewardItemUI>();
  // Both values must be in place before Start runs, because the texts are written there and not
  // refreshed later.
  item->day = day;
  item->earnAmount = earnAmount;
  // The box is 32 larger than the back panel in each direction and lies beneath it, so a rim of 16
  // shows on every side.
  engine::UISprite* border = UIFactory::Box(root, "Border", {0, 0}, {262, 352}, ScreenKit::kGold);
  border->borderColor = engine::Color(1.0f, 0.95f, 0.6f, 1.0f);
  border->depth = 1;
  engine::UISprite* back = UIFactory::Box(root, "Back", {0, 0}, {230, 320}, ScreenKit::kPanelLight);
  back->depth = 2;
  item->lblDay = UIFactory::Text(root, "Day", "", {0, 115}, 40, ScreenKit::kGold);
  item->lblDay->depth = 4;
  engine::UISprite* gift = UIFactory::Sprite(root, "Gift", "coin", {0, 10}, {120, 120}, ScreenKit::kGold);
  gift->depth = 4;
  item->lblAmount = UIFactory::Text(root, "Amount", "", {0, -100}, 38);
  item->lblAmount->depth = 4;
  engine::UISprite* tick =
      UIFactory::Sprite(root, "Claimed", "check", {70, 110}, {64, 64}, ScreenKit::kGreen);
  tick->depth = 6;
  item->border = &border->gameObject();
  item->claimedMark = &tick->gameObject();
  // Both marks start hidden, matching the flags' initial false.
  border->gameObject().SetActive(false);
  tick->gameObject().SetActive(false);
  return item;
}

}  // namespace game
