#include "game/scenarios/ShopFlowScenario.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>

#include "engine/core/Json.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/runtime/Registry.h"
#include "engine/runtime/ScenarioContext.h"
#include "engine/services/Services.h"
#include "game/arena/Map.h"
#include "game/arena/MapSpawnSwitches.h"
#include "game/common/GameClock.h"
#include "game/data/GameData.h"
#include "game/data/ProfileStorage.h"
#include "game/data/UserData.h"
#include "game/fighter/SpiderController.h"
#include "game/match/EnemySpawnManager.h"
#include "game/match/GameController.h"
#include "game/progression/DailyReward.h"
#include "game/progression/FreeCurrencyOffer.h"
#include "game/progression/OnlineBonus.h"
#include "game/progression/RewardContent.h"
#include "game/progression/RewardedClaim.h"
#include "game/progression/WeaponShop.h"
#include "game/scenarios/MatchDriver.h"
#include "game/scenarios/WeaponRange.h"
#include "game/scenes/GameplayScene.h"
#include "game/services/AdsManager.h"
#include "game/services/CorvaneBridge.h"

namespace game {

using engine::Json;

namespace {

constexpr const char* kLastRunFile = "shop-flow.json";

// What the profile holds that the shop, the daily reward and the online bonus change.
Json ProfileState() {
  Json owned = Json::array();
  Json levels = Json::object();
  for (CatalogueWeapon* w : UserData::GetOwnerWeaponList()) {
    owned.push_back(w->identifier.weaponId);
    Json l = Json::object();
    for (const WeaponParameter& p : w->property.WeaponParameters)
      if (p.HasLevels()) l[WeaponParameterTypeName(p.type)] = w->identifier.GetLevelParameter(p.type);
    levels[std::to_string(w->identifier.weaponId)] = l;
  }
  return {{"coin", UserData::Coin()},
          {"gem", UserData::Gem()},
          {"level", UserData::CurrentLevel()},
          {"equippedWeapon", UserData::EquippingWeaponID()},
          {"owned", owned},
          {"levels", levels},
          {"freeCoinLeft", FreeCurrencyOffer(Currency::CurrencyType::Coin).Left()},
          {"freeGemLeft", FreeCurrencyOffer(Currency::CurrencyType::Gem).Left()},
          {"dailyRewardDay", ProfileStorage::FormatDay(DailyReward::DailyRewardDay())},
          {"dailyLoginCount", DailyReward::LoginCount()}};
}

// The last run's final state, kept beside the profile.
std::string LastRunPath(const engine::ScenarioContext& ctx) {
  const std::string dir = ctx.options().value("dataDir", std::string());
  return dir.empty() ? "" : (std::filesystem::path(dir) / kLastRunFile).string();
}

Json ReadLastRun(const std::string& path) {
  if (path.empty()) return nullptr;
  std::ifstream in(path);
  if (!in) return nullptr;
  Json j = Json::parse(in, nullptr, false);
  return j.is_object() && j.contains("end") ? j["end"] : Json(nullptr);
}

// The cheapest gun of the shop the player does not own and can pay in coins, with an
// upgradable damage (so a fight shows the upgrade); null when there is none.
CatalogueWeapon* GunToBuy() {
  const std::vector<int> guns = WeaponRange::GunIds();
  CatalogueWeapon* best = nullptr;
  for (CatalogueWeapon* w : GameData::weaponPool()) {
    const WeaponIdentifier& id = w->identifier;
    if (id.Origin != ItemOrigin::Shop || id.PrefIsHasWeapon()) continue;
    if (id.currencyWeapon.type != Currency::CurrencyType::Coin || id.currencyWeapon.value > UserData::Coin())
      continue;
    if (std::find(guns.begin(), guns.end(), id.weaponId) == guns.end()) continue;
    const WeaponParameter* damage = WeaponShop::FindParameter(*w, WeaponParameterType::Damage);
    if (!damage || !damage->HasLevels()) continue;
    if (!best || id.currencyWeapon.value < best->identifier.currencyWeapon.value) best = w;
  }
  return best;
}

// The cheapest owned weapon other than `keep` that the shop takes back.
CatalogueWeapon* WeaponToRefund(int keep) {
  CatalogueWeapon* best = nullptr;
  for (CatalogueWeapon* w : UserData::GetOwnerWeaponList()) {
    if (w->identifier.weaponId == keep || !WeaponShop::RefundRefusal(*w).empty()) continue;
    if (!best || w->GetCoinRefund() < best->GetCoinRefund()) best = w;
  }
  return best;
}

class ShopFlow {
 public:
  explicit ShopFlow(engine::ScenarioContext& ctx) : ctx_(ctx) {}

  Json Run();

 private:
  Json Step(const std::string& name, Json line) {
    line["step"] = name;
    line["state"] = ProfileState();
    ctx_.Emit(line);
    steps_.push_back(name);
    return line;
  }
  bool Fail(const std::string& why) {
    summary_["ok"] = false;
    summary_["error"] = why;
    return false;
  }
  bool Start();
  bool DailyRewardStep();
  bool WinLevel();
  bool FreeCoins();
  bool BuyUpgradeRefund();
  bool OnlineBonusStep();

