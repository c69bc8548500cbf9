/*
 * Checks small helpers around the main game: knock, thump, roll and blast sounds, weapon glints,
 * the frame-time display and list dragging. The first five checks share one scene with a floor and
 * a camera, run in a fixed order and leave their objects lying there. The sound checks step the
 * scene frame by frame and poll the audio sources, since a short sound could start and end between
 * wider samples. The list check runs last in a menu scene of its own. HelperCheck prints the
 * results and joins them into one "ok".
 */
#include "game/scenarios/HelperCheck.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/core/Scene.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteMask.h"
#include "engine/runtime/Registry.h"
#include "engine/runtime/ScenarioContext.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UIDragScrollView.h"
#include "game/arena/CollisionSound.h"
#include "game/arena/PhysicsObstacle.h"
#include "game/arena/WorldCollisionSound.h"
#include "game/fighter/SpiderController.h"
#include "game/fighter/SpiderHealthSystem.h"
#include "game/fighter/WeaponManager.h"
#include "game/progression/AchievementItemUI.h"
#include "game/progression/AchievementUI.h"
#include "game/progression/ShopItemUI_Weapon.h"
#include "game/progression/ShopUI.h"
#include "game/scenarios/FighterSandbox.h"
#include "game/scenarios/SandboxCamera.h"
#include "game/scenarios/ScenarioShots.h"
#include "game/scenes/GameplayScene.h"
#include "game/screens/FPSDisplay.h"
#include "game/templates/HazardTemplates.h"
#include "game/templates/WeaponTemplate.h"
#include "game/weapons/Grenade.h"

