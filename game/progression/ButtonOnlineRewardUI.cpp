/*
 * Keeps the menu's online-bonus button in step with OnlineBonus. Update polls at most once a
 * second while the button is visible and hands over to Check, which writes the notification dot,
 * the countdown and canReward together. ClickThis relies on that stored flag instead of asking
 * OnlineBonus again.
 */
#include "game/progression/ButtonOnlineRewardUI.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Label.h"
#include "engine/ui/UIFactory.h"
#include "engine/ui/UISprite.h"
#include "game/progression/OnlineBonus.h"
#include "game/progression/OnlineBonusUI.h"
#include "game/screens/App.h"
#include "game/screens/ScreenDirectory.h"
#include "game/screens/ScreenKit.h"

namespace game {

void ButtonOnlineRewardUI::Update() {
  if (!group || !group->activeInHierarchy()) return;
  if (engine::Time::unscaledTime() - lastTimeCountCheck < 1.0f) return;
  Check();
}

void ButtonOnlineRewardUI::Check() {
  // Stamped on direct calls too, so the next polled check is a full second away; the initial -1000
  // lets the first visible Update check at once.
  lastTimeCountCheck = engine::Time::unscaledTime();
  const bool ready = OnlineBonus::IsReady();
  // The directory's own value is compared as well, so a dot changed elsewhere is corrected even
  // when readiness stayed the same.
  if (ready != canReward || ScreenDirectory::Notification(ScreenDirectory::kOnlineBonus) != ready)
    ScreenDirectory::SetNotification(ScreenDirectory::kOnlineBonus, ready);
  canReward = ready;
  if (groupTimer) groupTimer->SetActive(!ready);
  if (!ready && lblTimer) lblTimer->text = OnlineBonus::FormatRemaining(OnlineBonus::RemainingTicks());
}

void ButtonOnlineRewardUI::ClickThis() {
  if (!canReward || !group || !App::CanClick(group.get())) return;
  if (OnlineBonusUI* bonus = OnlineBonusUI::gInstance()) bonus->SShow();
}

ButtonOnlineRewardUI* ButtonOnlineRewardUI::Attach(engine::GameObject* menuButton) {
  if (!menuButton) return nullptr;
  using engine::UIFactory;
  auto* button = menuButton->AddComponent<ButtonOnlineRewardUI>();
  button->group = menuButton;
  engine::UISprite* pill = UIFactory::Box(menuButton, "Timer", {0, -150}, {150, 54}, ScreenKit::kInk);
  pill->depth = 6;
  engine::Label* time = UIFactory::Text(&pill->gameObject(), "Time", "05:00", {0, 0}, 34);
  time->depth = 7;
  button->groupTimer = &pill->gameObject();
  button->lblTimer = time;
  return button;
}

}  // namespace game
