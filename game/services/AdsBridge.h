#pragma once
#include <functional>

namespace game {

/// What the screens call to offer a rewarded video.
class AdsBridge {
 public:
  /// Forwards to the scene's ad manager; true when an ad is shown. The reward is granted only
  /// in `onCompleted`. Without an ad manager nothing is shown.
  static bool ShowRewardAds(std::function<void()> onCompleted, std::function<void()> onFailed = {});
};

}  // namespace game
