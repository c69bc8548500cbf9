/*
 * Creates the video builder in every case, and lays out the rest only for a video build whose
 * values load. Build hands the level weapons to the builder, then BuildController makes the
 * controller and its child objects under one holder, and BuildButtons adds the row whose clicks
 * call back into the controller and the builder. Arenas and weapons are passed on as template
 * names made from catalogue ids, not as loaded objects; only the prepared arenas are instantiated
 * here.
 */
#include "game/scenes/VideoModeLayout.h"

#include <iterator>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/UIWidget.h"
#include "game/match/VideoBuilder.h"
#include "game/match/VideoModeController.h"
#include "game/scenes/VideoValues.h"
#include "game/screens/ScreenKit.h"
#include "game/weapons/WeaponTemplateName.h"

namespace game {
namespace {

// Id 3 gives "Map/3". The prepared arenas and the controller's two map names all go through here,
// so a change of the naming scheme has to match the names the map templates are registered under.
std::string MapTemplateName(int id) { return "Map/" + std::to_string(id); }

engine::GameObject* Node(engine::Scene& scene, engine::GameObject* parent, const std::string& name,
                         engine::Vector2 at) {
  engine::GameObject* node = scene.CreateGameObject(name, parent);
  node->transform().SetPosition(at);
  return node;
}

// The prepared arenas stand in the scene from the start, each inactive; the controller puts on
// each one's style when it activates it.
void BuildPreparedArenas(engine::Scene& scene, VideoModeController& mode, const VideoValues& values) {
  for (const VideoValues::Arena& arena : values.preparedArenas) {
    engine::GameObject* root =
        scene.Instantiate(MapTemplateName(arena.map), engine::Vector2{}, 0.0f, mode.group.get());
    // An arena that could not be made is left out of both lists. Entry i of maps and entry i of
    // mapsStyle belong together, so the two must grow in step.
    if (!root) continue;
    root->SetActive(false);
    mode.maps.emplace_back(root);
    mode.mapsStyle.push_back(arena.style);
  }
}

VideoModeController* BuildController(engine::Scene& scene, const VideoValues& values) {
  engine::GameObject* holder = scene.CreateGameObject("VideoMode");
  auto* mode = holder->AddComponent<VideoModeController>();
  engine::GameObject* group = scene.CreateGameObject("VideoGroup", holder);
  // Has to be set before BuildPreparedArenas runs, as that uses the group as the parent of the
  // arenas.
  mode->group = group;
  mode->playerPosition = Node(scene, holder, "PlayerPosition", values.duelPlayer);
  mode->enemyPosition = Node(scene, holder, "EnemyPosition", values.duelEnemy);
  // The start points hang under the holder, not the group, so switching the group off leaves them
  // active. Their order is kept from the values, since slot 0 is the player's.
  for (size_t i = 0; i < values.groupPositions.size(); ++i)
    mode->playersPos.emplace_back(
        Node(scene, holder, "PlayersPos" + std::to_string(i), values.groupPositions[i]));
  mode->mapPrefab = MapTemplateName(values.duelMap);
  mode->mapMode3 = MapTemplateName(values.groupMap);
  mode->weaponPlayer = WeaponTemplateName(values.weaponPlayer);
  mode->weaponEnemy = WeaponTemplateName(values.weaponEnemy);
  for (int id : values.swapWeapons) mode->vipWeaponMode3.push_back(WeaponTemplateName(id));
  BuildPreparedArenas(scene, *mode, values);
  // Only the group goes inactive. The controller sits on the holder and stays active.
  group->SetActive(false);
  return mode;
}

// The row of extra buttons at the bottom centre, between the touch joystick and the touch
// buttons: the three set-ups and the level's weapon cycle.
void BuildButtons(engine::GameObject* uiRoot, VideoBuilder& builder, VideoModeController* mode) {
  ScreenKit::Parts parts = ScreenKit::MakeScreen(uiRoot, "VideoButtons", VideoBuilder::kButtonsDepth);
  engine::GameObject* row = ScreenKit::Anchored(parts.group, "Row", engine::UIAnchor::Bottom, {0, 56});
  // The click handlers keep copies of these references and test them on each click, so a button
  // that outlasts its target does nothing.
  engine::Ref<VideoModeController> m(mode);
  engine::Ref<VideoBuilder> b(&builder);
  struct Entry {
    const char* name;
    const char* text;
    std::function<void()> onClick;
  };
  const Entry entries[] = {
      {"Duel", "DUEL",
       [m] {
         if (m) m->StartGame();
       }},
      {"ArenaDuel", "ARENA",
       [m] {
         if (m) m->StartGame2();
       }},
      {"GroupFight", "GROUP",
       [m] {
         if (m) m->StartGame3();
       }},
      {"NextWeapon", "WEAPON",
       [b] {
         if (b) b->SwitchWeapon();
       }},
  };
  constexpr float kWidth = 200.0f, kStep = 215.0f;
  // Centres the row on x = 0. Four entries start at -215 * 3 * 0.5 = -322.5 and go on at -107.5,
  // 107.5 and 322.5; with buttons 200 wide that leaves gaps of 15. A fifth entry would recentre
  // the row by itself.
  float x = -kStep * (std::size(entries) - 1) * 0.5f;
  for (const Entry& e : entries) {
    engine::Button* button =
        ScreenKit::Button(row, e.name, e.text, {x, 0}, {kWidth, 70}, ScreenKit::kOrange, e.onClick);
    builder.gojs.emplace_back(&button->gameObject());
    x += kStep;
  }
}

}  // namespace

void VideoModeLayout::Build(engine::Scene& scene, engine::GameObject* uiRoot, bool videoBuild) {
  auto* builder = scene.CreateGameObject("VideoBuilder")->AddComponent<VideoBuilder>();
  builder->videoBuild = videoBuild;
  if (!videoBuild) return;
  VideoValues values;
  try {
    // Everything is read and checked before any of it is used, so a content error leaves a builder
    // with videoBuild set but no weapons, controller or buttons. Other exceptions are not caught
    // here.
    values = VideoValues::Load();
  } catch (const engine::ContentError& e) {
    engine::Log::Error(std::string(e.what()) + " (the video build runs without its video mode)");
    return;
  }
  builder->show = values.showButtons;
  for (int id : values.levelWeapons) builder->videoWeapons.push_back(WeaponTemplateName(id));
  VideoModeController* mode = BuildController(scene, values);
  // Without a UI root the controller is still built, just with no buttons to drive it.
  if (uiRoot) BuildButtons(uiRoot, *builder, mode);
}

}  // namespace game
