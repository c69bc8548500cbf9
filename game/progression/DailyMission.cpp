#include "game/progression/DailyMission.h"

#include "game/data/ProfileStorage.h"

namespace game {

bool DailyMission::IsTook() const { return ProfileStorage::GetBool(PrevKey() + "_Took"); }

void DailyMission::SetIsTook(bool took) { ProfileStorage::SetBool(PrevKey() + "_Took", took); }

void DailyMission::TakeReward() {
  if (IsTook()) return;
  // Marked before paying, so nothing that runs on the coin change can take it a second time.
  SetIsTook(true);
  Mission::TakeReward();
  OnChange.Invoke();
}

}  // namespace game
