/*
 * Counts each pulse asked for and writes a log line.
 */
#include "engine/services/Haptics.h"

#include "engine/core/Log.h"

namespace engine {

void Haptics::Vibrate() {
  ++pulses_;
  Log::Info("haptics: pulse");
}

}  // namespace engine
