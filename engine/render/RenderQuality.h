#pragma once

namespace engine {

/// How much optional eye candy the renderer draws, set from the game's graphics setting. Only
/// looks change: effects whose particles collide with the world (and so may hit, stain or burn
/// something) always emit in full.
class RenderQuality {
 public:
  /// Share (0..1) of the particles that effects without world collision emit.
  static float decorativeParticles() { return decorative_; }
  static void SetDecorativeParticles(float share) { decorative_ = share < 0 ? 0 : (share > 1 ? 1 : share); }
  /// Soft drop shadows under the arena's ground pieces.
  static bool dropShadows() { return shadows_; }
  static void SetDropShadows(bool on) { shadows_ = on; }
  /// Back to full particles and no shadows (tests).
  static void Reset() {
    decorative_ = 1.0f;
    shadows_ = false;
  }

 private:
  static inline float decorative_ = 1.0f;
  static inline bool shadows_ = false;
};

}  // namespace engine
