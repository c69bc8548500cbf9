/*
 * Plays a profile through the daily reward, a won level, a free coin ad, buying, upgrading and
 * refunding weapons, and the online bonus. ShopFlow::Run chains these steps in a fixed order,
 * because each relies on the scene, coins or screen left by the one before. Each reported step
 * carries a snapshot of the profile, and payouts are checked by comparing the purse before and
 * after. The final snapshot is written to a file in the data folder, and the next run compares its
 * starting profile with it to show that saving and loading kept everything.
 */
#include "game/scenarios/ShopFlowScenario.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>

#include "engine/core/Json.h"
#include "engine/core/Scene.h"
#include "engine/runtime/Registry.h"
#include "engine/runtime/ScenarioContext.h"
#include "engine/services/Services.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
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
#include "game/progression/DailyRewardItemUI.h"
#include "game/progression/DailyRewardUI.h"
#include "game/progression/FreeCurrencyOffer.h"
#include "game/progression/OnlineBonus.h"
#include "game/progression/OnlineBonusUI.h"
#include "game/progression/PanelWeaponUI.h"
#include "game/progression/RewardContent.h"
#include "game/progression/ShopItemUI_Free.h"
#include "game/progression/ShopItemUI_Weapon.h"
#include "game/progression/ShopUI.h"
#include "game/progression/WeaponParameterUI.h"
#include "game/progression/WeaponShop.h"
#include "game/scenarios/MatchDriver.h"
#include "game/scenarios/ScenarioShots.h"
#include "game/scenarios/WeaponRange.h"
#include "game/scenes/GameplayScene.h"
#include "game/screens/ButtonTabUI.h"
#include "game/screens/MenuUI.h"
#include "game/screens/MessageBoxManager.h"
#include "game/screens/MessageBoxUI.h"
#include "game/screens/ScreenDirectory.h"
#include "game/screens/TabManagerUI.h"
#include "game/services/AdsManager.h"
#include "game/services/CorvaneBridge.h"

namespace game {

using engine::Json;

namespace {

constexpr const char* kLastRunFile = "shop-flow.json";

// What the profile holds that the shop, the daily reward and the online bonus change.
Json ProfileState() {
  // Arrays compare in order, so the owned weapons must be listed in the same order by the next run
  // for the snapshots to match. Levels are keyed by the weapon id as text, since JSON object keys
  // are strings, and hold only parameters that have levels.
  Json owned = Json::array();
  Json levels = Json::object();
  for (CatalogueWeapon* w : UserData::GetOwnerWeaponList()) {
    owned.push_back(w->identifier.weaponId);
    Json l = Json::object();
    for (const WeaponParameter& p : w->property.WeaponParameters)
      if (p.HasLevels()) l[WeaponParameterTypeName(p.type)] = w->identifier.GetLevelParameter(p.type);
    levels[std::to_string(w->identifier.weaponId)] = l;
  }
  // Start compares all of these fields with the last run, so a value that changes by itself
  // between runs would be reported as a lost profile.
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
  // Without a data folder the path is empty, and then the last run is neither read nor written.
  const std::string dir = ctx.options().value("dataDir", std::string());
  return dir.empty() ? "" : (std::filesystem::path(dir) / kLastRunFile).string();
}

// Null stands for "nothing to compare with": no path, no file, broken JSON or no "end" entry. The
// parser is told not to throw, and its discarded value fails the object test.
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
  // A price equal to the purse still qualifies: with 500 coins a gun at 500 is taken and one at
  // 501 is skipped. Among equal prices the first in the pool wins, because only a strictly lower
  // price replaces it.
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
  // An empty refusal text means the shop accepts the weapon. The result is null when nothing may
  // be refunded, and the first of equal refunds is kept.
  CatalogueWeapon* best = nullptr;
  for (CatalogueWeapon* w : UserData::GetOwnerWeaponList()) {
    if (w->identifier.weaponId == keep || !WeaponShop::RefundRefusal(*w).empty()) continue;
    if (!best || w->GetCoinRefund() < best->GetCoinRefund()) best = w;
  }
  return best;
}

// Problems are handled in two ways. Fail stores an error and returns false, which ends the chain
// in Run; a wrong amount or state only clears `ok_`, so the remaining steps still run and report.
class ShopFlow {
 public:
  explicit ShopFlow(engine::ScenarioContext& ctx) : ctx_(ctx) {}

