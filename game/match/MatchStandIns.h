#pragma once
// A small stand-in for a part of the game the match calls but that is not built yet: the
// video-capture flag. It keeps what it is told, so the call is in place and can be checked, and
// does nothing else. Replace it with the real part as it lands.

namespace game {

/// Stand-in for the video-capture builder's switch (the end of a level waits longer in a video
/// build).
struct VideoBuildStandIn {
  static inline bool videoBuild = false;
};

}  // namespace game
