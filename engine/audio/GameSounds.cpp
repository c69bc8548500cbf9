/*
 * Computes a fixed set of named sound clips from scratch. Each recipe fills a Synth with notes,
 * filters it, scales it to a chosen peak (except in Blip) and turns it into a clip. The order of
 * these steps shapes the sound, because a filter touches only what is in the buffer at that
 * moment: notes added or mixed in later stay unfiltered. The public functions collect the clips in
 * a fixed order, which a separate list of names repeats without any synthesis.
 */
#include "engine/audio/GameSounds.h"

#include "engine/audio/GameMusic.h"
#include "engine/audio/Synth.h"

namespace engine {
namespace {

// Each recipe builds one short sound from a few notes; the seeds only fix the noise.

AudioClip Gunshot(const char* name, uint32_t seed, float length, float crack, float body, float thumpHz,
                  float brightHz, float drive) {
  Synth s(length, seed);
  s.Add({.length = length,
         .freq = Synth::rate(),
         .amp = 0.9f,
         .wave = Wave::Noise,
         .attack = 0.0005f,
         .decay = crack});
  // The cutoff falls to a fifth over the shot, from 7000 to 1400 Hz for the rifle. The thump has
  // its own buffer and is mixed in afterwards, so this sweep dulls the noise alone.
  s.LowPass(brightHz, brightHz * 0.2f);
  Synth thump(length, seed + 1);
  thump.Add({.length = length,
             .freq = thumpHz,
             .freqEnd = thumpHz * 0.4f,
             .amp = 0.8f,
             .attack = 0.001f,
             .decay = body});
  s.Mix(thump);
  // Saturation bends loud samples more than quiet ones, so it has to see noise and thump already
  // summed. It also changes the peak, which is why Normalize comes after it.
  s.Drive(drive);
  s.Normalize(0.9f);
  return s.ToClip(name);
}

AudioClip Sniper() {
  Synth s(0.8f, 41);
  s.Add({.length = 0.8f,
         .freq = Synth::rate(),
         .amp = 0.5f,
         .wave = Wave::Noise,
         .attack = 0.0005f,
         .decay = 0.25f});
  s.LowPass(3000.0f, 300.0f);
  // The crack needs its own buffer because the high-pass below would otherwise strip the lows from
  // the long noise in `s` too.
  Synth crack(0.05f, 42);
  crack.Add({.length = 0.05f,
             .freq = Synth::rate(),
             .amp = 1.0f,
             .wave = Wave::Noise,
             .attack = 0.0002f,
             .decay = 0.01f});
  crack.HighPass(1500.0f);
  s.Mix(crack, 1.2f);
  // Added after the low-pass, so the sweep does not weaken this falling low tone, but before
  // Drive, which saturates all three layers together.
  s.Add({.length = 0.5f, .freq = 90.0f, .freqEnd = 35.0f, .amp = 0.7f, .decay = 0.12f});
  s.Drive(2.0f);
  s.Normalize(0.95f);
  return s.ToClip("shot_sniper");
}

AudioClip Laser() {
  Synth s(0.25f, 51);
  s.Add({.length = 0.25f,
         .freq = 1900.0f,
         .freqEnd = 180.0f,
         .amp = 0.4f,
         .wave = Wave::Square,
         .decay = 0.1f});
  // Starts 30 Hz above the square wave and ends 5 Hz above it, so the two beat against each other
  // more slowly as both fall.
  s.Add({.length = 0.25f, .freq = 1930.0f, .freqEnd = 185.0f, .amp = 0.3f, .wave = Wave::Saw, .decay = 0.1f});
  s.LowPass(9000.0f, 2000.0f);
  s.Normalize(0.8f);
  return s.ToClip("shot_laser");
}

AudioClip Whoosh(const char* name, uint32_t seed, float length, float fromHz, float toHz, float attack,
                 float peak) {
  Synth s(length, seed);
  s.Add({.length = length,
         .freq = Synth::rate(),
         .amp = 1.0f,
         .wave = Wave::Noise,
         .attack = attack,
         .decay = length * 0.35f});
  // Callers pass a `toHz` above `fromHz`, so the noise gets brighter as it dies away: the rocket
  // opens from 250 to 3500 Hz. The high-pass then removes the rumble below the sweep.
  s.LowPass(fromHz, toHz);
  s.HighPass(200.0f);
  s.Normalize(peak);
  return s.ToClip(name);
}

AudioClip Loop(const char* name, uint32_t seed, float length, float holdHz, float lowHz, float highHz,
               float tremHz, float peak) {
  // The wrapping buffer makes both filters settle across the seam, and the note has no decay, so
  // its level holds for the whole loop.
  Synth s(length, seed, true);
  s.Add({.length = length, .freq = holdHz, .amp = 1.0f, .wave = Wave::Noise, .attack = 0.0f});
  // `lowHz` is the low-pass cutoff and so the upper edge of the band, while `highHz` is the lower
  // edge. The flame keeps roughly 300 to 2500 Hz.
  s.LowPass(lowHz);
  s.HighPass(highHz);
  // A rate of 0 leaves the level steady. Otherwise depth 0.5 swings the gain between 1 and 0.5.
  if (tremHz > 0) s.Tremolo(tremHz, 0.5f);
  s.Normalize(peak);
  return s.ToClip(name);
}

AudioClip Explosion(const char* name, uint32_t seed, float length, float lowHz, float boomHz) {
  Synth s(length, seed);
  s.Add({.length = length,
         .freq = Synth::rate(),
         .amp = 1.0f,
         .wave = Wave::Noise,
         .attack = 0.002f,
         .decay = length * 0.35f});
  // Darkens only the noise, since the boom is added below. For "explosion" the cutoff drops from
  // 2500 to 250 Hz while the boom glides from 65 to about 29 Hz.
  s.LowPass(lowHz, lowHz * 0.1f);
  s.Add({.length = length,
         .freq = boomHz,
         .freqEnd = boomHz * 0.45f,
         .amp = 0.9f,
         .attack = 0.003f,
         .decay = length * 0.3f});
  s.Drive(2.5f);
  s.Normalize(0.95f);
  return s.ToClip(name);
}

// There is no Normalize here, so `amp` is the clip's real level, unlike in the other recipes,
// where amplitudes only set the balance between layers. A `decay` of 0 holds the tone until its
// short release.
AudioClip Blip(const char* name, float freq, float length, float decay, Wave wave, float amp) {
  Synth s(length, 7);
  s.Add({.length = length, .freq = freq, .amp = amp, .wave = wave, .attack = 0.001f, .decay = decay});
  return s.ToClip(name);
}

// Note times count from the start of the clip, and whatever runs past `length` is cut. Since the
// sum is scaled to 0.8, raising every `amp` by the same factor changes nothing. A `lowHz` of 0
// skips the filter.
AudioClip Notes(const char* name, float length, std::initializer_list<SynthNote> notes, float lowHz) {
  Synth s(length, 9);
  for (const SynthNote& n : notes) s.Add(n);
  if (lowHz > 0) s.LowPass(lowHz);
  s.Normalize(0.8f);
  return s.ToClip(name);
}

AudioClip Splat(const char* name, uint32_t seed, float thumpHz, float lowHz) {
  Synth s(0.25f, seed);
  s.Add(
      {.length = 0.25f, .freq = 9000.0f, .amp = 1.0f, .wave = Wave::Noise, .attack = 0.002f, .decay = 0.06f});
  // Noise at 9000 Hz is already coarser than white noise; the cutoff then falls to a quarter, 1400
  // to 350 Hz for "splat_1". The thump joins afterwards and keeps its level.
  s.LowPass(lowHz, lowHz * 0.25f);
  s.Add({.length = 0.2f, .freq = thumpHz, .freqEnd = thumpHz * 0.4f, .amp = 0.6f, .decay = 0.04f});
  s.Normalize(0.8f);
  return s.ToClip(name);
}

AudioClip Thud(const char* name, uint32_t seed, float hz, float decay, float peak) {
  Synth s(0.3f, seed);
  s.Add({.length = 0.3f, .freq = hz, .freqEnd = hz * 0.4f, .amp = 1.0f, .attack = 0.001f, .decay = decay});
  // A separate buffer lets the 900 Hz low-pass soften the knock without touching the main tone. It
  // takes `seed + 1`, so callers should leave a gap between their seeds.
  Synth knock(0.1f, seed + 1);
  knock.Add({.length = 0.1f, .freq = Synth::rate(), .amp = 0.6f, .wave = Wave::Noise, .decay = 0.015f});
  knock.LowPass(900.0f);
  s.Mix(knock);
  s.Normalize(peak);
  return s.ToClip(name);
}

AudioClip Click(const char* name, float hz, float peak) {
  Synth s(0.04f, 3);
  // Both layers die within milliseconds: with a 0.006 s decay the square wave is down to about 1/e
  // after 6 ms, so `hz` is heard more as a colour than as a pitch.
  s.Add({.length = 0.04f, .freq = hz, .amp = 0.6f, .wave = Wave::Square, .attack = 0.0005f, .decay = 0.006f});
  s.Add({.length = 0.02f, .freq = Synth::rate(), .amp = 0.4f, .wave = Wave::Noise, .decay = 0.003f});
  s.Normalize(peak);
  return s.ToClip(name);
}

}  // namespace

// The order of the pushes is the order of the result, and GameSoundNames lists the same names in
// the same order, so a clip added, moved or renamed here needs the same change there.
std::vector<AudioClip> SynthesizeSoundEffects() {
  constexpr Wave Sq = Wave::Square, Tri = Wave::Triangle, Saw = Wave::Saw;
  std::vector<AudioClip> out;
  out.push_back(Gunshot("shot_rifle", 11, 0.3f, 0.05f, 0.05f, 160.0f, 7000.0f, 1.5f));
  out.push_back(Gunshot("shot_pistol", 21, 0.2f, 0.03f, 0.035f, 240.0f, 9000.0f, 1.2f));
  out.push_back(Gunshot("shot_shotgun", 31, 0.5f, 0.12f, 0.09f, 110.0f, 4500.0f, 2.5f));
  out.push_back(Sniper());
  out.push_back(Laser());
  out.push_back(Whoosh("rocket_whoosh", 61, 0.9f, 250.0f, 3500.0f, 0.12f, 0.8f));
  out.push_back(Loop("flame_hiss", 71, 1.0f, 12000.0f, 2500.0f, 300.0f, 7.0f, 0.6f));
  out.push_back(Explosion("explosion", 81, 1.3f, 2500.0f, 65.0f));
  out.push_back(Explosion("blast_small", 91, 0.6f, 4000.0f, 110.0f));
  out.push_back(Whoosh("swoosh_blade", 101, 0.3f, 700.0f, 5000.0f, 0.07f, 0.7f));
  out.push_back(
      Notes("swoosh_web", 0.25f,
            {{.length = 0.18f, .freq = 1100.0f, .freqEnd = 300.0f, .amp = 0.5f, .wave = Tri, .decay = 0.06f},
             {.length = 0.25f,
              .freq = 6000.0f,
              .amp = 0.35f,
              .wave = Wave::Noise,
              .attack = 0.01f,
              .decay = 0.05f}},
            6000.0f));
  out.push_back(Whoosh("swoosh_throw", 111, 0.35f, 400.0f, 2500.0f, 0.05f, 0.6f));
  out.push_back(Click("click", 1500.0f, 0.6f));
  out.push_back(Click("empty_click", 700.0f, 0.5f));
  out.push_back(
      Notes("reload", 0.3f,
            {{.length = 0.04f, .freq = 900.0f, .amp = 0.5f, .wave = Sq, .decay = 0.008f},
             {.start = 0.18f, .length = 0.06f, .freq = 1300.0f, .amp = 0.6f, .wave = Sq, .decay = 0.01f}},
            5000.0f));
  // The two tones stand close to 3:2 (1870 / 1250 = 1.496), and the higher one decays faster, so
  // the ring mellows as it fades. No low-pass is applied.
  out.push_back(Notes("equip", 0.3f,
                      {{.length = 0.3f, .freq = 1250.0f, .amp = 0.4f, .wave = Tri, .decay = 0.06f},
                       {.length = 0.3f, .freq = 1870.0f, .amp = 0.3f, .wave = Tri, .decay = 0.04f}},
                      0.0f));
  out.push_back(Blip("beep", 880.0f, 0.15f, 0.0f, Sq, 0.35f));
  out.push_back(Blip("beep_go", 1760.0f, 0.45f, 0.2f, Sq, 0.35f));
  out.push_back(Loop("sizzle", 121, 0.8f, 7000.0f, 9000.0f, 2500.0f, 31.0f, 0.5f));
  out.push_back(Notes("charge", 1.0f,
                      {{.length = 1.0f,
                        .freq = 180.0f,
                        .freqEnd = 1400.0f,
                        .amp = 0.35f,
                        .wave = Saw,
                        .attack = 0.05f,
                        .vibratoHz = 9.0f,
                        .vibratoSemitones = 0.4f}},
                      4000.0f));
  out.push_back(Notes("teleport", 0.5f,
                      {{.length = 0.5f,
                        .freq = 400.0f,
                        .freqEnd = 2200.0f,
                        .amp = 0.5f,
                        .attack = 0.01f,
                        .decay = 0.25f,
                        .vibratoHz = 25.0f,
                        .vibratoSemitones = 1.5f}},
                      0.0f));
  {
    // Built directly because Notes makes a buffer that does not wrap. Over the one-second loop 110
    // Hz, 221 Hz and the 6 Hz vibrato all make whole numbers of cycles. The square wave sits 1 Hz
    // above the octave of 110, so the pair beats about once per loop.
    Synth beam(1.0f, 131, true);
    beam.Add({.length = 1.0f,
              .freq = 110.0f,
              .amp = 0.4f,
              .wave = Saw,
              .attack = 0.0f,
              .vibratoHz = 6.0f,
              .vibratoSemitones = 0.3f});
    beam.Add({.length = 1.0f,
              .freq = 221.0f,
              .amp = 0.25f,
              .wave = Sq,
              .attack = 0.0f,
              .vibratoHz = 6.0f,
              .vibratoSemitones = 0.3f});
    beam.LowPass(2500.0f);
    beam.Normalize(0.6f);
    out.push_back(beam.ToClip("beam"));
  }
  out.push_back(Loop("vacuum", 141, 1.0f, 3000.0f, 1200.0f, 150.0f, 4.0f, 0.5f));
  out.push_back(Splat("splat_1", 151, 200.0f, 1400.0f));
  out.push_back(Splat("splat_2", 161, 160.0f, 1100.0f));
  out.push_back(Splat("splat_3", 171, 240.0f, 1800.0f));
  // The second note starts exactly where the first ends, at 0.08 s, and lasts to the clip's end at
  // 0.22 s. The pitch rises by 3:2, from 660 to 990 Hz.
  out.push_back(Notes("pickup", 0.22f,
                      {{.length = 0.08f, .freq = 660.0f, .amp = 0.4f, .wave = Sq, .duty = 0.25f},
                       {.start = 0.08f,
                        .length = 0.14f,
                        .freq = 990.0f,
                        .amp = 0.4f,
                        .wave = Sq,
                        .decay = 0.08f,
                        .duty = 0.25f}},
                      0.0f));
  out.push_back(
      Notes("coin", 0.4f,
            {{.length = 0.07f, .freq = 988.0f, .amp = 0.4f, .wave = Sq},
             {.start = 0.07f, .length = 0.33f, .freq = 1319.0f, .amp = 0.4f, .wave = Sq, .decay = 0.12f}},
            0.0f));
  out.push_back(Notes("jump", 0.15f,
                      {{.length = 0.15f,
                        .freq = 300.0f,
                        .freqEnd = 750.0f,
                        .amp = 0.4f,
                        .wave = Sq,
                        .decay = 0.08f,
                        .duty = 0.3f}},
                      5000.0f));
  {
    Synth death(0.9f, 181);
    death.Add({.length = 0.9f, .freq = 600.0f, .freqEnd = 60.0f, .amp = 0.5f, .wave = Saw, .decay = 0.3f});
    death.Add({.length = 0.5f, .freq = Synth::rate(), .amp = 0.5f, .wave = Wave::Noise, .decay = 0.1f});
    // Applied after both notes, so the falling tone and the noise burst darken together; the sweep
    // spans all 0.9 s although the noise lasts only 0.5 s.
    death.LowPass(3000.0f, 400.0f);
    death.Normalize(0.8f);
    out.push_back(death.ToClip("death"));
  }
  out.push_back(Thud("thud_impact", 191, 130.0f, 0.06f, 0.9f));
  out.push_back(Thud("thud_land", 201, 90.0f, 0.09f, 0.7f));
  out.push_back(Loop("roll", 211, 1.0f, 600.0f, 420.0f, 50.0f, 9.0f, 0.6f));
  // Stingers: C major arpeggio resolving up for a win, a falling chromatic line for a loss.
  out.push_back(
      Notes("win", 1.6f,
            {{.length = 0.15f, .freq = 523.3f, .amp = 0.3f, .wave = Sq},
             {.start = 0.15f, .length = 0.15f, .freq = 659.3f, .amp = 0.3f, .wave = Sq},
             {.start = 0.3f, .length = 0.15f, .freq = 784.0f, .amp = 0.3f, .wave = Sq},
             {.start = 0.45f, .length = 1.15f, .freq = 1046.5f, .amp = 0.3f, .wave = Sq, .decay = 0.5f},
             {.start = 0.45f, .length = 1.15f, .freq = 523.3f, .amp = 0.3f, .wave = Tri, .decay = 0.6f}},
            6000.0f));
  // Each note is a semitone below the one before (392 / 370 is about 1.06). The last starts at
  // 1.05 s and runs 0.75 s, ending exactly with the 1.8 s clip.
  out.push_back(Notes("lose", 1.8f,
                      {{.length = 0.35f, .freq = 392.0f, .amp = 0.35f, .wave = Tri},
                       {.start = 0.35f, .length = 0.35f, .freq = 370.0f, .amp = 0.35f, .wave = Tri},
                       {.start = 0.7f, .length = 0.35f, .freq = 349.2f, .amp = 0.35f, .wave = Tri},
                       {.start = 1.05f,
                        .length = 0.75f,
                        .freq = 329.6f,
                        .amp = 0.35f,
                        .wave = Tri,
                        .decay = 0.4f,
                        .vibratoHz = 5.0f,
                        .vibratoSemitones = 0.3f}},
                      3000.0f));
  return out;
}

// The music goes after the effects, matching the last two entries of GameSoundNames.
std::vector<AudioClip> SynthesizeGameSounds() {
  std::vector<AudioClip> out = SynthesizeSoundEffects();
  out.push_back(SynthesizeMenuMusic());
  out.push_back(SynthesizeFightMusic());
  return out;
}

// A second copy of the names that nothing here checks against the clips, so it has to be kept in
// step by hand.
std::vector<std::string> GameSoundNames() {
  return {"shot_rifle",   "shot_pistol", "shot_shotgun", "shot_sniper", "shot_laser",  "rocket_whoosh",
          "flame_hiss",   "explosion",   "blast_small",  "swoosh_blade", "swoosh_web", "swoosh_throw",
          "click",        "empty_click", "reload",       "equip",        "beep",       "beep_go",
          "sizzle",       "charge",      "teleport",     "beam",         "vacuum",     "splat_1",
          "splat_2",      "splat_3",     "pickup",       "coin",         "jump",       "death",
          "thud_impact",  "thud_land",   "roll",         "win",          "lose",       "music_menu",
          "music_fight"};
}

}  // namespace engine