  engine::ScenarioContext& ctx_;
  std::unique_ptr<MatchDriver> driver_;
  RewardContent rewards_;
  Json summary_ = Json::object();
  std::vector<std::string> steps_;
  bool ok_ = true;
};

bool ShopFlow::Start() {
  engine::Clock& clock = engine::Services::Get().clock();
  // The clock stands still unless the scenario moves it (--clock chose where it starts).
  if (!clock.frozen()) clock.Freeze(clock.now());
  std::string error;
  if (!EnsureGameContent(&error)) return Fail(error);
  try {
    rewards_ = RewardContent::LoadDefault();
  } catch (const engine::ContentError& e) {
    return Fail(e.what());
  }
  const std::string path = LastRunPath(ctx_);
  const Json last = ReadLastRun(path);
  const Json start = ProfileState();
  summary_["resumed"] = !last.is_null();
  summary_["keptFromLastRun"] = last.is_null() || last == start;
  Step("start", {{"today", ProfileStorage::FormatDay(GameClock::Today())},
                 {"utc", GameClock::UtcNow().ToString()},
                 {"lastRun", last}});
  if (!last.is_null() && last != start) ok_ = false;
  return true;
}

bool ShopFlow::DailyRewardStep() {
  const DateTime before = DailyReward::DailyRewardDay();
  const bool due = GameClock::Today() > before;
  const std::optional<int> index = DailyReward::OfferToday();
  Json line = {{"due", due}, {"offered", index.has_value()}};
  if (index) {
    const int64_t amount = rewards_.dailyReward[static_cast<size_t>(*index)].earnAmount;
    DailyReward::Pay(amount);
    line["item"] = *index;
    line["paid"] = amount;
    line["message"] = DailyReward::RewardMessage(amount);
  }
  if (due != index.has_value()) ok_ = false;
  Step("daily-reward", line);
  return true;
}

bool ShopFlow::WinLevel() {
  BuildGameplayScene(ctx_.scene(), ctx_.options());
  ctx_.Step(2);
  // Refs: fighters and the controller may go while the frames run.
  engine::Ref<GameController> game = GameController::gInstance();
  if (!game) return Fail("the gameplay scene has no match controller");
  driver_ = std::make_unique<MatchDriver>(ctx_.scene(), [this](int n) { ctx_.Step(n); });
  const int64_t coinsBefore = UserData::Coin();
  const int levelBefore = UserData::CurrentLevel();
  std::string error;
  if (!driver_->PlayToFight([](const std::string&) {}, &error)) return Fail(error);
  driver_->Run(1.0f);
  engine::Ref<SpiderController> player = game->player.get();
  if (!player) return Fail("no player fighter");
  // The map's enemy spawner brings two enemies in (its cap); a map without one gets them here.
  engine::Ref<EnemySpawnManager> spawned = EnemySpawnManager::gInstance();
  if (!spawned) return Fail("the gameplay scene has no enemy manager");
  if (game->currentPlayingMap && game->currentPlayingMap->GetComponentInChildren<IEnemySpawnSwitch>(true))
    driver_->WaitUntil([spawned] { return !spawned || spawned->GetAliveEnemyList().size() >= 2; }, 12.0f);
  if (!game || !spawned || !player) return Fail("the match was torn down while enemies came in");
  std::vector<engine::Ref<SpiderController>> enemies;
  for (SpiderController* enemy : spawned->GetAliveEnemyList()) enemies.emplace_back(enemy);
  for (float dx : {70.0f, -70.0f})
    if (enemies.size() < 2)
      enemies.emplace_back(game->SpawnEnemy(player->GetPosition() + engine::Vector2{dx, 10}, true));
  for (const engine::Ref<SpiderController>& enemy : enemies) {
    if (!enemy) return Fail("enemies could not be made, or one was gone before its kill");
    MatchDriver::Kill(enemy, player);
    driver_->Run(0.3f);
  }
  if (!driver_->WaitFor(MatchPhase::EndScreen, 12)) return Fail("the level never ended");
  driver_->Run(4.0f);  // the end screen counts the coins into the purse
  const bool won = UserData::CurrentLevel() > levelBefore;
  Step("win-level", {{"won", won}, {"coinsEarned", UserData::Coin() - coinsBefore}});
  if (!won) ok_ = false;
  if (!driver_->Tap("EndgameUI", "Group/Content/Buttons/Menu"))
    return Fail("no home button on the end screen");
  driver_->WaitFor(MatchPhase::Menu, 6);
  return true;
}

bool ShopFlow::FreeCoins() {
  FreeCurrencyOffer offer(Currency::CurrencyType::Coin);
  const bool refilled = offer.Refill();
  const int leftBefore = offer.Left();
  const int64_t amount = rewards_.freeCoin.empty() ? 0 : rewards_.freeCoin.front().amount;
  AdsManager* ads = AdsManager::gInstance();
  if (!ads) return Fail("no ad manager in the scene");
  driver_->WaitUntil([ads] { return engine::Services::Get().ads().IsAdReady(ads->adUnitIdReward); }, 10);
  RewardedClaim claim;
  int payouts = 0;
  bool requested = leftBefore > 0 && claim.Request([&] {
    if (!offer.Claim(amount)) return;
    ++payouts;
    CorvaneBridge::LogEvent(offer.AnalyticsEvent());
  });
  // A second tap while the ad plays is refused: one payout per view.
  const bool secondRefused = !claim.Request([&] { ++payouts; });
  if (requested) driver_->WaitUntil([&] { return !claim.pending(); }, 12);
  Json line = {{"refilled", refilled},
               {"leftBefore", leftBefore},
               {"adShown", requested},
               {"payouts", payouts},
               {"paid", payouts * amount},
               {"left", offer.LeftText()},
               {"secondTapRefused", secondRefused}};
  if (payouts > 0) line["message"] = offer.RewardMessage(amount);
  if (leftBefore > 0 && payouts != 1) ok_ = false;
  if (!secondRefused) ok_ = false;
  Step("free-coins", line);
  return true;
}

bool ShopFlow::BuyUpgradeRefund() {
  CatalogueWeapon* gun = GunToBuy();
  if (!gun) {
    Step("buy", {{"bought", false}, {"why", "no shop gun the purse can pay"}});
    return true;
  }
  const int id = gun->identifier.weaponId;
  ShopOutcome bought = WeaponShop::Buy(*gun);
  Step("buy", {{"weapon", id},
               {"name", gun->identifier.weaponName},
               {"price", WeaponShop::PriceText(*gun)},
               {"bought", bought.ok},
               {"message", bought.message}});
  if (!bought.ok) ok_ = false;
  ShopOutcome equipped = WeaponShop::Equip(*gun);
  Step("equip", {{"weapon", id}, {"equipped", equipped.ok}});

  const WeaponParameter* damage = WeaponShop::FindParameter(*gun, WeaponParameterType::Damage);
  for (int i = 0; i < 2; ++i) {
    const int level = WeaponShop::Level(*gun, *damage);
    const int64_t price = WeaponShop::UpgradePrice(*gun, *damage);
    const std::string question = WeaponShop::UpgradeQuestion(*gun, *damage);
    const std::string value = damage->GetParameterDisplay(level),
                      next = damage->GetParameterDisplay(level + 1);
    ShopOutcome up = WeaponShop::Upgrade(*gun, WeaponParameterType::Damage);
    Step("upgrade", {{"weapon", id},
                     {"parameter", "Damage"},
                     {"price", price},
                     {"question", question},
                     {"value", value},
                     {"next", next},
                     {"upgraded", up.ok},
                     {"message", up.message}});
    if (!up.ok) ok_ = false;
  }

  CatalogueWeapon* old = WeaponToRefund(id);
  if (!old) {
    Step("refund", {{"refunded", false}, {"why", "no other weapon may go"}});
    return true;
  }
  const int64_t coins = UserData::Coin();
  const int amount = old->GetCoinRefund();
  ShopOutcome refunded = WeaponShop::Refund(*old);
  Step("refund", {{"weapon", old->identifier.weaponId},
                  {"refunded", refunded.ok},
                  {"amount", amount},
                  {"message", refunded.message}});
  if (!refunded.ok || UserData::Coin() != coins + amount || old->identifier.Unlocked()) ok_ = false;
  return true;
}

bool ShopFlow::OnlineBonusStep() {
  // The menu scene started the timer; five minutes and a second later the bonus is ready.
  const bool readyAtOnce = OnlineBonus::IsReady();
  const std::string waitText = OnlineBonus::FormatRemaining(OnlineBonus::RemainingTicks());
  engine::Services::Get().clock().Advance(std::chrono::seconds(5 * 60 + 1));
  const bool ready = OnlineBonus::IsReady();
  const int64_t amount = OnlineBonus::earnAmount();
  if (ready) OnlineBonus::Pay(amount);
  Step("online-bonus", {{"readyAtOnce", readyAtOnce},
                        {"waitShown", waitText},
                        {"readyAfter5min", ready},
                        {"paid", ready ? amount : 0},
                        {"timerAfter", OnlineBonus::FormatRemaining(OnlineBonus::RemainingTicks())}});
  if (readyAtOnce || !ready) ok_ = false;
  return true;
}

Json ShopFlow::Run() {
  if (Start() && DailyRewardStep() && WinLevel() && FreeCoins() && BuyUpgradeRefund() && OnlineBonusStep()) {
    const Json end = ProfileState();
    if (const std::string path = LastRunPath(ctx_); !path.empty())
      std::ofstream(path) << Json{{"end", end}}.dump(2);
    summary_["ok"] = ok_;
    summary_["end"] = end;
  }
  summary_["steps"] = steps_;
  return summary_;
}

}  // namespace

void RegisterShopFlowScenario() {
  engine::Registry::RegisterScenario("shop-flow",
                                     [](engine::ScenarioContext& ctx) { return ShopFlow(ctx).Run(); });
}

}  // namespace game
