/*
 * Remembers the worn outfit id and switches each piece's object on or off to match it.
 */
#include "game/fighter/SpiderEquipmentRenderer.h"

#include "engine/core/GameObject.h"
#include "game/fighter/SpiderEquipmentRendererPiece.h"

namespace game {

void SpiderEquipmentRenderer::SetEquipment(int id) {
  equipped_ = id;
  for (const auto& piece : pieces)
    if (piece) piece->gameObject().SetActive(piece->id == id);
}

}  // namespace game
