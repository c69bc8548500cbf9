#pragma once
#include <string>

#include "engine/audio/AudioClip.h"

namespace engine {

/// Writes a clip as a 16-bit PCM WAV file (for listening to the synthesized sounds outside the
/// game). False, with a log line naming the file, when it cannot be written.
bool WriteWav(const AudioClip& clip, const std::string& path);

}  // namespace engine
