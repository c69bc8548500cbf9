/*
 * Turns one JSON hazard entry into a checked HazardDefinition. Read settles the template first,
 * since the kind picks both the default size and the extra fields to look for. Position and size
 * must be filled in before ReadKindValues, whose portal check uses both. Fields that belong to
 * other kinds are not read and keep their struct defaults.
 */
#include "game/arena/HazardDefinition.h"

#include "game/arena/MapDefinition.h"

namespace game {

using engine::JsonReader;
using engine::Vector2;

namespace {

constexpr float kLimit = MapDefinition::kWorldLimit;

// Matches the whole template string, case included. The list of known names grows as the entries
// are passed over, so it is complete when nothing matched and the error needs it. Fail throws,
// which is why no return follows it.
HazardKind ReadKind(const JsonReader& r, std::string& name) {
  name = r.String("template");
  struct Entry {
    const char* name;
    HazardKind kind;
  };
  static constexpr Entry kKinds[] = {
      {HazardDefinition::kDeathZone, HazardKind::DeathZone}, {HazardDefinition::kJumpPad, HazardKind::JumpPad},
      {HazardDefinition::kLaserTurret, HazardKind::LaserTurret}, {HazardDefinition::kObstacle, HazardKind::Obstacle},
      {HazardDefinition::kPortal, HazardKind::Portal}, {HazardDefinition::kZeroGravity, HazardKind::ZeroGravity}};
  std::string known;
  for (const Entry& e : kKinds) {
    if (name == e.name) return e.kind;
    known += (known.empty() ? "" : ", ") + std::string("\"") + e.name + "\"";
  }
  r.Fail("template", "unknown hazard \"" + name + "\" (expected one of " + known + ")");
}

// A side may reach twice kLimit because positions run to kLimit on both sides of the origin.
Vector2 ReadSize(const JsonReader& r, Vector2 fallback) {
  const Vector2 size = r.Vec2Within("size", fallback, 2.0f * kLimit);
  if (size.x <= 0.0f || size.y <= 0.0f) r.Fail("size", "width and height must be above 0");
  return size;
}

void ReadKindValues(const JsonReader& r, HazardDefinition& h) {
  switch (h.kind) {
    case HazardKind::DeathZone:
      h.upSpeed = r.FloatIn("upSpeed", 0.0f, -50.0f, 50.0f);
      h.riseLimit = r.FloatIn("riseLimit", 0.0f, 0.0f, 2.0f * kLimit);
      // A riseLimit of 0 means no tide, so a zero or negative upSpeed passes there; riseLimit 40
      // with upSpeed 0 fails.
      if (h.riseLimit > 0.0f && h.upSpeed <= 0.0f)
        r.Fail("riseLimit", "a tide needs a positive \"upSpeed\"");
      break;
    case HazardKind::JumpPad:
      h.force = r.FloatIn("force", h.force, 0.0f, 100000.0f);
      break;
    case HazardKind::LaserTurret:
      h.damage = r.FloatIn("damage", h.damage, 0.0f, 1000.0f);
      h.maxLaserDistance = r.FloatIn("maxLaserDistance", h.maxLaserDistance, 1.0f, 2.0f * kLimit);
      break;
    case HazardKind::Obstacle:
      h.mass = r.FloatIn("mass", h.mass, 0.01f, 10000.0f);
      h.round = r.String("shape", "box") == "circle";
      // A missing shape reads as "box", so this only fails on text the map really gave.
      if (!h.round && r.String("shape", "box") != "box")
        r.Fail("shape", "expected \"box\" or \"circle\", not \"" + r.String("shape") + "\"");
      h.indestructible = r.Bool("indestructible", false);
      break;
    case HazardKind::Portal:
      h.exit = r.Vec2Within("exit", kLimit);
      h.exitRotation = r.FloatIn("exitRotation", 0.0f, -3600.0f, 3600.0f);
      // Compares the distance between the gates with the gate height: at the default 26, an exit
      // 20 units away fails and one exactly 26 away passes.
      if ((h.exit - h.position).magnitude() < h.size.y)
        r.Fail("exit", "the exit gate must stand clear of the entry gate");
      break;
    case HazardKind::ZeroGravity:
      break;
  }
}

}  // namespace

Vector2 HazardDefinition::DefaultSize(HazardKind kind) {
  switch (kind) {
    case HazardKind::DeathZone: return {600.0f, 60.0f};
    case HazardKind::JumpPad: return {24.0f, 4.0f};
    case HazardKind::LaserTurret: return {10.0f, 8.0f};
    case HazardKind::Obstacle: return {14.0f, 14.0f};
    case HazardKind::Portal: return {10.0f, 26.0f};
    case HazardKind::ZeroGravity: return {1.0f, 1.0f};
  }
  return {1.0f, 1.0f};
}

HazardDefinition HazardDefinition::Read(const JsonReader& r) {
  if (!r.json().is_object()) r.Fail("", "expected a hazard object {\"template\": ..., \"position\": [x, y]}");
  HazardDefinition h;
  h.kind = ReadKind(r, h.templateName);
  h.position = r.Vec2Within("position", {}, kLimit);
  h.rotation = r.FloatIn("rotation", 0.0f, -3600.0f, 3600.0f);
  h.size = ReadSize(r, DefaultSize(h.kind));
  ReadKindValues(r, h);
  return h;
}

}  // namespace game
