#pragma once

namespace game {

/// Registers "shop-flow": a player's coins from a won level into the shop and back out, with
/// the daily reward, the free coins, the online bonus, and a check that the profile kept all of
/// it when the scenario runs again on the same --data-dir.
void RegisterShopFlowScenario();

}  // namespace game
