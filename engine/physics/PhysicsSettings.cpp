/*
 * Holds the one process-wide settings object, fills it from JSON, and answers layer lookups by
 * name and by collision bits. Load parses the file into a separate object and only then replaces
 * the shared one, while EnsureLoaded wraps it so that a world can ask for settings without
 * handling a bad file. Parsing runs in a fixed order: layer names first, then the two sections
 * that refer to layers by those names. Collisions are a 32 by 32 bit matrix, one word per layer,
 * kept symmetric by changing pairs only through SetIgnoreLayerCollision.
 */
#include "engine/physics/PhysicsSettings.h"

#include "engine/core/Log.h"

namespace engine {
namespace {
PhysicsSettings& Storage() {
  static PhysicsSettings settings;
  return settings;
}
bool& Loaded() {
  static bool loaded = false;
  return loaded;
}
bool ValidLayer(int layer) { return layer >= 0 && layer < PhysicsSettings::kLayerCount; }

// Callers shift by the result or index the matrix with it, so an unknown name has to fail here and
// not come back as -1.
int RequireLayer(const PhysicsSettings& s, const JsonReader& r, const std::string& field, const Json& v) {
  if (!v.is_string()) r.Fail(field, "expected a layer name");
  int layer = s.NameToLayer(v.get<std::string>());
  if (layer < 0) r.Fail(field, "unknown layer \"" + v.get<std::string>() + "\"");
  return layer;
}
}  // namespace

// With every bit set, each layer starts out colliding with all 32, itself included; the JSON
// sections only take pairs away.
PhysicsSettings::PhysicsSettings() {
  names_[0] = "Default";
  matrix_.fill(0xFFFFFFFFu);
}

PhysicsSettings& PhysicsSettings::Current() { return Storage(); }

// Clearing the flag as well lets the next EnsureLoaded read the content file again.
void PhysicsSettings::ResetToDefaults() {
  Storage() = PhysicsSettings();
  Loaded() = false;
}

void PhysicsSettings::Load(const std::string& fullPath) {
  std::string path = fullPath.empty() ? Content::Path("physics.json") : fullPath;
  // Parsed into a local first: if this throws, neither the shared settings nor the loaded flag has
  // changed.
  PhysicsSettings parsed = FromJson(Content::LoadJson(path), path);
  Storage() = std::move(parsed);
  Loaded() = true;
}

// Does nothing after a successful Load, so settings loaded explicitly from another path are not
// overwritten when a world is made.
void PhysicsSettings::EnsureLoaded() {
  if (Loaded()) return;
  Loaded() = true;  // one attempt: a bad file is reported once, not per world
  try {
    Load();
  } catch (const ContentError& e) {
    Log::Error(std::string("physics settings not loaded, using defaults: ") + e.what());
  }
}

PhysicsSettings PhysicsSettings::FromJson(const Json& json, const std::string& file) {
  JsonReader r(json, file);
  if (!json.is_object()) r.Fail("", "expected an object");
  PhysicsSettings s;
  // Stronger than a hundred times the usual pull and bodies leave the world in one step.
  s.gravity = r.Vec2Within("gravity", s.gravity, 10000.0f);
  s.velocityIterations = r.Int("velocityIterations", s.velocityIterations);
  s.positionIterations = r.Int("positionIterations", s.positionIterations);
  if (s.velocityIterations < 1 || s.velocityIterations > 100) r.Fail("velocityIterations", "must be 1..100");
  if (s.positionIterations < 1 || s.positionIterations > 100) r.Fail("positionIterations", "must be 1..100");
  s.queriesHitTriggers = r.Bool("queriesHitTriggers", s.queriesHitTriggers);
  s.queriesStartInColliders = r.Bool("queriesStartInColliders", s.queriesStartInColliders);

  if (r.Has("layers")) {
    const Json& layers = json["layers"];
    if (!layers.is_array()) r.Fail("layers", "expected an array of layer names");
    if (layers.size() > static_cast<size_t>(kLayerCount)) r.Fail("layers", "at most 32 layers");
    // A given list replaces the built-in names too, so "Default" exists afterwards only if the
    // list has it.
    s.names_.fill("");
    for (size_t i = 0; i < layers.size(); ++i) {
      std::string field = "layers[" + std::to_string(i) + "]";
      if (!layers[i].is_string()) r.Fail(field, "expected a layer name (\"\" for an unused layer)");
      std::string name = layers[i].get<std::string>();
      // Checked before the name is stored, so the search sees earlier entries only: ["A", "", "A"]
      // fails at layers[2]. Empty entries may repeat.
      if (!name.empty() && s.NameToLayer(name) >= 0) r.Fail(field, "layer \"" + name + "\" is named twice");
      s.names_[i] = name;
    }
  }

  // "collidesOnlyWith": {"WorldOnly": ["World", ...]} narrows a layer to the listed ones.
  if (r.Has("collidesOnlyWith")) {
    const Json& only = json["collidesOnlyWith"];
    if (!only.is_object()) r.Fail("collidesOnlyWith", "expected an object of layer name -> layer names");
    for (auto it = only.begin(); it != only.end(); ++it) {
      std::string field = "collidesOnlyWith." + it.key();
      int layer = s.NameToLayer(it.key());
      if (layer < 0) r.Fail(field, "unknown layer \"" + it.key() + "\"");
      if (!it->is_array()) r.Fail(field, "expected an array of layer names");
      uint32_t keep = 0;
      for (const Json& other : *it) keep |= 1u << RequireLayer(s, r, field, other);
      // Clears every layer not listed, the layer itself included. If layer 3 lists only layer 0,
      // keep is 1 and pairs 3-1 to 3-31 go, 3-3 among them; an empty list leaves no collisions.
      // Bits are only cleared, so when two layers are both narrowed, their pair survives only if
      // each lists the other.
      for (int o = 0; o < kLayerCount; ++o)
        if (!((keep >> o) & 1u)) s.SetIgnoreLayerCollision(layer, o, true);
    }
  }
  // "ignore": [["Weapon", "Pickup"], ...] removes single pairs.
  if (r.Has("ignore")) {
    const Json& pairs = json["ignore"];
    if (!pairs.is_array()) r.Fail("ignore", "expected an array of [layer, layer] pairs");
    for (size_t i = 0; i < pairs.size(); ++i) {
      std::string field = "ignore[" + std::to_string(i) + "]";
      if (!pairs[i].is_array() || pairs[i].size() != 2) r.Fail(field, "expected a [layer, layer] pair");
      int a = RequireLayer(s, r, field, pairs[i][0]);
      int b = RequireLayer(s, r, field, pairs[i][1]);
      s.SetIgnoreLayerCollision(a, b, true);
    }
  }
  return s;
}

const std::string& PhysicsSettings::LayerName(int layer) const {
  // Static because the function returns a reference, which must outlive the call.
  static const std::string kNone;
  return ValidLayer(layer) ? names_[layer] : kNone;
}

int PhysicsSettings::NameToLayer(std::string_view name) const {
  // Unnamed layers hold an empty string, so without this an empty name would match the first of
  // them.
  if (name.empty()) return -1;
  for (int i = 0; i < kLayerCount; ++i)
    if (names_[i] == name) return i;
  return -1;
}

void PhysicsSettings::SetLayerName(int layer, const std::string& name) {
  if (ValidLayer(layer)) names_[layer] = name;
}

uint32_t PhysicsSettings::CollisionMask(int layer) const { return ValidLayer(layer) ? matrix_[layer] : 0u; }

// An invalid layer counts as ignored, in line with the empty mask CollisionMask gives it. Reading
// one row is enough because the matrix is symmetric.
bool PhysicsSettings::GetIgnoreLayerCollision(int a, int b) const {
  if (!ValidLayer(a) || !ValidLayer(b)) return true;
  return !((matrix_[a] >> b) & 1u);
}

// Both rows change together: ignoring 2 and 5 clears bit 5 of row 2 and bit 2 of row 5. When a
// equals b, both lines touch the same bit, which is harmless.
void PhysicsSettings::SetIgnoreLayerCollision(int a, int b, bool ignore) {
  if (!ValidLayer(a) || !ValidLayer(b)) return;
  if (ignore) {
    matrix_[a] &= ~(1u << b);
    matrix_[b] &= ~(1u << a);
  } else {
    matrix_[a] |= 1u << b;
    matrix_[b] |= 1u << a;
  }
}

}  // namespace engine
