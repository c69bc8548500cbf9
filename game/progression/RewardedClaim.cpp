#include "game/progression/RewardedClaim.h"

#include "game/services/AdsBridge.h"

namespace game {

struct RewardedClaim::State {
  // Raised with every request and every cancel; a completion pays only for the request it
  // belongs to while that request is still the live one.
  int request = 0;
  bool pending = false;
};

RewardedClaim::RewardedClaim() : state_(std::make_shared<State>()) {}

RewardedClaim::~RewardedClaim() { Cancel(); }

bool RewardedClaim::Request(std::function<void()> pay, std::function<void()> failed) {
  if (state_->pending) return false;
  const int request = ++state_->request;
  std::weak_ptr<State> weak = state_;
  auto live = [weak, request]() -> std::shared_ptr<State> {
    auto state = weak.lock();
    if (!state || !state->pending || state->request != request) return nullptr;
    state->pending = false;
    return state;
  };
  state_->pending = true;
  const bool shown = AdsBridge::ShowRewardAds(
      [live, pay = std::move(pay)] {
        if (live() && pay) pay();
      },
      [live, failed = std::move(failed)] {
        if (live() && failed) failed();
      });
  if (!shown) state_->pending = false;
  return shown;
}

bool RewardedClaim::pending() const { return state_->pending; }

void RewardedClaim::Cancel() {
  state_->pending = false;
  ++state_->request;
}

}  // namespace game
