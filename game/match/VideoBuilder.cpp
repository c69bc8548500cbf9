/*
 * Gates the recording build's start-up on one flag and hands out weapons from a list in turn;
 * ShowButton and SwitchWeapon themselves do not check that flag.
 */
#include "game/match/VideoBuilder.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/fighter/SpiderController.h"
#include "game/match/DelayedEquip.h"
#include "game/match/GameController.h"
#include "game/match/TutorialController.h"

namespace game {

bool VideoBuilder::IsVideoBuild() {
  VideoBuilder* builder = gInstance();
  return builder && builder->videoBuild;
}

void VideoBuilder::LoadOnceTime() {
  if (videoBuild) TutorialController::SetPlayTutorial(true);
}

void VideoBuilder::Start() {
  if (!videoBuild) return;
  ShowButton(show);
  currentWeapon = 0;
}

void VideoBuilder::ShowButton(bool b) {
  // Records the request itself, so it changes even when the list holds no buttons.
  _buttonsShown = b;
  for (const auto& button : gojs)
    if (button) button->SetActive(b);
}

void VideoBuilder::SwitchWeapon() {
  GameController* game = GameController::gInstance();
  SpiderController* p = game ? game->player.get() : nullptr;
  if (!p || !p->weaponManager) return;
  if (videoWeapons.empty()) {
    engine::Log::Warn("the video build has no weapons to hand out");
    return;
  }
  // A list that shrank since the last press starts over.
  if (currentWeapon < 0 || currentWeapon >= static_cast<int>(videoWeapons.size())) currentWeapon = 0;
  DelayedEquip::Arm(*this, *p, videoWeapons[static_cast<size_t>(currentWeapon)], false);
  // With three weapons the index runs 0, 1, 2, 0, moving on whatever Arm returned; the early
  // return on an empty list keeps this divisor above zero.
  currentWeapon = (currentWeapon + 1) % static_cast<int>(videoWeapons.size());
}

}  // namespace game
