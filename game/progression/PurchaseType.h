#pragma once

namespace game {

/// How a currency offer of the shop is paid for. The free coin and gem offers are `WatchADS`:
/// one rewarded video each time, a few times a day.
enum class PurchaseType { InAppPurchase = 0, WatchADS = 1 };

}  // namespace game