  Json Run();

 private:
  // The snapshot is taken at the moment of the call, so call this after the action has settled.
  // The full line is emitted, while the summary keeps just the step's name.
  Json Step(const std::string& name, Json line) {
    line["step"] = name;
    line["state"] = ProfileState();
    ctx_.Emit(line);
    steps_.push_back(name);
    return line;
  }
  // Returns false so that a step can end with `return Fail(...)`.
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

  // Taps a button through the input path; false when it is not there to tap.
  bool Tap(engine::GameObject* button);
  bool Tap(engine::Button* button) { return button && Tap(&button->gameObject()); }
  // Answers the newest message box with OK (after a picture of it); its text, or "" when no
  // box came.
  std::string AnswerBox(const std::string& shot);
  // Brings an item of a scrolling page into view.
  void ScrollTo(engine::GameObject* item);
  bool OpenShop();
  ShopItemUI_Weapon* ItemOf(int weaponId);

  engine::ScenarioContext& ctx_;
  // Built from `ctx_`, which therefore has to stay declared above it.
  ScenarioShots shot_{ctx_};
  // Null until DailyRewardStep has built the scene; Tap, ScrollTo and the later steps need it.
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
  // Has to come before the snapshot below, so that the starter weapons are part of the state that
  // is compared.
  GameData::RunProfileSteps();  // as the start scene does: the starter weapons of a fresh profile
  // Broken reward content ends the run with its own message instead of letting the exception
  // escape.
  try {
    rewards_ = RewardContent::LoadDefault();
  } catch (const engine::ContentError& e) {
    return Fail(e.what());
  }
  const std::string path = LastRunPath(ctx_);
  const Json last = ReadLastRun(path);
  // Read before the scene exists, since the daily reward claimed there adds coins and would hide
  // whether the last run was kept.
  const Json start = ProfileState();
  summary_["resumed"] = !last.is_null();
  // A first run has nothing to compare and counts as kept.
  summary_["keptFromLastRun"] = last.is_null() || last == start;
  Step("start", {{"today", ProfileStorage::FormatDay(GameClock::Today())},
                 {"utc", GameClock::UtcNow().ToString()},
                 {"lastRun", last}});
  // A lost profile makes the result fail, but the flow still goes on so the other steps are
  // reported.
  if (!last.is_null() && last != start) ok_ = false;
  return true;
}

bool ShopFlow::DailyRewardStep() {
  // The gameplay scene offers the reward as it starts, before the menu.
  const bool due = GameClock::Today() > DailyReward::DailyRewardDay();
  // `due` is worked out before this line, so the offer the scene makes is judged against the
  // profile as it was beforehand.
  BuildGameplayScene(ctx_.scene(), ctx_.options());
  ctx_.Step(2);
  GameController* game = GameController::gInstance();
  if (!game) return Fail("the gameplay scene has no match controller");
  driver_ = std::make_unique<MatchDriver>(ctx_.scene(), [this](int n) { ctx_.Step(n); });
  driver_->Run(0.6f);
  DailyRewardUI* daily = DailyRewardUI::gInstance();
  if (!daily) return Fail("the scene has no daily reward");
  const bool offered = daily->IsShow;
  Json line = {{"due", due}, {"offered", offered}};
  if (offered) {
    shot_("daily-reward");
    const int64_t coins = UserData::Coin();
    // Looked up before the claim; it stays -1 when no item is marked as today's.
    int item = -1;
    for (size_t i = 0; i < daily->dailyRewardItemUis.size(); ++i)
      if (daily->dailyRewardItemUis[i] && daily->dailyRewardItemUis[i]->isSelected)
        item = static_cast<int>(i);
    Tap(daily->btnClaim.get());
    line["item"] = item;
    line["message"] = AnswerBox("daily-reward-paid");
    line["paid"] = UserData::Coin() - coins;
    // The purse must grow by exactly the announced amount, so a missing and a double payout both
    // fail.
    if (UserData::Coin() - coins != daily->todayEarn) ok_ = false;
  }
  driver_->WaitFor(MatchPhase::Menu, 3);
  line["menuShown"] = MenuUI::gInstance() && MenuUI::gInstance()->IsShow;
  // Checked in both directions: a reward offered when none is due fails just like a due one that
  // is not offered.
  if (due != offered || !line["menuShown"].get<bool>()) ok_ = false;
  Step("daily-reward", line);
  return true;
}

// Starts on the menu and returns there, because the shop is opened from the menu afterwards. The
// coins won here also help to pay for the gun bought later.
bool ShopFlow::WinLevel() {
  // Refs: fighters and the controller may go while the frames run.
  engine::Ref<GameController> game = GameController::gInstance();
  if (!game) return Fail("the gameplay scene has no match controller");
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
  // Waits only when the map has a spawner of its own. The wait also ends if the manager
  // disappears, which is why all three references are tested again afterwards.
  if (game->currentPlayingMap && game->currentPlayingMap->GetComponentInChildren<IEnemySpawnSwitch>(true))
    driver_->WaitUntil([spawned] { return !spawned || spawned->GetAliveEnemyList().size() >= 2; }, 12.0f);
  if (!game || !spawned || !player) return Fail("the match was torn down while enemies came in");
  // Kept as Refs because frames run between the kills and may destroy an enemy further down the
  // list; a Ref then tests as empty where a raw pointer would dangle.
  std::vector<engine::Ref<SpiderController>> enemies;
  for (SpiderController* enemy : spawned->GetAliveEnemyList()) enemies.emplace_back(enemy);
  // Tops the list up to two: with one enemy present only the 70 side is used, with none both sides
  // are. A failed spawn is caught by the null test in the next loop.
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
  // Judged by the level number going up, since reaching the end screen does not by itself prove a
  // win.
  const bool won = UserData::CurrentLevel() > levelBefore;
  Step("win-level", {{"won", won}, {"coinsEarned", UserData::Coin() - coinsBefore}});
  if (!won) ok_ = false;
  if (!driver_->Tap("EndgameUI", "Group/Content/Buttons/Menu"))
    return Fail("no home button on the end screen");
  driver_->WaitFor(MatchPhase::Menu, 6);
  driver_->Run(1.5f);  // the way home ends behind a fade
  return true;
}

// True means the button was there and got the tap, not that the tap had an effect, so callers
// check the resulting state themselves. Null and hidden buttons are refused without running any
// frames.
bool ShopFlow::Tap(engine::GameObject* button) {
  if (!button || !button->activeInHierarchy()) return false;
  driver_->Tap(button);
  driver_->Run(0.6f);  // past the shared button lock and the show animations
  return true;
}

// Handles one box per call. Actions that ask first and then report call it twice, with a short run
// between so the second box can appear.
std::string ShopFlow::AnswerBox(const std::string& shot) {
  MessageBoxManager* boxes = MessageBoxManager::gInstance();
  MessageBoxUI* box = boxes ? boxes->TopBox() : nullptr;
  if (!box) return "";
  // Copied before OK is tapped, because the box and its config may not outlast the tap.
  const std::string text = box->_config ? box->_config->Text : "";
  shot_(shot);
  Tap(box->btnOk.get());
  return text;
}

void ShopFlow::ScrollTo(engine::GameObject* item) {
  // A null item or one outside a scroll view is left alone.
  auto* view = item ? item->GetComponentInParent<engine::ScrollView>() : nullptr;
  if (!view) return;
  // The item's centre onto the page's centre, then back inside the page's bounds.
  const engine::Vector2 offset = view->transform().position() - item->transform().position();
  // Moves sideways only. With the page centre at x 0 and the item at x 300 the offset is -300,
  // which pulls the content left; the next call brings it back if that went past the edge, as it
  // would for the first or last item.
  view->MoveRelative({offset.x, 0});
  view->RestrictWithinBounds(true);
  driver_->Run(0.1f);
}

// Does nothing but wait when the shop is already open, so it can be called in either state.
bool ShopFlow::OpenShop() {
  ShopUI* shop = ShopUI::gInstance();
  if (!shop) return Fail("the scene has no shop");
  if (!shop->IsShow && !driver_->Tap("MenuUI", "Group/Left/Shop")) return Fail("no shop button on the menu");
  driver_->Run(0.6f);
  // The tap can land without the shop opening, so the screen itself is checked, and the error adds
  // whether the shop is registered and the menu is showing.
  if (!shop->IsShow)
    return Fail(std::string("the shop button did not open the shop") +
                (ScreenDirectory::Has(ScreenDirectory::kShop) ? "" : " (no shop registered)") +
                (MenuUI::gInstance() && MenuUI::gInstance()->IsShow ? "" : " (no menu)"));
  return true;
}

// Needs a live shop, so call it after OpenShop has succeeded. Null means the shop lists no item
// for that weapon.
ShopItemUI_Weapon* ShopFlow::ItemOf(int weaponId) {
  for (auto& item : ShopUI::gInstance()->weaponItems)
    if (item && item->linkWeapon && item->linkWeapon->identifier.weaponId == weaponId) return item.get();
  return nullptr;
}

bool ShopFlow::FreeCoins() {
  if (!OpenShop()) return false;
  ShopUI* shop = ShopUI::gInstance();
  // The weapon tab is selected in code for its picture; the coin tab after it is opened by a real
  // tap on its button.
  shop->tabManager->SelectTab(ShopUI::Weapons);
  driver_->Run(0.3f);
  shot_("shop-weapons");
  if (!Tap(shop->tabManager->tabs[ShopUI::Coins].button->gameObject().GetComponent<engine::Button>()))
    return Fail("no coin tab");
  ShopItemUI_Free* item = nullptr;
  for (auto& i : shop->freeItems)
    if (i && i->offer().type() == Currency::CurrencyType::Coin) item = i.get();
  if (!item) return Fail("the shop has no free coin offer");
  const FreeCurrencyOffer& offer = item->offer();
  // Taken now because the same offer is asked again after the ad, to see that exactly one view was
  // used up.
  const int leftBefore = offer.Left();
  const std::string leftShown = item->lblLeft ? item->lblLeft->text : "";
  shot_("shop-free-coins");
  AdsManager* ads = AdsManager::gInstance();
  if (!ads) return Fail("no ad manager in the scene");
  // Lets the rewarded ad finish loading before the watch button is tapped.
  driver_->WaitUntil([ads] { return engine::Services::Get().ads().IsAdReady(ads->adUnitIdReward); }, 10);
  const int64_t coins = UserData::Coin();
  const bool watched = Tap(item->btnWatch.get());
  // A second tap while the ad plays is refused: one payout per view.
  if (watched) driver_->Tap(&item->btnWatch->gameObject());
  // The payout is read only after the ad card has gone.
  if (watched) driver_->WaitUntil([] { return !engine::Services::Get().ads().card().visible; }, 12);
  driver_->Run(0.6f);
  const std::string message = AnswerBox("free-coins-paid");
  const int64_t paid = UserData::Coin() - coins;
  Json line = {{"leftShown", leftShown}, {"leftBefore", leftBefore}, {"adShown", watched},    {"paid", paid},
               {"message", message},     {"left", offer.LeftText()}, {"amount", item->amount}};
  // With 3 views left and an amount of 100, the purse must gain 100 and 2 views must remain. If
  // the second tap had counted, the gain would be 200 or only 1 view would be left.
  if (leftBefore > 0 && (paid != item->amount || offer.Left() != leftBefore - 1)) ok_ = false;
  // With no views left the tap must not pay anything.
  if (leftBefore == 0 && paid != 0) ok_ = false;
  Step("free-coins", line);
  return true;
}

// Expects the shop still open from FreeCoins, as it goes straight to the weapon tab.
bool ShopFlow::BuyUpgradeRefund() {
  ShopUI* shop = ShopUI::gInstance();
  if (!Tap(shop->tabManager->tabs[ShopUI::Weapons].button->gameObject().GetComponent<engine::Button>()))
    return Fail("no weapon tab");
  CatalogueWeapon* gun = GunToBuy();
  // A purse too small for any suitable gun is a valid outcome: it is reported and `ok_` stays as
  // it was.
  if (!gun) {
    Step("buy", {{"bought", false}, {"why", "no shop gun the purse can pay"}});
    return true;
  }
  const int id = gun->identifier.weaponId;
  ShopItemUI_Weapon* item = ItemOf(id);
  if (!item) return Fail("the shop shows no item for weapon " + std::to_string(id));
  // The item may lie outside the visible part of the page, where a tap at its position would not
  // reach it.
  ScrollTo(&item->gameObject());
  Tap(item->btnBuy.get());
  // The first box asks for confirmation and the second reports the result.
  const std::string question = AnswerBox("buy-confirm");
  driver_->Run(0.3f);
  const std::string message = AnswerBox("buy-done");
  // Read from the weapon itself, so a friendly message without an unlocked gun still fails.
  const bool bought = gun->identifier.Unlocked();
  Step("buy", {{"weapon", id},
               {"name", gun->identifier.weaponName},
               {"price", WeaponShop::PriceText(*gun)},
               {"question", question},
               {"bought", bought},
               {"message", message}});
  if (!bought) ok_ = false;
  Tap(item->btnEquip.get());
  // Whether the gun got equipped is reported here but does not change `ok_`.
  Step("equip", {{"weapon", id}, {"equipped", UserData::EquippingWeaponID() == id}});
  shot_("shop-bought");

  Tap(item->btnUpgrade.get());
  PanelWeaponUI* panel = PanelWeaponUI::gInstance();
  if (!panel || !panel->IsShow) return Fail("the upgrade button did not open the weapon panel");
  shot_("weapon-panel");
  WeaponParameterUI* row = nullptr;
  // GunToBuy picks a gun whose damage has levels, so the panel is expected to have this row.
  for (auto& r : panel->_weaponPropertyUis)
    if (r && r->linkParameter && r->linkParameter->type == WeaponParameterType::Damage) row = r.get();
  if (!row) return Fail("the weapon panel has no damage row");
  for (int i = 0; i < 2; ++i) {
    // Copied before the tap, because the labels show new values after an upgrade; "valueNow" below
    // is read from the same label afterwards.
    const std::string value = row->lblCurrent->text, next = row->lblNext->text, price = row->lblPrice->text;
    const int level = gun->identifier.GetLevelParameter(WeaponParameterType::Damage);
    Tap(row->btnUpgrade.get());
    const std::string ask = AnswerBox("upgrade-confirm");
    driver_->Run(0.3f);
    const std::string done = AnswerBox("upgrade-done");
    // One tap must raise the level by exactly one: from 1 to 2, not 1 or 3.
    const bool up = gun->identifier.GetLevelParameter(WeaponParameterType::Damage) == level + 1;
    Step("upgrade", {{"weapon", id},
                     {"parameter", "Damage"},
                     {"price", price},
                     {"question", ask},
                     {"value", value},
                     {"next", next},
                     {"upgraded", up},
                     {"message", done},
                     {"valueNow", row->lblCurrent->text}});
    if (!up) ok_ = false;
  }
  shot_("weapon-panel-upgraded");
  driver_->Tap(panel->gameObject().FindChild("Group/Content/Close"));
  driver_->Run(0.6f);

  // The gun just bought is excluded, so its upgrades stay in the final snapshot for the next run
  // to check.
  CatalogueWeapon* old = WeaponToRefund(id);
  ShopItemUI_Weapon* oldItem = old ? ItemOf(old->identifier.weaponId) : nullptr;
  // Covers both cases, no refundable weapon and no shop item for it, and neither counts as a
  // failure.
  if (!oldItem) {
    Step("refund", {{"refunded", false}, {"why", "no other weapon may go"}});
    return true;
  }
  ScrollTo(&oldItem->gameObject());
  // Purse and refund are both read before the tap. With 1000 coins and a refund of 200, the purse
  // must then hold exactly 1200.
  const int64_t coins = UserData::Coin();
  const int amount = old->GetCoinRefund();
  Tap(oldItem->btnRefund.get());
  const std::string ask = AnswerBox("refund-confirm");
  driver_->Run(0.3f);
  const std::string done = AnswerBox("refund-done");
  const bool refunded = !old->identifier.Unlocked();
  Step("refund", {{"weapon", old->identifier.weaponId},
                  {"refunded", refunded},
                  {"amount", amount},
                  {"question", ask},
                  {"message", done}});
  if (!refunded || UserData::Coin() != coins + amount) ok_ = false;
  // Closes the shop, since the online bonus is reached through a button on the menu.
  Tap(shop->gameObject().FindChild("Group/Close"));
  return true;
}

bool ShopFlow::OnlineBonusStep() {
  // The menu scene started the timer; five minutes and a second later the bonus is ready.
  driver_->Run(1.2f);
  // Must be false: Start froze the clock, so the frames run so far have not used up any waiting
  // time.
  const bool readyAtOnce = OnlineBonus::IsReady();
  engine::GameObject* timer = ctx_.scene().Find("MenuUI")->FindChild("Group/Right/OnlineBonus/Timer/Time");
  const std::string waitShown = timer ? timer->GetComponent<engine::Label>()->text : "";
  shot_("menu-bonus-waiting");
  // Moves the frozen clock by 301 seconds, one past the wait, without running five minutes of
  // frames.
  engine::Services::Get().clock().Advance(std::chrono::seconds(5 * 60 + 1));
  driver_->Run(1.2f);  // the button checks once a second
  const bool dot = ScreenDirectory::Notification(ScreenDirectory::kOnlineBonus);
  shot_("menu-bonus-ready");
  OnlineBonusUI* bonus = OnlineBonusUI::gInstance();
  if (!bonus) return Fail("the scene has no online bonus");
  Tap(ctx_.scene().Find("MenuUI")->FindChild("Group/Right/OnlineBonus"));
  const bool opened = bonus->IsShow;
  // Read before claiming, while it still describes the bonus about to be paid.
  const int64_t amount = bonus->earnAmount();
  const int64_t coins = UserData::Coin();
  if (opened) shot_("online-bonus");
  Tap(bonus->btnClaim.get());
  const std::string message = AnswerBox("online-bonus-paid");
  driver_->Run(1.2f);
  const std::string timerAfter = timer ? timer->GetComponent<engine::Label>()->text : "";
  Step("online-bonus", {{"readyAtOnce", readyAtOnce},
                        {"waitShown", waitShown},
                        {"readyAfter5min", dot},
                        {"opened", opened},
                        {"paid", UserData::Coin() - coins},
                        {"message", message},
                        {"timerAfter", timerAfter}});
  // All four must hold: not ready at first, marked ready after the wait, opened by the button, and
  // paid exactly the announced amount.
  if (readyAtOnce || !dot || !opened || UserData::Coin() - coins != amount) ok_ = false;
  return true;
}

// The chain stops at the first step that returns false. In that case the error stored by Fail
// stays in the summary and the file of the last run is left untouched.
Json ShopFlow::Run() {
  if (Start() && DailyRewardStep() && WinLevel() && FreeCoins() && BuyUpgradeRefund() && OnlineBonusStep()) {
    const Json end = ProfileState();
    // Written even when `ok_` is false, because the profile has changed either way and the next
    // run has to compare with its real final state.
    if (const std::string path = LastRunPath(ctx_); !path.empty())
      std::ofstream(path) << Json{{"end", end}}.dump(2);
    summary_["ok"] = ok_;
    summary_["end"] = end;
  }
  // Added on both paths, so a stopped run shows how far it got.
  summary_["steps"] = steps_;
  return summary_;
}

}  // namespace

void RegisterShopFlowScenario() {
  // A new ShopFlow is made for each run, so only the profile and the saved file carry over from
  // one run to the next.
  engine::Registry::RegisterScenario("shop-flow",
                                     [](engine::ScenarioContext& ctx) { return ShopFlow(ctx).Run(); });
}

}  // namespace game
