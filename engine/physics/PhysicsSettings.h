#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "engine/core/Json.h"
#include "engine/core/Math.h"

namespace engine {

/// Physics settings shared by every world: the 32 named layers and which pairs of them collide,
/// the default gravity and the solver iterations. Loaded from content/physics.json at start-up;
/// until then (and in tests) built-in defaults apply.
class PhysicsSettings {
 public:
  static constexpr int kLayerCount = 32;

  /// The settings in force.
  static PhysicsSettings& Current();
  /// Loads content/physics.json (or `fullPath`) into Current(). Throws ContentError naming the
  /// file and field when it is bad; Current() is left unchanged then.
  static void Load(const std::string& fullPath = "");
  /// Loads the content file once if nothing was loaded yet; a bad file is logged (with the
  /// same message) and the built-in defaults stay. Worlds call this when they are made.
  static void EnsureLoaded();
  /// Parses settings from JSON (`file` names the source in errors).
  static PhysicsSettings FromJson(const Json& json, const std::string& file);
  /// Back to the built-in defaults (tests).
  static void ResetToDefaults();

  PhysicsSettings();

  /// Gravity of new worlds, game units/s^2.
  Vector2 gravity{0.0f, -98.1f};
  int velocityIterations = 8;
  int positionIterations = 3;
  /// Defaults of Physics2D's query switches.
  bool queriesHitTriggers = true;
  bool queriesStartInColliders = true;

  const std::string& LayerName(int layer) const;
  /// -1 when no layer has the name.
  int NameToLayer(std::string_view name) const;
  void SetLayerName(int layer, const std::string& name);
  /// Bits of the layers that `layer` collides with.
  uint32_t CollisionMask(int layer) const;
  bool GetIgnoreLayerCollision(int a, int b) const;
  /// Changes the matrix (both directions). Live worlds are told by Physics2D.
  void SetIgnoreLayerCollision(int a, int b, bool ignore);

 private:
  std::array<std::string, kLayerCount> names_;
  std::array<uint32_t, kLayerCount> matrix_;
};

}  // namespace engine