namespace game {

using engine::Json;
using engine::Vector2;

namespace {

constexpr int kHelperRifleId = 0;
constexpr int kHelperGrenadeId = 3;

// What one sound did while it was watched.
struct Heard {
  int plays = 0;
  float loudest = 0.0f;
  // Counts starts, not frames: off, on, on, off, on gives 2 plays. A sound restarted while it is
  // still playing is not counted again, and the volume is read only at a start. The caller owns
  // wasPlaying and must keep one flag for each source, beginning with false; a null source counts
  // as silent.
  void Watch(const engine::AudioSource* source, bool& wasPlaying) {
    const bool now = source && source->isPlaying();
    if (now && !wasPlaying) {
      ++plays;
      loudest = std::max(loudest, source->volume());
    }
    wasPlaying = now;
  }
};

// A rifle falls onto the floor and a fighter drops onto it from a height.
Json KnockAndThump(engine::ScenarioContext& ctx) {
  engine::Scene& scene = ctx.scene();
  engine::GameObject* gun = scene.Instantiate(WeaponTemplateName(kHelperRifleId), {-30, 40}, 30.0f);
  SpiderController* fighter = FighterSandbox::SpawnFighter(scene, {30, 60});
  auto* knock = gun ? gun->GetComponent<CollisionSound>() : nullptr;
  auto* thump = fighter && fighter->health ? fighter->health->GetComponent<WorldCollisionSound>() : nullptr;
  if (!knock || !thump)
    return {{"check", "knock and thump"}, {"ok", false}, {"error", "no sound on the templates"}};
  // Sets the gravity scale here so that the loose gun falls whatever value its template gave it.
  if (auto* body = gun->GetComponent<engine::Rigidbody2D>()) body->SetGravityScale(1.0f);
  Heard gunHeard, bodyHeard;
  bool gunPlaying = false, bodyPlaying = false;
  // Three seconds of frames, with both sources polled after each one. Gun and body each have to be
  // heard at least once.
  for (int f = 0; f < 180; ++f) {
    ctx.Step(1);
    gunHeard.Watch(knock->audioSource.get(), gunPlaying);
    bodyHeard.Watch(thump->audioSource.get(), bodyPlaying);
  }
  return {{"check", "knock and thump"},    {"ok", gunHeard.plays > 0 && bodyHeard.plays > 0},
          {"gunKnocks", gunHeard.plays},   {"gunVolume", gunHeard.loudest},
          {"bodyThumps", bodyHeard.plays}, {"bodyVolume", bodyHeard.loudest}};
}

// A fighter arms a grenade and throws it along the floor: it rumbles, louder while it rolls,
// and its bang is an object that goes when the sound ends.
Json RollAndBang(engine::ScenarioContext& ctx, ScenarioShots& shot) {
  engine::Scene& scene = ctx.scene();
  SpiderController* thrower = FighterSandbox::SpawnFighter(scene, {-50, 0});
  engine::GameObject* o = scene.Instantiate(WeaponTemplateName(kHelperGrenadeId), {-50, 10}, 0.0f);
  auto* grenade = o ? o->GetComponent<Grenade>() : nullptr;
  if (!thrower || !thrower->weaponManager || !grenade || !grenade->rollSound)
    return {{"check", "roll and bang"}, {"ok", false}, {"error", "no grenade with a roll sound"}};
  // The grenade goes away during this check, so it is followed through a Ref; the plain pointer is
  // used only up to the throw.
  engine::Ref<Grenade> ref(grenade);
  engine::Ref<engine::AudioSource> roll = grenade->rollSound;
  // Taken before the grenade moves, as the base the rolling volume must exceed.
  const float ownVolume = roll->volume();
  ctx.Step(30);
  thrower->weaponManager->EquipWeapon(grenade);
  ctx.Step(10);
  grenade->armTime = 2.0f;
  thrower->weaponManager->OnFire(true);
  // Read after arming but before the throw, when the grenade is still held and must make no
  // rolling sound.
  const bool quietInHand = !roll->isPlaying();
  thrower->weaponManager->AimDirection(Vector2{1.0f, 0.2f}.normalized());
  ctx.Step(5);
  thrower->weaponManager->ThrowWeapon();
  float loudest = 0.0f;
  int framesRolling = 0;
  // The Ref turns empty when the grenade is destroyed, which ends the loop. The sound is tested
  // separately inside, because it may go in the same frame.
  while (ref) {
    ctx.Step(1);
    if (roll && roll->isPlaying()) {
      ++framesRolling;
      loudest = std::max(loudest, roll->volume());
    }
  }
  // The explosion makes its blast (and the blast its bang) when it starts.
  engine::Ref<engine::GameObject> bang;
  // The sound object is looked up by name for up to ten frames, since it need not exist in the
  // frame in which the grenade vanishes.
  for (int f = 0; f < 10 && !bang; ++f) {
    ctx.Step(1);
    bang = scene.Find("OneShotSound");
  }
  const bool bangPlays = bang && bang->GetComponent<engine::AudioSource>()->isPlaying();
  ctx.Step(2);
  shot("blast");
  // Unscaled time keeps a change of time scale from altering the measured length. The wait stops
  // after 10 s, and a sound object still there by then fails the check through !bang.
  const float blastAt = engine::Time::unscaledTime();
  while (bang && engine::Time::unscaledTime() - blastAt < 10.0f) ctx.Step(1);
  const float bangLasted = engine::Time::unscaledTime() - blastAt;
  return {{"check", "roll and bang"},
          {"ok", quietInHand && framesRolling > 0 && loudest > ownVolume && bangPlays && !bang},
          {"quietInHand", quietInHand},
          {"rollingSeconds", framesRolling / 60.0f},
          {"rollOwnVolume", ownVolume},
          {"rollLoudest", loudest},
          {"bangPlayed", bangPlays},
          {"bangRemovedAfter", bangLasted}};
}

// A crate dropped onto the floor knocks; a barrel shoved along it (clear of the fighters the
// checks before left lying) rumbles while it rolls and
// falls silent once it has stopped or left the floor.
Json CrateAndBarrel(engine::ScenarioContext& ctx) {
  engine::Scene& scene = ctx.scene();
  if (!scene.templates().Has(HazardTemplates::kObstacle)) HazardTemplates::Register(engine::TemplateRegistry::Global());
  engine::GameObject* crate = scene.Instantiate(HazardTemplates::kObstacle, Json{{"size", {12, 12}}}, {110, 40}, 20.0f);
  engine::GameObject* barrel = scene.Instantiate(
      HazardTemplates::kObstacle, Json{{"size", {12, 12}}, {"shape", "circle"}, {"mass", 3}}, {160, 7}, 0.0f);
  auto* knock = crate ? crate->GetComponent<CollisionSound>() : nullptr;
  // Followed through a Ref because the barrel can roll off the floor and may be removed before the
  // check ends.
  engine::Ref<PhysicsObstacle> obstacle(barrel ? barrel->GetComponent<PhysicsObstacle>() : nullptr);
  if (!knock || !obstacle || !obstacle->rollSound)
    return {{"check", "crate and barrel"}, {"ok", false}, {"error", "no sounds on the obstacle template"}};
  engine::Ref<engine::AudioSource> roll = obstacle->rollSound;
  const float ownVolume = roll->volume();
  Heard crateHeard;
  bool cratePlaying = false;
  for (int f = 0; f < 90; ++f) {
    ctx.Step(1);
    crateHeard.Watch(knock->audioSource.get(), cratePlaying);
  }
  // Ninety frames have let the barrel come to rest, so any rolling sound now would be a false one.
  const bool quietAtRest = !roll->isPlaying();
  // Damage() serves as the shove: (260, 0, 0) points along the floor, and (160, 10, 0) lies 3
  // units above the barrel's starting point.
  obstacle->Damage(MakeDamageInformation("shove", 0.0f, {260.0f, 0.0f, 0.0f}, {160.0f, 10.0f, 0.0f}), nullptr);
  // While this is 0 the loop below keeps waiting, so a barrel that is slow to start is not taken
  // for one that has stopped. After the first sound, the first silent frame ends it; the limit is
  // 1200 frames, or 20 s.
  int framesRolling = 0;
  float loudest = 0.0f;
  // Watched until it has rolled and gone quiet (it slows to a halt, or rolls off the floor's end).
  for (int f = 0; f < 20 * 60 && roll && (framesRolling == 0 || roll->isPlaying()); ++f) {
    ctx.Step(1);
    if (roll && roll->isPlaying()) {
      ++framesRolling;
      loudest = std::max(loudest, roll->volume());
    }
  }
  // The source must still exist and be silent. A barrel removed together with its sound does not
  // pass as quiet.
  const bool quietAfter = roll && !roll->isPlaying();
  const float barrelX = obstacle ? obstacle->transform().position().x : 0.0f;
  return {{"check", "crate and barrel"},
          {"ok", crateHeard.plays > 0 && quietAtRest && framesRolling > 0 && loudest > ownVolume && quietAfter},
          {"crateKnocks", crateHeard.plays},
          {"crateVolume", crateHeard.loudest},
          {"barrelQuietAtRest", quietAtRest},
          {"barrelRollingSeconds", framesRolling / 60.0f},
          {"barrelOwnVolume", ownVolume},
          {"barrelLoudest", loudest},
          {"barrelQuietAfterRolling", quietAfter},
          {"barrelEndX", barrelX}};
}

Json Glint(engine::ScenarioContext& ctx, ScenarioShots& shot) {
  engine::Scene& scene = ctx.scene();
  int weapons = 0, masks = 0;
  for (int id : {kHelperRifleId, 8, 15}) {
    // The place follows from the number built so far: x is -20, 0 and 20, and a template that does
    // not build leaves no gap. The final count of 3 still fails the check in that case.
    engine::GameObject* o = scene.Instantiate(WeaponTemplateName(id), {-20.0f + 20.0f * weapons, 20}, 0.0f);
    if (!o) continue;
    ++weapons;
    // Without gravity the weapons hang where they were put, in view for the pictures.
    if (auto* body = o->GetComponent<engine::Rigidbody2D>()) body->SetGravityScale(0.0f);
  }
  ctx.Step(1);
  // Looks through the whole scene, which still holds objects of the earlier checks, so the result
  // asks for at least as many masks as weapons rather than the same number.
  for (engine::GameObject* obj : scene.objects())
    if (!obj->destroyed() && obj->GetComponent<engine::SpriteMask>()) ++masks;
  // Three pictures, 40 frames apart, show the glint at different moments.
  for (int i = 0; i < 3; ++i) {
    ctx.Step(40);
    shot("glint-" + std::to_string(i));
  }
  return {{"check", "weapon glint"},
          {"ok", weapons == 3 && masks >= weapons},
          {"weapons", weapons},
          {"masks", masks}};
}

Json FrameTime(engine::ScenarioContext& ctx) {
  auto* display = ctx.scene().CreateGameObject("FPSDisplay")->AddComponent<FPSDisplay>();
  // Gives the display a second of frames to measure; its deltaTime must then be above 0.
  ctx.Step(60);
  const std::string text = FPSDisplay::Text(display->deltaTime);
  return {{"check", "frame-time overlay"}, {"ok", display->deltaTime > 0.0f}, {"text", text}};
}

// The gameplay scene's lists: every shop weapon card and achievement row drags its list.
Json ListDrags() {
  // A scene apart from the scenario's own, which ctx.Step does not advance here; it is ticked by
  // hand at 1/60 s.
  engine::Scene menu("Menu");
  BuildGameplayScene(menu, Json::object());
  for (int i = 0; i < 2; ++i) menu.Tick(1.0f / 60.0f);
  int items = 0, wired = 0;
  auto count = [&](engine::GameObject& item) {
    ++items;
    auto* drag = item.GetComponent<engine::UIDragScrollView>();
    // Adds 1 when the item's drag helper points at the very list that encloses the item, else 0. A
    // helper tied to another list is therefore not counted as wired.
    wired += drag && drag->scrollView &&
             drag->scrollView.get() == item.GetComponentInParent<engine::ScrollView>(true);
  };
  if (ShopUI* shop = ShopUI::gInstance()) shop->SShow();
  if (AchievementUI* achievements = AchievementUI::gInstance()) achievements->SShow();
  // The cards and rows are counted only after both screens have been shown and given 40 ticks.
  for (int i = 0; i < 40; ++i) menu.Tick(1.0f / 60.0f);
  if (ShopUI* shop = ShopUI::gInstance())
    for (auto& item : shop->weaponItems)
      if (item) count(item->gameObject());
  if (AchievementUI* achievements = AchievementUI::gInstance())
    for (auto& row : achievements->items)
      if (row) count(row->gameObject());
  menu.Clear();
  // Asking for at least one item matters: with empty lists, 0 wired of 0 items would pass.
  return {{"check", "list items drag their lists"},
          {"ok", items > 0 && wired == items},
          {"items", items},
          {"wired", wired}};
}

Json HelperCheck(engine::ScenarioContext& ctx) {
  // Weapons, fighters and menus are built from the game's content, so nothing is tried without it.
  if (!EnsureGameContent()) return {{"ok", false}, {"error", "the game's content did not load"}};
  engine::Scene& scene = ctx.scene();
  scene.Clear();
  FighterSandbox::AddFloor(scene);
  AddSandboxCamera(scene, {0, 20}, 70.0f, nullptr);
  ScenarioShots shot(ctx);
  Json checks = Json::array();
  bool ok = true;
  // The braces build the whole list first, from left to right, so all five checks have run before
  // the first line is printed. Their order matters, because they share the scene: the barrel is
  // placed clear of the fighters that the two checks before it leave behind.
  for (Json line : {KnockAndThump(ctx), RollAndBang(ctx, shot), CrateAndBarrel(ctx), Glint(ctx, shot),
                    FrameTime(ctx)}) {
    ok = ok && line.value("ok", false);
    ctx.Emit(line);
    checks.push_back(line);
  }
  // Empties the shared scene before the menu scene is built, so the two are not filled at the same
  // time.
  scene.Clear();
  Json lists = ListDrags();
  ok = ok && lists.value("ok", false);
  ctx.Emit(lists);
  checks.push_back(lists);
  return {{"ok", ok}, {"checks", checks}};
}

}  // namespace

void RegisterHelperCheck() { engine::Registry::RegisterScenario("helper-check", HelperCheck); }

}  // namespace game
