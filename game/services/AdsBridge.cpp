/*
 * Passes a rewarded-ad request to the ad manager if there is one.
 */
#include "game/services/AdsBridge.h"

#include "engine/core/Log.h"
#include "game/services/AdsManager.h"

namespace game {

bool AdsBridge::ShowRewardAds(std::function<void()> onCompleted, std::function<void()> onFailed) {
  AdsManager* manager = AdsManager::gInstance();
  // Neither callback runs on this path; the false result tells the caller.
  if (!manager) {
    engine::Log::Info("Ad not ready");
    return false;
  }
  return manager->ShowReward(std::move(onCompleted), std::move(onFailed));
}

}  // namespace game
