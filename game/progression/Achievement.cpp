#include "game/progression/Achievement.h"

#include <cmath>

#include "engine/store/PreferenceStore.h"
#include "game/data/UserData.h"

namespace game {

int Achievement::CurrentStep() const {
  return engine::PreferenceStore::Current().GetInt(PrevKey() + "_Step", 0);
}

void Achievement::SetCurrentStep(int step) {
  engine::PreferenceStore::Current().SetInt(PrevKey() + "_Step", step);
}

int64_t Achievement::GetAmount() const {
  const int step = CurrentStep();
  // (step + 1) additions of 1.2^step, then the base: in single precision as a sum would be.
  float ladder = static_cast<float>(step + 1) * std::pow(1.2f, static_cast<float>(step));
  return SaturatingTruncate(static_cast<double>(ladder * static_cast<float>(baseAmount)));
}

void Achievement::TakeReward() {
  const int64_t reward = GetReward();
  const int step = CurrentStep();
  // The step moves first, so the same target cannot be collected twice.
  SetCurrentStep(step + 1);
  UserData::SetCoin(UserData::Coin() + reward);
  OnChange.Invoke();
}

}  // namespace game
