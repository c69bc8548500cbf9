#pragma once
#include <memory>
#include <string>

#include "engine/core/Math.h"

namespace game {

/// One hit, made by the attacker's weapon, projectile, explosion, field or hazard. Receivers
/// change it in place as it passes down a fighter (a limb scales it before the health system
/// sees it), so it travels by shared pointer: "the same record" is the same object.
struct DamageInformation {
  /// Who dealt the hit.
  enum class DamageSource { None = 0, Spider = 1, Trap = 2 };

  /// Names the hit: a record with the same id reaching several limbs of one fighter in one
  /// frame deals its damage once.
  std::string damageID;
  DamageSource source = DamageSource::None;
  float damage = 0.0f;
  /// Knock-back impulse; only x and y are used.
  engine::Vector3 force;
  /// Where the hit landed (world position).
  engine::Vector3 point;
  bool stun = false;
  bool critical = false;
  bool tear = false;
};

/// How hit records are handed around.
using DamageInformationPtr = std::shared_ptr<DamageInformation>;

/// A fresh record with the given fields.
inline DamageInformationPtr MakeDamageInformation(std::string id, float damage, engine::Vector3 force = {},
                                                  engine::Vector3 point = {}, bool stun = false) {
  auto d = std::make_shared<DamageInformation>();
  d->damageID = std::move(id);
  d->damage = damage;
  d->force = force;
  d->point = point;
  d->stun = stun;
  return d;
}

}  // namespace game
