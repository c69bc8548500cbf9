#include "game/screens/GameSettings.h"

#include "engine/core/Time.h"

namespace game {

void GameSettings::LoadOnceTime() { _defaultTimeScale = engine::Time::timeScale(); }

void GameSettings::PauseGame() {
  _gamePaused = true;
  engine::Time::SetTimeScale(0.0f);
}

void GameSettings::UnpauseGame() {
  _gamePaused = false;
  engine::Time::SetTimeScale(_defaultTimeScale);
  engine::Time::SetFixedDeltaTime(kNormalFixedDeltaTime);
}

void GameSettings::SetGamePaused(bool paused) {
  _gamePaused = paused;
  engine::Time::SetTimeScale(paused ? 0.0f : _defaultTimeScale);
}

void GameSettings::SlowTime() {
  engine::Time::SetTimeScale(kSlowTimeScale);
  engine::Time::SetFixedDeltaTime(kSlowFixedDeltaTime);
}

void GameSettings::RestoreNormalTime() {
  if (GameSettings* s = gInstance()) {
    s->SetGamePaused(false);
  } else {
    engine::Time::SetTimeScale(1.0f);
  }
  engine::Time::SetFixedDeltaTime(kNormalFixedDeltaTime);
}

void GameSettings::EnterSlowTime() {
  if (GameSettings* s = gInstance()) {
    s->SlowTime();
  } else {
    engine::Time::SetTimeScale(kSlowTimeScale);
    engine::Time::SetFixedDeltaTime(kSlowFixedDeltaTime);
  }
}

}  // namespace game
