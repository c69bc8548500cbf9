#include "game/progression/OnlineBonus.h"

#include <algorithm>
#include <cstdio>

#include "game/common/GameClock.h"
#include "game/data/ProfileStorage.h"
#include "game/data/UserData.h"

namespace game {
namespace {

constexpr const char* kKey = "LastTimeOnlineReward";

// The stored start as a universal moment: local stamps (older saves) are converted, and the
// unspecified default is taken as it stands.
DateTime StoredStart() {
  const DateTime stored = ProfileStorage::GetMoment(kKey);
  if (stored.kind() == DateTime::Kind::Local) return stored.ToUniversalTime();
  return DateTime(stored.Ticks(), DateTime::Kind::Utc);
}

}  // namespace

DateTime OnlineBonus::LastTimeOnlineReward() { return StoredStart(); }

void OnlineBonus::StartTimer() { ProfileStorage::SetMoment(kKey, GameClock::UtcNow()); }

int64_t OnlineBonus::RemainingTicks() {
  const DateTime now = GameClock::UtcNow();
  DateTime start = StoredStart();
  if (start > now) {
    StartTimer();
    start = now;
  }
  return std::clamp(start.Ticks() + kWaitTicks - now.Ticks(), int64_t{0}, kWaitTicks);
}

bool OnlineBonus::IsReady() {
  const int64_t remaining = RemainingTicks();
  return remaining == 0 && GameClock::UtcNow() - StoredStart() > kWaitTicks;
}

std::string OnlineBonus::FormatRemaining(int64_t remainingTicks) {
  const int64_t seconds = std::clamp(remainingTicks, int64_t{0}, kWaitTicks) / DateTime::TicksPerSecond;
  char text[16];
  std::snprintf(text, sizeof text, "%02d:%02d", static_cast<int>(seconds / 60),
                static_cast<int>(seconds % 60));
  return text;
}

int64_t OnlineBonus::earnAmount() {
  // A level below 1 only comes from a hand-edited store; it must not make the bonus negative.
  return static_cast<int64_t>(std::max(UserData::CurrentLevel(), 1)) * 200 + 2000;
}

void OnlineBonus::Pay(int64_t amount) {
  UserData::SetCoin(UserData::Coin() + amount);
  StartTimer();
}

std::string OnlineBonus::RewardMessage(int64_t amount) {
  return "You got\n" + std::to_string(amount) + " :coin";
}

}  // namespace game
