/*
 * Stands one fighter per catalogue skin in a row, dresses each one, then checks the result and the
 * outfit shop against the game data. The scene calls BuildLineup alone, while the scenario goes on
 * to step the simulation, test skin, outfit and stance, and tour the shop tabs. The Lineup struct
 * carries the ids each fighter was given from the building step to the checks, so what is shown is
 * compared with what was asked for. The shop comes last because it opens over the lineup, whose
 * picture has to be taken first.
 */
#include "game/scenarios/SkinsScene.h"

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/SpriteResolver.h"
#include "engine/render/TextMesh.h"
#include "engine/runtime/Registry.h"
#include "engine/runtime/ScenarioContext.h"
#include "engine/ui/UIFactory.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UISprite.h"
#include "game/data/GameData.h"
#include "game/fighter/SpiderController.h"
#include "game/fighter/SpiderEquipmentRenderer.h"
#include "game/fighter/SpiderEquipmentRendererPiece.h"
#include "game/data/UserData.h"
#include "game/progression/ShopItemUI_Equipment.h"
#include "game/progression/ShopUI.h"
#include "game/scenarios/FighterSandbox.h"
#include "game/screens/FighterPreviewUI.h"
#include "game/scenarios/SandboxCamera.h"
#include "game/scenarios/ScenarioShots.h"
#include "game/templates/FighterTemplate.h"

