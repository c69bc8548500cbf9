#pragma once
#include "engine/core/Ref.h"
#include "game/common/Singleton.h"

namespace engine {
class AudioSource;
class Slider;
}  // namespace engine

namespace game {

/// The two volumes (stored under "Sound" and "Music", 0.001..1, default 0.5, applied to the
/// mixer groups of those names in decibels), the click every accepted button makes, and the
/// menu and fight music.
class SoundAndMusicController : public Singleton<SoundAndMusicController> {
 public:
  engine::Ref<engine::Slider> _uiScrollBarSound;
  engine::Ref<engine::Slider> _uiScrollBarMusic;
  engine::Ref<engine::AudioSource> click;
  engine::Ref<engine::AudioSource> menuMusic;
  engine::Ref<engine::AudioSource> inGameMusic;

  /// 20 x log10(v) with v clamped to 0.001..1: -60 dB at the bottom, 0 dB at the top.
  static float ToDecibels(float value);
  /// The stored volume of "Sound" or "Music", clamped to 0.001..1 (0.5 when unset or unreadable).
  static float StoredVolume(const char* key);

  void SetSoundVolume(float value);
  void SetMusicVolume(float value);
  /// The click, and a vibration pulse when the player wants them.
  void PlayClick();
  void PlayMenuMusic();
  void PlayInGameMusic();
  void StopMusic();

  /// Installs the click for every screen.
  void LoadOnceTime() override;
  /// Applies the stored volumes to the mixer and the sliders.
  void Start() override;
  void OnDestroy() override;
  bool wantsUpdates() const override { return false; }

 private:
  void Apply(const char* key, float value);
};

}  // namespace game
