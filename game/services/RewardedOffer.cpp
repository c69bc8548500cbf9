/*
 * Ties an ad request to the shared state that was current when it was made, so Reset or
 * destruction orphans its callbacks without cancelling the ad.
 */
#include "game/services/RewardedOffer.h"

#include "game/services/AdsBridge.h"

namespace game {

RewardedOffer::RewardedOffer() : state_(std::make_shared<State>()) {}
RewardedOffer::~RewardedOffer() = default;

bool RewardedOffer::Request(std::function<void()> onReward, std::function<void()> onFailed) {
  if (!available()) return false;
  std::weak_ptr<State> weak = state_;
  // Set before the ad is asked for, because both callbacks ignore a state that is not pending; a
  // refusal undoes it.
  state_->pending = true;
  auto completed = [weak, onReward = std::move(onReward)] {
    auto s = weak.lock();
    if (!s || !s->pending || s->taken) return;
    // The flags settle before onReward runs, so it may call Reset: `s` keeps the old state alive.
    s->pending = false;
    s->taken = true;
    if (onReward) onReward();
  };
  auto failed = [weak, onFailed = std::move(onFailed)] {
    auto s = weak.lock();
    if (!s || !s->pending) return;
    s->pending = false;
    if (onFailed) onFailed();
  };
  if (!AdsBridge::ShowRewardAds(completed, failed)) {
    state_->pending = false;
    return false;
  }
  return true;
}

void RewardedOffer::Reset() { state_ = std::make_shared<State>(); }
bool RewardedOffer::pending() const { return state_->pending; }
bool RewardedOffer::taken() const { return state_->taken; }

}  // namespace game