namespace game {

using engine::Json;
using EquipmentType = EquipmentProperty::EquipmentType;

namespace {

constexpr float kSpacing = 34.0f;
// The order matters: outfits are stored by position in this array, but ShowsOutfit reads them by
// the numeric value of the renderer's type, so the two must agree.
constexpr EquipmentType kSlots[] = {EquipmentType::Hat, EquipmentType::Coat, EquipmentType::Gloves,
                                    EquipmentType::Shoes};

// The outfit id the n-th fighter wears in a slot: the pieces in turn, shifted per slot so no two
// fighters look alike, and the VIP pieces on the last one.
int OutfitFor(int n, int count, int slot) {
  const auto* list = GameData::GetEquipmentList(kSlots[slot]);
  if (!list || list->empty()) return -1;
  // The last fighter gets the VIP id without a check that this slot's list holds it; BuildLineup
  // looks the piece up.
  if (n == count - 1) return GameData::outfitData().idVIP;
  // Only ordinary pieces take part in the rotation: negative ids and the VIP id are filtered out.
  std::vector<int> ids;
  for (const EquipmentProperty& piece : *list)
    if (piece.id >= 0 && piece.id != GameData::outfitData().idVIP) ids.push_back(piece.id);
  if (ids.empty()) return -1;
  // The slot shifts the turn by two. With five ids, fighter 1 takes index 1 in slot 0 and index (1
  // + 6) % 5 = 2 in slot 3.
  return ids[static_cast<size_t>(n + slot * 2) % ids.size()];
}

// Two parallel lists: outfits[n] holds the four ids, in kSlots order, given to fighters[n]. An id
// of -1 means the slot should show nothing.
struct Lineup {
  std::vector<SpiderController*> fighters;
  std::vector<std::vector<int>> outfits;
};

void Label(engine::Scene& scene, const std::string& text, engine::Vector2 at) {
  engine::GameObject* o = scene.CreateGameObject("Name " + text);
  o->transform().SetPosition(at);
  auto* t = o->AddComponent<engine::TextMesh>();
  t->text = text;
  t->size = 5.0f;
  t->sortingOrder = 40;
}

Lineup BuildLineup(engine::Scene& scene) {
  if (!engine::TemplateRegistry::Global().Has(kFighterTemplate)) RegisterFighterTemplates();
  FighterSandbox::AddFloor(scene);
  Lineup lineup;
  const int count = static_cast<int>(GameData::skinDatas().size());
  // Centres the row on x = 0. With four skins it starts at -51 and the fighters stand at -51, -17,
  // 17 and 51.
  const float left = -kSpacing * static_cast<float>(count - 1) / 2.0f;
  for (int n = 0; n < count; ++n) {
    const float x = left + kSpacing * static_cast<float>(n);
    SpiderController* f = FighterSandbox::SpawnFighter(scene, {x, 0});
    // A failed spawn ends the row early. RunSkins notices because the lineup is then shorter than
    // the catalogue.
    if (!f) break;
    f->SetSkin(n);
    f->EnableHealBar(false);
    std::vector<int> worn;
    for (int slot = 0; slot < 4; ++slot) {
      const int id = OutfitFor(n, count, slot);
      if (const EquipmentProperty* piece = GameData::GetEquipmentProperty(kSlots[slot], id))
        f->EquipEquipment(*piece);
      // The id is kept even when no piece was found for it, so ShowsOutfit then expects a picture
      // that is not there and the run reports a failure.
      worn.push_back(id);
    }
    Label(scene, GameData::skinDatas()[static_cast<size_t>(n)].skinName, {x, -6});
    lineup.fighters.push_back(f);
    lineup.outfits.push_back(worn);
  }
  // The view size grows with the number of fighters, so a longer catalogue still fits: four skins
  // give about 79 units.
  AddSandboxCamera(scene, {0, 12}, 0.58f * kSpacing * static_cast<float>(count), nullptr);
  return lineup;
}

// Every body-part resolver shows the skin's label.
bool WearsSkin(SpiderController& f, const std::string& skin) {
  int resolvers = 0;
  for (engine::SpriteResolver* r : f.GetComponentsInChildren<engine::SpriteResolver>(true)) {
    ++resolvers;
    if (r->GetLabel() != r->GetCategory() + "_" + skin) return false;
  }
  // A body with no resolvers at all counts as a failure instead of passing because nothing
  // disagreed.
  return resolvers > 0;
}

// The ids of the outfit pictures shown, per slot, from the renderers on the body.
Json ShownPieces(SpiderController& f) {
  Json shown = Json::object();
  for (const auto& renderer : f.equipmentRenderers) {
    if (!renderer) continue;
    // A slot showing nothing gets no key, and one showing several pieces lists them all, which
    // makes a wrong outfit readable in the report.
    for (const auto& piece : renderer->pieces)
      if (piece && piece->gameObject().activeSelf())
        shown[EquipmentProperty::TypeName(renderer->type)].push_back(piece->id);
  }
  return shown;
}

// Each renderer of a slot shows exactly the piece the fighter wears there.
bool ShowsOutfit(SpiderController& f, const std::vector<int>& worn) {
  int renderers = 0;
  for (const auto& renderer : f.equipmentRenderers) {
    if (!renderer) continue;
    ++renderers;
    const int want = worn[static_cast<size_t>(renderer->type)];
    int shown = 0;
    // The wanted piece adds 1 and any other adds 100, so one sum catches every mistake. Wanting 3
    // while 3 and 7 are both shown gives 101, not 1; wanting nothing requires exactly 0.
    for (const auto& piece : renderer->pieces)
      if (piece && piece->gameObject().activeSelf()) shown += piece->id == want ? 1 : 100;
    if (shown != (want >= 0 ? 1 : 0)) return false;
  }
  return renderers > 0;
}

std::string Hex(engine::Color c) {
  // Exactly room for the hash sign, six digits and the closing zero, which holds for channels from
  // 0 to 1. Adding 0.5 rounds to the nearest step, so 0.5 becomes 128, or 80 in hex.
  char b[8];
  std::snprintf(b, sizeof b, "#%02X%02X%02X", static_cast<unsigned>(c.r * 255.0f + 0.5f),
                static_cast<unsigned>(c.g * 255.0f + 0.5f), static_cast<unsigned>(c.b * 255.0f + 0.5f));
  return b;
}

// Opens the shop over the lineup on each outfit tab (a picture of each with --shots) and checks
// that every outfit item shows the very picture the body wears, in the piece's colour.
// On a profile of its own (no --data-dir) the player is dressed as the lineup's player skin,
// so that the shop's picture of the fighter shows the outfit on.
bool TourOutfitShop(engine::ScenarioContext& ctx, ScenarioShots& shot, const std::vector<int>& playerOutfit) {
  // With a data directory the profile is left as it was, and the checks below compare the shop
  // with whatever it has equipped.
  if (!ctx.options().contains("dataDir"))
    for (int slot = 0; slot < 4; ++slot) {
      UserData::UnlockEquipment(kSlots[slot], playerOutfit[static_cast<size_t>(slot)]);
      UserData::SetEquippingEquipmentID(kSlots[slot], playerOutfit[static_cast<size_t>(slot)]);
    }
  engine::GameObject* ui = &engine::UIFactory::Root(ctx.scene(), "UI Root")->gameObject();
  ShopUI* shop = ShopUI::Build(ui);
  ctx.Step(2);
  // An empty item list or a missing preview would let the loops below pass without comparing
  // anything, so both are ruled out first.
  bool matches = !shop->equipmentItems.empty() && shop->fighterPreviews.size() == 4;
  // The fighter's picture wears what the profile has on, in the pieces' own pictures.
  for (const auto& preview : shop->fighterPreviews)
    for (int slot = 0; preview && slot < 4; ++slot) {
      const auto type = kSlots[slot];
      const EquipmentProperty* piece = GameData::GetEquipmentProperty(type, UserData::EquippingEquipmentID(type));
      for (const auto& sprite : preview->outfit[static_cast<size_t>(slot)]) {
        const bool shown = sprite && sprite->gameObject().activeSelf();
        // A sprite must be visible exactly when a real piece is equipped. The first test also
        // guards the second: when it passes and the sprite is shown, piece cannot be null.
        if (shown != (piece && piece->id != -1) || (shown && sprite->spriteName != piece->equipmentSprite))
          matches = false;
      }
    }
  for (const auto& item : shop->equipmentItems) {
    const EquipmentProperty* piece = item ? item->linkEquipmentProperty : nullptr;
    if (!piece || !item->sprPicture || item->sprPicture->spriteName != piece->equipmentSprite ||
        !(item->sprPicture->color == piece->color))
      matches = false;
  }
  const std::pair<ShopUI::Tab, const char*> tabs[] = {
      {ShopUI::Hats, "shop-hats"}, {ShopUI::Coats, "shop-coats"}, {ShopUI::Gloves, "shop-gloves"},
      {ShopUI::Shoes, "shop-shoes"}};
  for (const auto& [tab, name] : tabs) {
    // The 40 steps let the tab settle before its picture is taken. Mismatches found above don't
    // stop the tour, so the pictures exist for a failed run too.
    shop->ShowTab(tab);
    ctx.Step(40);
    shot(name);
  }
  // The run ends on the lineup again, so a --screenshot of it shows every skin.
  shop->HHide();
  ctx.Step(40);
  return matches;
}

Json RunSkins(engine::ScenarioContext& ctx) {
  Lineup lineup = BuildLineup(ctx.scene());
  // The second test covers an empty catalogue, where zero fighters would not be fewer than zero
  // skins.
  if (lineup.fighters.size() < GameData::skinDatas().size() || lineup.fighters.empty())
    return {{"ok", false}, {"error", "the fighter template made no fighter"}};
  ctx.Step(static_cast<int>(ctx.SecondsOr(1.5f) * 60));
  bool ok = true;
  std::set<std::string> looks;
  Json fighters = Json::array();
  for (size_t n = 0; n < lineup.fighters.size(); ++n) {
    SpiderController& f = *lineup.fighters[n];
    const SpiderSkinData& skin = GameData::skinDatas()[n];
    const bool skinned = WearsSkin(f, skin.skinName);
    const bool dressed = ShowsOutfit(f, lineup.outfits[n]);
    // Body colour, leg colour and marking together make the key. Two skins equal in all three
    // collapse into one set entry, which makes distinct false below.
    const std::string look = Hex(skin.look.body) + Hex(skin.look.legs) + skin.look.marking;
    looks.insert(look);
    ok = ok && skinned && dressed && f.IsStandingUpright();
    Json line = {{"skin", skin.skinName},      {"index", n},
                 {"body", Hex(skin.look.body)}, {"marking", skin.look.marking},
                 {"wearsSkin", skinned},        {"showsOutfit", dressed},
                 {"shown", ShownPieces(f)},     {"upright", f.IsStandingUpright()}};
    ctx.Emit(line);
    fighters.push_back(line);
  }
  const bool distinct = looks.size() == lineup.fighters.size();
  ScenarioShots shot(ctx);
  shot("lineup");
  // Index 1 is the player skin's outfit; a lineup of one falls back to index 0. The subtraction
  // cannot wrap, since an empty lineup has already returned.
  const bool shopMatches = TourOutfitShop(ctx, shot, lineup.outfits[std::min<size_t>(1, lineup.outfits.size() - 1)]);
  return {{"ok", ok && distinct && shopMatches},
          {"fighters", lineup.fighters.size()},
          {"distinctLooks", distinct},
          {"shopPicturesMatch", shopMatches}};
}

}  // namespace

void RegisterSkinsScene() {
  engine::Registry::RegisterScene("skins",
                                  [](engine::Scene& scene, const engine::LaunchOptions&) { BuildLineup(scene); });
  engine::Registry::RegisterScenario("skins", RunSkins);
}

}  // namespace game
