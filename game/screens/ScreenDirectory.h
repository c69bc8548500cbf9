#pragma once
#include <functional>
#include <map>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace engine {
class Component;
}

namespace game {

/// Where the menu's buttons (and the purse's coin and gem buttons) find the screens they open,
/// and where those screens post the notification dots the menu shows. A screen registers its
/// opener once it is created, tied to a component of its own (usually itself) so that the
/// entry goes away with the scene:
///
///   void ShopUI::Start() {
///     ScreenDirectory::Register(ScreenDirectory::kShop, this, [this] { SShow(); });
///     ScreenDirectory::Register(ScreenDirectory::kShopCoin, this, [this] { ShowShopCoin(); });
///   }
///   ScreenDirectory::SetNotification(ScreenDirectory::kMission, true);  // the dot on Missions
///
/// A button whose screen has not registered shows a message box saying it is coming.
class ScreenDirectory {
 public:
  static constexpr const char* kShop = "Shop";
  static constexpr const char* kShopCoin = "ShopCoin";
  static constexpr const char* kShopGem = "ShopGem";
  static constexpr const char* kMission = "Mission";
  static constexpr const char* kAchievement = "Achievement";
  static constexpr const char* kTraining = "Training";
  static constexpr const char* kBattlePass = "BattlePass";
  static constexpr const char* kDailyReward = "DailyReward";
  static constexpr const char* kOnlineBonus = "OnlineBonus";
  static constexpr const char* kVip = "Vip";

  /// `open` runs when something asks for `name`, for as long as `owner` lives (a later
  /// registration of the same name replaces it).
  static void Register(const std::string& name, engine::Component* owner, std::function<void()> open);
  static void Unregister(const std::string& name);
  /// A live opener is registered under `name`.
  static bool Has(const std::string& name);
  /// Runs the opener; false when there is none.
  static bool Open(const std::string& name);
  /// Runs the opener, or shows a message box saying "`title`" is coming soon. True when opened.
  static bool OpenOrComingSoon(const std::string& name, const std::string& title);

  /// The dot on the menu's button of that name; every change raises `OnNotificationChange`.
  static void SetNotification(const std::string& name, bool on);
  static bool Notification(const std::string& name);
  static inline engine::Event<const std::string&, bool> OnNotificationChange;
  /// The lock on the menu's button of that name (the battle pass while it is not available).
  static void SetLocked(const std::string& name, bool locked);
  static bool Locked(const std::string& name);
  static inline engine::Event<const std::string&, bool> OnLockChange;
  /// Raised when the menu shows and wants fresh dots: registers that can tell (the missions,
  /// the daily reward, ...) subscribe and call `SetNotification`/`SetLocked`.
  static inline engine::Event<> OnRefreshNotifications;

  /// Forgets every opener, dot and lock (tests).
  static void Clear();

 private:
  struct Entry {
    engine::Ref<engine::Component> owner;
    std::function<void()> open;
  };
  static std::map<std::string, Entry>& openers();
  static std::map<std::string, bool>& dots();
  static std::map<std::string, bool>& locks();
};

}  // namespace game
