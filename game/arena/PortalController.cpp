/*
 * Sends a traveller from the entry gate to the exit gate, with a short block on repeats.
 */
#include "game/arena/PortalController.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/arena/Portal.h"
#include "game/common/ITeleportable.h"

namespace game {

void PortalController::Tele(ITeleportable& teleportable, engine::Vector2 /*localPos*/) {
  if (!inGate || !outGate) return;
  const float now = engine::Time::time();
  // After a trip at 5.0 s the same traveller is refused until 6.0 s. The stored pointer is only
  // compared, never followed.
  if (&teleportable == _lastSent && now < _lastSentAt + kResendAfter) return;
  _lastSent = &teleportable;
  _lastSentAt = now;
  if (teleSound) teleSound->Play();
  ++_teleports;
  teleportable.Teleport(outGate->transform().position(), outGate->transform().up(),
                        inGate->transform().position());
}

}  // namespace game
