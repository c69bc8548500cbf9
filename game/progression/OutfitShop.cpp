/*
 * Checks and carries out purchases and changes of outfit, and formats prices and bonuses as text.
 * Buying and equipping both look the piece up in the catalogue, test ownership in the user data
 * and answer with an outcome for the caller. No state is kept here.
 */
#include "game/progression/OutfitShop.h"

#include <cmath>

#include "engine/core/Log.h"
#include "game/data/GameData.h"
#include "game/data/UserData.h"

namespace game {

std::string OutfitShop::PriceText(const EquipmentProperty& piece) {
  return std::to_string(piece.currencyEquipment.value);
}

std::string OutfitShop::BonusText(float percent) {
  // lround rounds halves away from zero, so 4.5 reads "+5%". The plus is fixed, which suits
  // bonuses of 0 and up.
  return "+" + std::to_string(static_cast<long long>(std::lround(percent))) + "%";
}

ShopOutcome OutfitShop::Buy(EquipmentType type, int id) {
  const EquipmentProperty* piece = GameData::GetEquipmentProperty(type, id);
  if (!piece || id == -1) return ShopOutcome::Refused("This piece is not sold");
  if (UserData::IsHasEquipment(type, id)) return ShopOutcome::Refused(piece->name + "\nis yours already");
  if (piece->Origin != ItemOrigin::Shop)
    return ShopOutcome::Refused(piece->name + "\nis not sold in the shop");
  // Comes after the other refusals because success here spends the currency; the unlock follows at
  // once.
  if (!UserData::CheckPriceAndSpent(piece->currencyEquipment)) return ShopOutcome::Refused("");
  UserData::UnlockEquipment(type, id);
  engine::Log::Info("Bought " + EquipmentProperty::TypeName(type) + " " + std::to_string(id) + " for " +
                    piece->currencyEquipment.Text());
  return ShopOutcome::Done("Unlocked\n" + piece->name);
}

ShopOutcome OutfitShop::Equip(EquipmentType type, int id) {
  const EquipmentProperty* piece = GameData::GetEquipmentProperty(type, id);
  if (!piece || !UserData::IsHasEquipment(type, id)) return ShopOutcome::Refused("You do not own this piece");
  // A piece already worn skips the write and still reports success.
  if (UserData::EquippingEquipmentID(type) != id) UserData::SetEquippingEquipmentID(type, id);
  return ShopOutcome::Done(piece->name + "\nequipped");
}

}  // namespace game
