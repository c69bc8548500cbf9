/*
 * Mixes playing clips, called voices, into the SDL device's stereo float stream, or moves them
 * along by the real-time clock when no device is open. Calls from the game change voices_ under
 * mutex_, the lock Mix also takes on the device's callback, so a change falls between two buffers.
 * In silent mode Play, Update, SetPaused and the alive, position and count queries first run
 * CatchUpLocked, which applies the time gone by since the last catch-up. Methods ending in Locked,
 * and Find, need mutex_ already held.
 */
#include "engine/audio/AudioEngine.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {
namespace {
constexpr float kMaxPitch = 8.0f;

// Non-finite values are replaced first because std::clamp lets NaN through; an infinite volume
// therefore becomes 0, not 1. Pitch is never negative, so positions only move forward and the
// mixing code needs to check just the clip's end.
VoiceSettings Sanitized(VoiceSettings s) {
  auto finite = [](float v, float fallback) { return std::isfinite(v) ? v : fallback; };
  s.volume = std::clamp(finite(s.volume, 0.0f), 0.0f, 1.0f);
  s.pitch = std::clamp(finite(s.pitch, 1.0f), 0.0f, kMaxPitch);
  s.pan = std::clamp(finite(s.pan, 0.0f), -1.0f, 1.0f);
  return s;
}
}  // namespace

AudioEngine& AudioEngine::Instance() {
  static AudioEngine engine;
  return engine;
}

AudioEngine::AudioEngine() : mixer_(AudioMixer::CreateStandard()) {}

AudioEngine::~AudioEngine() { Close(); }

bool AudioEngine::Open() {
  if (device_) return true;
  auto silent = [](const std::string& why) {
    Log::Info("audio: " + why + "; the game runs silent");
    return false;
  };
  if (SDL_WasInit(SDL_INIT_AUDIO) == 0) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
      return silent(std::string("no audio device (") + SDL_GetError() + ")");
    // Remembered so that Close quits the subsystem only if Open started it.
    ownsSubsystem_ = true;
  }
  const char* driver = SDL_GetCurrentAudioDriver();
  // The dummy and disk drivers consume sound without playing it; treat them as no device so
  // that headless runs advance voices by the game's clock, deterministically.
  if (!driver || std::strcmp(driver, "dummy") == 0 || std::strcmp(driver, "disk") == 0) {
    Close();
    return silent(std::string("no audio device (driver ") + (driver ? driver : "none") + ")");
  }
  SDL_AudioSpec want{};
  want.freq = AudioClip::kMixerRate;
  want.format = AUDIO_F32SYS;
  want.channels = 2;
  // 1024 frames at 44100 Hz is about 23 ms of sound per callback.
  want.samples = 1024;
  want.callback = &AudioEngine::Callback;
  want.userdata = this;
  SDL_AudioSpec have{};
  // No allowed changes: SDL converts from our format to the device's.
  device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
  if (!device_) {
    // Copied before Close, whose SDL calls could replace the error text.
    std::string why = std::string("the audio device would not open (") + SDL_GetError() + ")";
    Close();
    return silent(why);
  }
  Log::Info(std::string("audio: output on ") + driver + " at " + std::to_string(have.freq) + " Hz");
  // SDL opens devices paused; the callback runs only from here on.
  SDL_PauseAudioDevice(device_, 0);
  return true;
}

void AudioEngine::Close() {
  if (device_) {
    SDL_CloseAudioDevice(device_);  // waits for a running callback
    device_ = 0;
    // Locked only after the device is closed: the callback being waited for takes mutex_ itself,
    // so holding it earlier could deadlock. The -1 makes silent time count from the next catch-up,
    // not from before the device opened.
    std::lock_guard lock(mutex_);
    silentClock_ = -1;
  }
  if (ownsSubsystem_) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    ownsSubsystem_ = false;
  }
}

void AudioEngine::PauseOutput(bool paused) {
  if (device_) SDL_PauseAudioDevice(device_, paused ? 1 : 0);
}

void AudioEngine::Reset() {
  AudioEngine& e = Instance();
  e.Close();
  e.StopAll();
  e.mixer_->ResetLevels();
  // Taken last because StopAll locks the same non-recursive mutex. nextId_ is kept, so ids from
  // before the reset match no later voice.
  std::lock_guard lock(e.mutex_);
  e.silentClock_ = -1;
}

void AudioEngine::Callback(void* self, uint8_t* stream, int bytes) {
  auto* engine = static_cast<AudioEngine*>(self);
  auto* out = reinterpret_cast<float*>(stream);
  int frames = bytes / static_cast<int>(2 * sizeof(float));
  // Mix adds to the buffer, so it must start at zero. A frame is two floats, 8 bytes: 8192 bytes
  // hold 1024 frames.
  std::fill(out, out + frames * 2, 0.0f);
  engine->Mix(out, frames);
  // Voices sum without a limit: 0.7 + 0.6 gives 1.3, cut to 1 here.
  for (int i = 0; i < frames * 2; ++i) out[i] = std::clamp(out[i], -1.0f, 1.0f);
}

AudioEngine::Voice* AudioEngine::Find(VoiceId id) {
  for (auto& v : voices_)
    if (v.id == id) return &v;
  return nullptr;
}

AudioEngine::VoiceId AudioEngine::Play(AudioClipPtr clip, const VoiceSettings& settings) {
  if (!clip || clip->frames() == 0) return 0;
  std::lock_guard lock(mutex_);
  // Catching up before the voice is added keeps earlier time off it; otherwise a clip played 2 s
  // after the last catch-up would start 2 s in.
  CatchUpLocked();
  Voice v;
  v.id = nextId_++;
  v.clip = std::move(clip);
  v.settings = Sanitized(settings);
  voices_.push_back(std::move(v));
  return voices_.back().id;
}

