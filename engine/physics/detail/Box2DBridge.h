#pragma once
// Internal to engine/physics: the only place outside the .cpp files that includes Box2D.
// Game units are fed to Box2D at a fixed scale so that its per-step translation limit, slop and
// sleep tolerances (all in meters) stay in their working range for arenas a few hundred units
// wide. Mass is scaled too, so that a collider of density 1 weighs its area in square game
// units (the mass a designer expects), while Box2D sees bodies of a few kilograms.
#include <box2d/b2_distance.h>
#include <box2d/box2d.h>

#include "engine/core/Math.h"

namespace engine::b2bridge {

/// Game units per Box2D meter.
constexpr float kUnitsPerMeter = 10.0f;
/// Game mass units per Box2D kilogram (units per meter squared, so densities pass unchanged).
constexpr float kMassPerKg = kUnitsPerMeter * kUnitsPerMeter;

constexpr float kLength = 1.0f / kUnitsPerMeter;      // game length -> meters
constexpr float kMass = 1.0f / kMassPerKg;            // game mass -> kg
constexpr float kForce = kMass * kLength;             // mass*length/s^2
constexpr float kTorque = kMass * kLength * kLength;  // mass*length^2/s^2
constexpr float kInertia = kTorque;                   // mass*length^2

inline b2Vec2 ToB2(Vector2 v) { return {v.x * kLength, v.y * kLength}; }
inline Vector2 FromB2(const b2Vec2& v) { return {v.x / kLength, v.y / kLength}; }
/// Vectors scaled by an arbitrary factor (forces, impulses).
inline b2Vec2 ToB2(Vector2 v, float scale) { return {v.x * scale, v.y * scale}; }
inline Vector2 FromB2(const b2Vec2& v, float scale) { return {v.x / scale, v.y / scale}; }

/// The component a fixture belongs to (Box2D 2.4 has no const user data accessor).
template <class T>
T* UserOf(const b2Fixture* f) {
  return reinterpret_cast<T*>(const_cast<b2Fixture*>(f)->GetUserData().pointer);
}

/// Box2D's own collision filter is not used (its bits hold 16 categories, the contact filter
/// matches the 32 layers instead), so a fixture's filter carries its collider's layer. Queries
/// read it from the fixture they already hold, rather than through the collider and its object,
/// which are cold in memory for most of the candidates a query turns away.
inline b2Filter FilterWithLayer(int layer) {
  b2Filter filter;
  filter.groupIndex = static_cast<int16>(layer);
  return filter;
}
inline int LayerOf(const b2Fixture* f) { return f->GetFilterData().groupIndex; }

}  // namespace engine::b2bridge
