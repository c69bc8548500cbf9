#pragma once
#include <initializer_list>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace engine {

/// The game's sound effects and music, synthesized (no sound files ship with the game). Names:
/// shots "shot_rifle", "shot_pistol", "shot_shotgun", "shot_sniper", "shot_laser",
/// "rocket_whoosh", "flame_hiss" (loop); blasts "explosion", "blast_small"; swooshes
/// "swoosh_blade", "swoosh_web", "swoosh_throw"; "click", "empty_click", "reload", "equip";
/// countdown "beep", "beep_go"; "sizzle" (loop), "beam" (loop), "charge", "teleport", "vacuum"
/// (loop); "splat_1".."splat_3"; "pickup", "coin", "jump", "death"; thuds "thud_impact",
/// "thud_land"; "roll" (loop); stingers "win", "lose"; music loops "music_menu", "music_fight".
/// Deterministic: every call gives the same samples.
std::vector<AudioClip> SynthesizeGameSounds();

/// The effects alone (everything above but the two music loops).
std::vector<AudioClip> SynthesizeSoundEffects();

/// The names SynthesizeGameSounds gives its clips, in its order, without making any sound.
std::vector<std::string> GameSoundNames();

}  // namespace engine
