#pragma once
#include <string>

#include "engine/core/Json.h"
#include "engine/core/Math.h"

namespace game {

/// The kinds of hazard and gadget a map may place, by template name.
enum class HazardKind { DeathZone, JumpPad, LaserTurret, Obstacle, Portal, ZeroGravity };

/// One entry of a map's "hazards" list, read and checked. Positions are map coordinates, sizes
/// game units, angles degrees. Every value has a default that plays well; a value out of its
/// range fails the map's load with the file and the field named.
struct HazardDefinition {
  static constexpr const char* kDeathZone = "Hazard/DeathZone";
  static constexpr const char* kJumpPad = "Hazard/JumpPad";
  static constexpr const char* kLaserTurret = "Hazard/LaserTurret";
  static constexpr const char* kObstacle = "Hazard/Obstacle";
  static constexpr const char* kPortal = "Hazard/Portal";
  static constexpr const char* kZeroGravity = "Hazard/ZeroGravity";

  HazardKind kind = HazardKind::DeathZone;
  std::string templateName;
  engine::Vector2 position;
  float rotation = 0.0f;
  /// Death zone, pad and obstacle box; a portal gate's width and height.
  engine::Vector2 size;
  // Death zone: rise per 1/60 s step and the tide's height (0: no tide).
  float upSpeed = 0.0f;
  float riseLimit = 0.0f;
  // Jump pad: launch force along its up direction.
  float force = 350.0f;
  // Laser turret: damage of a 1/60 s step, and the beam's length when nothing stops it.
  float damage = 0.6f;
  float maxLaserDistance = 300.0f;
  // Obstacle.
  float mass = 4.0f;
  bool round = false;
  bool indestructible = false;
  // Portal: where the exit gate stands and its turn (fighters leave along its up direction).
  engine::Vector2 exit;
  float exitRotation = 0.0f;

  /// The default size of each kind.
  static engine::Vector2 DefaultSize(HazardKind kind);
  /// Reads one hazard entry. Throws engine::ContentError naming the field: an unknown
  /// template, a value of the wrong type or out of its range.
  static HazardDefinition Read(const engine::JsonReader& r);
};

}  // namespace game