void AudioEngine::Update(VoiceId id, const VoiceSettings& settings) {
  std::lock_guard lock(mutex_);
  // Time already gone by is applied at the old pitch and loop setting before the new ones take
  // over.
  CatchUpLocked();
  if (Voice* v = Find(id)) v->settings = Sanitized(settings);
}

void AudioEngine::SetPaused(VoiceId id, bool paused) {
  std::lock_guard lock(mutex_);
  CatchUpLocked();
  if (Voice* v = Find(id)) v->paused = paused;
}

void AudioEngine::Stop(VoiceId id) {
  std::lock_guard lock(mutex_);
  std::erase_if(voices_, [id](const Voice& v) { return v.id == id; });
}

void AudioEngine::StopAll() {
  std::lock_guard lock(mutex_);
  voices_.clear();
}

bool AudioEngine::IsAlive(VoiceId id) {
  std::lock_guard lock(mutex_);
  CatchUpLocked();
  Voice* v = Find(id);
  return v && !v->ended;
}

bool AudioEngine::IsPaused(VoiceId id) {
  std::lock_guard lock(mutex_);
  Voice* v = Find(id);
  return v && v->paused;
}

float AudioEngine::Position(VoiceId id) {
  std::lock_guard lock(mutex_);
  CatchUpLocked();
  Voice* v = Find(id);
  if (!v || v->ended) return 0.0f;
  // Position counts clip frames, so it is divided by the clip's own rate: frame 11025 of a 22050
  // Hz clip is 0.5 s.
  return static_cast<float>(v->position / v->clip->sampleRate());
}

int AudioEngine::voiceCount() {
  std::lock_guard lock(mutex_);
  CatchUpLocked();
  return static_cast<int>(voices_.size());
}

void AudioEngine::Mix(float* out, int frames) {
  std::lock_guard lock(mutex_);
  for (auto& v : voices_) MixVoiceLocked(v, out, frames);
  DropEndedLocked();
}

void AudioEngine::CatchUpLocked() {
  if (device_) return;
  double now = Time::unscaledTime();
  // A clock that went back (a reset between runs) restarts the count instead of rewinding.
  if (silentClock_ < 0 || now < silentClock_) {
    silentClock_ = now;
    return;
  }
  int frames = static_cast<int>(std::floor((now - silentClock_) * AudioClip::kMixerRate));
  if (frames <= 0) return;
  // The clock moves only by the whole frames used, so the rest carries over: 0.01001 s is 441.44
  // frames, 441 are played and the clock moves 0.01 s. Setting it to now would lose a fraction on
  // each call.
  silentClock_ += static_cast<double>(frames) / AudioClip::kMixerRate;
  for (auto& v : voices_) AdvanceVoiceLocked(v, frames);
  DropEndedLocked();
}

void AudioEngine::MixVoiceLocked(Voice& v, float* out, int frames) {
  if (v.ended || v.paused) return;
  const AudioClip& clip = *v.clip;
  const VoiceSettings& s = v.settings;
  // Read once per buffer, so a changed group level is heard from the next buffer on.
  float groupGain = s.group ? s.group->EffectiveGain() : mixer_->master()->EffectiveGain();
  float gain = s.mute ? 0.0f : s.volume * groupGain;
  if (gain <= 0.0f) {  // inaudible: keep time without touching samples
    AdvanceVoiceLocked(v, frames);
    return;
  }
  // Pan only lowers the far side: 0.5 halves the left and leaves the right at full gain.
  float left = gain * (s.pan > 0 ? 1.0f - s.pan : 1.0f);
  float right = gain * (s.pan < 0 ? 1.0f + s.pan : 1.0f);
  // Clip frames per output frame: a 22050 Hz clip at pitch 1 moves 0.5, at pitch 2 it moves 1.
  const double step = s.pitch * clip.sampleRate() / static_cast<double>(AudioClip::kMixerRate);
  const int n = clip.frames();
  for (int i = 0; i < frames; ++i) {
    int i0 = static_cast<int>(v.position);
    float frac = static_cast<float>(v.position - i0);
    // The last frame blends into the first when looping, else into itself, so no read goes past
    // the end.
    int i1 = i0 + 1 < n ? i0 + 1 : (s.loop ? 0 : i0);
    for (int c = 0; c < 2; ++c) {
      float a = clip.At(i0, c), b = clip.At(i1, c);
      out[2 * i + c] += (a + (b - a) * frac) * (c == 0 ? left : right);
    }
    v.position += step;
    if (v.position >= n) {
      if (!s.loop) {
        v.ended = true;
        return;
      }
      // Keeps the overshoot so that loops stay in time: 100.5 in a 100-frame clip becomes 0.5.
      v.position = std::fmod(v.position, static_cast<double>(n));
    }
  }
}

// Moves a voice as mixing would, but in one step: from frame 90 of 100, 30 frames at step 1 reach
// 120, which is frame 20 when looping and the end otherwise.
void AudioEngine::AdvanceVoiceLocked(Voice& v, int frames) {
  if (v.ended || v.paused) return;
  const double step = v.settings.pitch * v.clip->sampleRate() / static_cast<double>(AudioClip::kMixerRate);
  const double n = v.clip->frames();
  v.position += step * frames;
  if (v.position < n) return;
  if (v.settings.loop)
    v.position = std::fmod(v.position, n);
  else
    v.ended = true;
}

void AudioEngine::DropEndedLocked() {
  std::erase_if(voices_, [](const Voice& v) { return v.ended; });
}

}  // namespace engine
