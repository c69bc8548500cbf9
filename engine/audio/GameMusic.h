#pragma once
#include "engine/audio/AudioClip.h"

namespace engine {

/// The menu's music: four calm bars of arpeggios over a minor progression, a seamless loop.
AudioClip SynthesizeMenuMusic();
/// The fight's music: four driving bars with drums, bass and a square lead, a seamless loop.
AudioClip SynthesizeFightMusic();

}  // namespace engine
