// Skins on the body parts, outfit pictures on the body, the status effects and the off-screen
// marker, on the real fighter template built from the shipped content.
#include <cmath>
#include <map>
#include <set>

#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/ShapeLibrary.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/SpriteResolver.h"
#include "engine/render/TextMesh.h"
#include "game/common/ScreenCover.h"
#include "game/data/GameData.h"
#include "game/fighter/SpiderEquipmentRenderer.h"
#include "game/fighter/SpiderEquipmentRendererPiece.h"
#include "game/fighter/SpiderHealthSystem.h"
#include "game/fighter/SpiderParticle.h"
#include "game/fighter/SpiderSkinCustomizePSB.h"
#include "game/fighter/TextPrompts.h"
#include "game/fighter/WebMaker.h"
#include "game/scenarios/SandboxCamera.h"
#include "game/templates/SkinMarkingShapes.h"
#include "tests/game/fighter/FighterTestScene.h"

using namespace game;
using namespace game::testing;
using engine::Color;
using engine::Vector2;
using EquipmentType = EquipmentProperty::EquipmentType;

namespace {

// The fighter library is made from the catalogue, so it is loaded before any fighter is built.
struct SkinTest : FighterTest {
  // GoogleTest constructs the fixture before it calls SetUp, so the data and the templates are
  // ready for whatever SetUp and the tests build. The two calls must keep this order.
  SkinTest() {
    GameData::LoadData();
    RegisterFighterTemplates();
  }

  // Alpha is left out of the comparison. The tolerance of 0.001 is finer than one step of an 8-bit
  // channel, about 0.0039, so neighbouring colours are still told apart.
  static void ExpectColor(Color got, Color want, const std::string& what) {
    EXPECT_NEAR(got.r, want.r, 1e-3f) << what;
    EXPECT_NEAR(got.g, want.g, 1e-3f) << what;
    EXPECT_NEAR(got.b, want.b, 1e-3f) << what;
  }

  // Ids of the pictures shown by the renderers of a slot, one entry per renderer (-1: none).
  static std::vector<int> Shown(SpiderController& f, EquipmentType type) {
    std::vector<int> ids;
    for (const auto& r : f.equipmentRenderers) {
      if (!r || r->type != type) continue;
      // The first active piece replaces -1 with its id, and a second one turns that into -99. A
      // third cannot undo this, since an id is accepted only while the value is still -1.
      int shown = -1;
      for (const auto& piece : r->pieces)
        if (piece && piece->gameObject().activeSelf()) shown = shown == -1 ? piece->id : -99;  // -99: two shown
      ids.push_back(shown);
    }
    return ids;
  }
};

TEST_F(SkinTest, ASkinPutsItsSpriteOnEveryBodyPartAndItsColoursOnTheArmsAndTheWeb) {
  SpiderController* f = Spawn();
  f->SetSkin(3);
  const SpiderSkinData& skin = GameData::skinDatas()[3];
  const SpiderSkinLook& look = skin.look;
  // For each sprite category, the expected shape and the colour as finally drawn. Hands take the
  // body colour, and the marking's shape is looked up from the name in the look.
  const std::map<std::string, std::pair<std::string, Color>> want = {
      {"Body", {"circle", look.body}},    {"Belly", {"circle", look.belly}}, {"Head", {"head", look.body}},
      {"Eye", {"circle", look.eyes}},     {"Pupil", {"circle", look.pupils}}, {"Leg", {"capsule", look.legs}},
      {"Hand", {"circle", look.body}},    {"Marking", {SkinMarkingShape(look.marking), look.markingColor}}};
  std::set<std::string> seen;
  for (engine::SpriteResolver* r : f->GetComponentsInChildren<engine::SpriteResolver>(true)) {
    const std::string& c = r->GetCategory();
    SCOPED_TRACE(r->gameObject().name);
    // Must stop the test on an unknown category, because the `want.at(c)` calls below would throw.
    ASSERT_TRUE(want.count(c)) << c;
    seen.insert(c);
    EXPECT_EQ(r->GetLabel(), c + "_" + skin.skinName);
    const engine::SpriteRenderer* s = r->GetComponent<engine::SpriteRenderer>();
    EXPECT_EQ(s->sprite.shape, want.at(c).first);
    // The drawn colour is the sprite's colour times the renderer's tint, so the product is
    // compared and either of them may carry the skin.
    ExpectColor(s->sprite.color * s->color, want.at(c).second, c);
  }
  // Each category seen is known to be in `want`, so equal sizes mean that the two sets are the
  // same and no part was left out.
  EXPECT_EQ(seen.size(), want.size()) << "a body part without a resolver";
  // The drawn arms: the web arm in the skin's material, the weapon arm like the legs.
  ExpectColor(f->renderTayPhai->startColor, skin.tayPhaiMaterial, "web arm");
  // The web arm is one of these lines too, but it follows the skin's material and was checked
  // above, so it is skipped here.
  for (const auto& line : f->skinCustomize->limbLines)
    if (line.get() != f->renderTayPhai.get()) ExpectColor(line->startColor, look.legs, "weapon arm");
  // The web's anchor is the skin's decal, drawn in its shape and colour.
  ASSERT_EQ(f->webMaker->webDecals, skin.capcap);
  // `capcap` is the name of a template, so the decal is built from it here and examined without
  // shooting a web.
  engine::GameObject* decal = scene.Instantiate(skin.capcap);
  ASSERT_NE(decal, nullptr) << "no template " << skin.capcap;
  const auto* decalSprite = decal->GetComponent<engine::SpriteRenderer>();
  EXPECT_EQ(decalSprite->sprite.shape, look.decal);
  ExpectColor(decalSprite->sprite.color, look.decalColor, "decal");
}

TEST_F(SkinTest, ResolversTakeTheSkinLabelAfterTheirCategoryAndAnUnknownSkinKeepsTheLook) {
  // A fixture of its own: one leg sprite in a library that knows the skin "Red".
  auto library = std::make_shared<engine::SpriteLibraryAsset>();
  // Leg knows Blue and Red, Arm knows Red, and nothing knows Green. The resolver is set to Leg, so
  // the skin "Red" has to become "Leg_Red" and not the Arm label of the same skin.
  library->AddCategoryLabel("Leg", "Leg_Blue", engine::Sprite::Of("capsule", Color::FromHex(0x0000FF)));
  library->AddCategoryLabel("Leg", "Leg_Red", engine::Sprite::Of("capsule", Color::FromHex(0xFF0000)));
  library->AddCategoryLabel("Arm", "Arm_Red", engine::Sprite::Of("capsule", Color::FromHex(0xFF0000)));
  engine::GameObject* root = scene.CreateGameObject("Root");
  root->AddComponent<engine::SpriteLibrary>()->spriteLibraryAsset = library;
  engine::GameObject* leg = scene.CreateGameObject("Leg", root);
  leg->AddComponent<engine::SpriteRenderer>();
  auto* resolver = leg->AddComponent<engine::SpriteResolver>();
  ASSERT_TRUE(resolver->SetCategoryAndLabel("Leg", "Leg_Blue"));
  auto* skins = root->AddComponent<SpiderSkinCustomizePSB>();

  EXPECT_TRUE(skins->SetSkin("Red"));
  EXPECT_EQ(resolver->GetLabel(), "Leg_Red");
  EXPECT_EQ(leg->GetComponent<engine::SpriteRenderer>()->sprite.color.r, 1.0f);

  // The capture starts after the successful change, so the line count below belongs to the failed
  // SetSkin alone.
  engine::Log::Capture log;
  EXPECT_FALSE(skins->SetSkin("Green"));
  EXPECT_EQ(resolver->GetLabel(), "Leg_Red");
  // A refused skin leaves the recorded name as well as the picture at the last skin that worked.
  EXPECT_EQ(skins->currentSkin(), "Red");
  EXPECT_EQ(log.lines().size(), 1u) << "one line for the whole body, not one per part";
}

TEST_F(SkinTest, TheWornOutfitIsDrawnOnTheBodyAndStaysOnTheFallenBody) {
  SpiderController* f = Spawn();
  for (EquipmentType t : {EquipmentType::Hat, EquipmentType::Coat, EquipmentType::Gloves, EquipmentType::Shoes})
    EXPECT_EQ(Shown(*f, t), std::vector<int>(Shown(*f, t).size(), -1)) << "nothing worn at first";
  // The counts are asserted first, because the later checks compare whole lists with one entry per
  // renderer.
  ASSERT_EQ(Shown(*f, EquipmentType::Gloves).size(), 2u);  // one glove on each hand
  ASSERT_EQ(Shown(*f, EquipmentType::Shoes).size(), 4u);   // one shoe on each foot

  f->EquipEquipment(*GameData::GetEquipmentProperty(EquipmentType::Hat, 4));
  f->EquipEquipment(*GameData::GetEquipmentProperty(EquipmentType::Gloves, 100));
  f->EquipEquipment(*GameData::GetEquipmentProperty(EquipmentType::Shoes, 2));
  EXPECT_EQ(Shown(*f, EquipmentType::Hat), std::vector<int>{4});
  // One equip call reaches each renderer of the slot, so both hands show piece 100.
  EXPECT_EQ(Shown(*f, EquipmentType::Gloves), (std::vector<int>{100, 100}));
  EXPECT_EQ(Shown(*f, EquipmentType::Shoes), std::vector<int>(4, 2));
  EXPECT_EQ(Shown(*f, EquipmentType::Coat), std::vector<int>{-1});
  // Another hat replaces the first; the empty slot takes the picture off.
  f->EquipEquipment(*GameData::GetEquipmentProperty(EquipmentType::Hat, 1));
  EXPECT_EQ(Shown(*f, EquipmentType::Hat), std::vector<int>{1});
  // The property with id -1 stands for an empty slot: equipping it hides the pieces without a
  // separate call.
  f->EquipEquipment(*GameData::GetEquipmentProperty(EquipmentType::Shoes, -1));
  EXPECT_EQ(Shown(*f, EquipmentType::Shoes), std::vector<int>(4, -1));
  // The picture is the shop's: the piece's shape in the piece's colour.
  for (const auto& r : f->equipmentRenderers)
    for (const auto& piece : r->pieces) {
      // Goes over all pieces of all renderers, worn or not, and looks up the catalogue entry by
      // slot type and id together, since the same id may occur in several slots.
      const EquipmentProperty* p = GameData::GetEquipmentProperty(r->type, piece->id);
      const auto* s = piece->GetComponent<engine::SpriteRenderer>();
      // Both pointers are used on the next lines, so a missing entry or renderer ends the test
      // here.
      ASSERT_TRUE(p && s);
      EXPECT_EQ(s->sprite.shape, p->equipmentSprite);
      ExpectColor(s->sprite.color, p->color, p->name);
    }

  f->UnEquipEquipmentAll();  // a live fighter undressed shows nothing
  EXPECT_EQ(Shown(*f, EquipmentType::Hat), std::vector<int>{-1});
  f->EquipEquipment(*GameData::GetEquipmentProperty(EquipmentType::Coat, 3));
  // An empty hit and no killer are enough, since the test looks only at what death does to the
  // outfit.
  f->health->Die({}, nullptr);  // death empties the slots for the numbers...
  EXPECT_FALSE(f->equipingCoat.has_value());
  EXPECT_EQ(Shown(*f, EquipmentType::Coat), std::vector<int>{3});  // ...but the body keeps its look
}

TEST_F(SkinTest, EveryShippedOutfitPieceAndMarkingHasItsOwnPicture) {
  for (EquipmentType t : {EquipmentType::Hat, EquipmentType::Coat, EquipmentType::Gloves, EquipmentType::Shoes})
    for (const EquipmentProperty& p : *GameData::GetEquipmentList(t))
      if (p.id != -1) { EXPECT_TRUE(engine::ShapeLibrary::Find(p.equipmentSprite)) << p.equipmentSprite; }
  for (const std::string& m : SpiderSkinLook::MarkingNames())
    if (m != "none") { EXPECT_TRUE(engine::ShapeLibrary::Find(SkinMarkingShape(m))) << m; }
  // Six skins, and no two alike in their main colours and marking.
  std::set<std::string> looks;
  // Builds one text key per skin from its body colour and marking. The set drops equal keys, so
  // two skins alike in both would make it smaller than the list.
  for (const SpiderSkinData& s : GameData::skinDatas())
    looks.insert(std::to_string(s.look.body.r) + std::to_string(s.look.body.g) + std::to_string(s.look.body.b) +
                 s.look.marking);
  EXPECT_EQ(looks.size(), GameData::skinDatas().size());
  EXPECT_GE(looks.size(), 6u);
}

TEST_F(SkinTest, StatusEffectsShowAndTheShieldLoopsUntilStopped) {
  SpiderController* f = SettledOnFloor();
  SpiderParticle& fx = *f->spiderParticle;
  ASSERT_TRUE(fx.shieldParticle && fx.freezeParticle && fx.healParticle);
  fx.PlayFreeze();
  fx.PlayHeal();
  Frames(20);  // the heal's second burst comes at 0.3 s
  EXPECT_GT(fx.freezeParticle->particleCount(), 10);
  EXPECT_GT(fx.healParticle->particleCount(), 10);
  // Both effects have to run dry by themselves here; nothing in the test stops them.
  Seconds(2.0f);
  EXPECT_EQ(fx.freezeParticle->particleCount(), 0) << "freeze and heal play once";
  EXPECT_EQ(fx.healParticle->particleCount(), 0);

  f->SetImmortal(3.0f);  // immortality plays the shield for its length
  // 2.5 of the 3 seconds have passed, so the shield must still be emitting. The next second takes
  // it to 3.5, past the end.
  Seconds(2.5f);
  EXPECT_TRUE(fx.shieldParticle->isEmitting());
  EXPECT_GT(fx.shieldParticle->particleCount(), 0);
  Seconds(1.0f);
  EXPECT_FALSE(fx.shieldPlaying());
  EXPECT_EQ(fx.shieldParticle->particleCount(), 0) << "the bubble is gone with the immortality";
}

// --- the off-screen marker -------------------------------------------------------------------

TEST(TextPromptsRules, MarkerGoalKeepsInsideTheViewAndDistanceNeverReadsNegative) {
  // Half of the 16 is the margin. In the view of 200 x 100 the goal is therefore held within 92
  // and 42 of the centre: a body at (500, 0) gives (92, 16), and one at (0, -400) gives y = -42.
  const Vector2 offset{0, 16};  // margin 8 on each side
  const Vector2 view{200, 100};
  const struct {
    const char* name;
    Vector2 body;
    Vector2 view;
    Vector2 goal;
  } cases[] = {
      {"on screen: body + offset", {10, -20}, view, {10, -4}},
      {"far right: the right edge less the margin", {500, 0}, view, {92, 16}},
      {"far below: the bottom edge plus the margin", {0, -400}, view, {0, -42}},
      {"view narrower than the margin: the centre on x", {500, 0}, {12, 100}, {0, 16}},
      {"view lower than the margin: the centre on y", {0, -400}, {200, 10}, {0, 0}},
      {"no view at all: the centre", {500, 500}, {0, 0}, {0, 0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The view is centred on the origin, so the expected goals can be read as distances from its
    // middle.
    const Vector2 goal = TextPrompts::MarkerGoal(c.body, offset, {0, 0}, c.view);
    EXPECT_NEAR(goal.x, c.goal.x, 1e-4f);
    EXPECT_NEAR(goal.y, c.goal.y, 1e-4f);
  }
  // The values fit half the offset being taken off and ten units making a metre: (128 - 8) / 10 =
  // 12, while 3 - 8 is negative and reads 0.
  EXPECT_EQ(TextPrompts::DistanceMeters({0, 0}, {0, 128}, offset), 12);
  EXPECT_EQ(TextPrompts::DistanceMeters({0, 0}, {0, 3}, offset), 0) << "closer than half the offset";
  EXPECT_EQ(TextPrompts::DistanceMeters({0, 0}, {0, 0}, offset), 0);
}

// Two markers overlap when they are closer than the box on both axes.
bool MarkersOverlap(Vector2 a, Vector2 b, Vector2 box) {
  // The small allowance lets labels that exactly touch count as apart, as those stacked one box
  // height from each other do.
  return std::fabs(a.x - b.x) < box.x - 1e-3f && std::fabs(a.y - b.y) < box.y - 1e-3f;
}

TEST(TextPromptsRules, MarkersSharingAnEdgeSpreadAlongItAndStayInView) {
  const Vector2 box{30, 10};
  const Vector2 view{200, 100};  // x in [-100, 100], y in [-50, 50]; label centres within 85, 45
  const struct {
    const char* name;
    // Goals are given out of order on purpose. On the right edge x is pulled from 92 to 85, the
    // lowest goal keeps y = 10 and the others follow one box height apart, so 12 becomes 20 and 14
    // becomes 30.
    std::vector<Vector2> goals;
    // Results stay in the order of the goals, not of the stack. At the top, 40 and 42 would spread
    // to 40 and 50, but 45 is the limit, so the pair ends at 35 and 45. On the bottom edge the
    // first label moves from -85 to -70, half a box width clear of the corner, and the second
    // stands 30 further on.
    std::vector<Vector2> want;
  } cases[] = {
      {"on screen: unmoved", {{10, 5}}, {{10, 5}}},
      {"one marker at the edge: its whole label kept in view", {{92, 48}}, {{85, 45}}},
      {"three on the right edge stack upward from the lowest",
       {{92, 12}, {92, 10}, {92, 14}},
       {{85, 20}, {85, 10}, {85, 30}}},
      {"a stack at the top of its edge is pushed back down into view",
       {{-92, 40}, {-92, 42}},
       {{-85, 35}, {-85, 45}}},
      {"markers on opposite edges leave each other alone", {{-92, 0}, {92, 0}}, {{-85, 0}, {85, 0}}},
      {"two on the bottom edge line up from the leftmost, clear of the corner",
       {{-85, -48}, {-80, -48}},
       {{-70, -45}, {-40, -45}}},
      {"already apart: unmoved", {{85, -30}, {85, 30}}, {{85, -30}, {85, 30}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::vector<Vector2> got = TextPrompts::SpreadMarkers(c.goals, box, {0, 0}, view);
    // Sizes must match before the loop uses the same index for both lists.
    ASSERT_EQ(got.size(), c.want.size());
    for (size_t i = 0; i < got.size(); ++i) {
      EXPECT_NEAR(got[i].x, c.want[i].x, 1e-3f) << i;
      EXPECT_NEAR(got[i].y, c.want[i].y, 1e-3f) << i;
    }
  }
  // Many more than the edge holds: they still come back in order and in their own places.
  std::vector<Vector2> crowd(6, Vector2{92, 0});
  const std::vector<Vector2> spread = TextPrompts::SpreadMarkers(crowd, box, {0, 0}, view);
  // Compares each marker with the one before it, so it relies on the result keeping the order of
  // the input.
  for (size_t i = 1; i < spread.size(); ++i) EXPECT_FALSE(MarkersOverlap(spread[i - 1], spread[i], box)) << i;
}

TEST_F(SkinTest, MarkersOfAGroupOffTheSameEdgeDoNotCoverEachOther) {
  FighterSandbox::AddFloor(scene);
  std::vector<SpiderController*> group;
  // The fighters stand only 6 units apart, so their markers want nearly the same place on the
  // edge.
  for (int i = 0; i < 3; ++i) group.push_back(Spawn({static_cast<float>(i) * 6.0f, 0}));
  AddSandboxCamera(scene, {0, 10}, 100.0f, nullptr);
  Seconds(0.5f);
  engine::Camera* camera = engine::Camera::main(scene);
  // Puts the left edge of the view at x = 150, whatever the width is, while the fighters were
  // spawned at 0, 6 and 12.
  camera->transform().SetPosition({150.0f + camera->visibleWidth() / 2.0f, 10});  // all off the left edge
  Seconds(1.0f);
  std::vector<TextPrompts*> markers;
  for (SpiderController* f : group) markers.push_back(f->GetComponentInChildren<TextPrompts>(true));
  // Blank labels would prove nothing about overlap, so each marker has to be showing text first.
  for (TextPrompts* m : markers) ASSERT_TRUE(m && m->textMesh && !m->textMesh->text.empty());
  // One label's box serves for all pairs, and the check shrinks it to 95 %, which leaves a little
  // slack for labels that are just touching.
  const Vector2 box = markers[0]->LabelBox();
  for (size_t i = 0; i < markers.size(); ++i)
    for (size_t j = i + 1; j < markers.size(); ++j)
      EXPECT_FALSE(MarkersOverlap(markers[i]->transform().position(), markers[j]->transform().position(), box * 0.95f))
          << i << " and " << j;
}

TEST_F(SkinTest, TheMarkerIsBlankOnScreenReadsTheDistanceOffScreenAndGoesBlankAtDeath) {
  FighterSandbox::AddFloor(scene);
  SpiderController* f = Spawn({0, 0});
  AddSandboxCamera(scene, {0, 10}, 100.0f, nullptr);  // about 115 units high, 205 wide
  auto* marker = f->GetComponentInChildren<TextPrompts>(true);
  Seconds(0.5f);
  ASSERT_TRUE(marker && marker->textMesh);
  EXPECT_EQ(marker->textMesh->text, "") << "on screen";

  // The camera moves away: the fighter is 120 units beyond the left edge of the view.
  engine::Camera* camera = engine::Camera::main(scene);
  const float halfWidth = camera->visibleWidth() / 2.0f;
  // The centre is half a view width further right than the wanted left edge, so that edge lies
  // exactly 120 units from the fighter.
  camera->transform().SetPosition({f->GetPosition().x + 120.0f + halfWidth, 10});
  Seconds(0.5f);
  const std::string text = marker->textMesh->text;
  ASSERT_FALSE(text.empty());
  EXPECT_EQ(text.back(), 'm');
  // stoi reads the leading digits and stops at the unit letter; 120 units come out as about 12
  // metres.
  EXPECT_NEAR(std::stoi(text), 12, 1) << text;
  ExpectColor(marker->textMesh->color, marker->textColor, "label");

  f->health->Die({}, nullptr);
  // The camera has not moved and the fighter is still out of view, so the text can only have gone
  // because of the death.
  Frames(1);
  EXPECT_EQ(marker->textMesh->text, "");
}

TEST_F(SkinTest, TheMarkerWaitsUntilTheWholeBodyIsOffTheViewAndHidesUnderAFullScreen) {
  FighterSandbox::AddFloor(scene);
  SpiderController* f = Spawn({0, 0});
  AddSandboxCamera(scene, {0, 10}, 100.0f, nullptr);
  auto* marker = f->GetComponentInChildren<TextPrompts>(true);
  Seconds(1.0f);
  ASSERT_TRUE(marker && marker->textMesh && marker->mainSprite);
  engine::Bounds2D box, sprite;
  // The box covers the whole body and the sprite bounds just the main sprite. The test lives in
  // the gap between their left sides.
  ASSERT_TRUE(marker->BodyBox(box));
  ASSERT_TRUE(marker->mainSprite->GetWorldBounds(sprite));
  engine::Camera* camera = engine::Camera::main(scene);
  const float halfWidth = camera->visibleWidth() / 2.0f;
  // The view's right edge cuts through the leftmost limb, short of the main sprite.
  const float edge = box.min.x + 0.3f * (sprite.min.x - box.min.x);
  // The edge lies 30 % of the way from the leftmost limb to the main sprite: with the limb at -10
  // and the sprite at 0 it would be at -7. Without a gap of more than 0.5, a marker that looked
  // only at the main sprite could pass the next check.
  ASSERT_GT(sprite.min.x, edge + 0.5f) << "the fixture needs the body sprite out of view";
  // Here the right edge is placed, so half the width is subtracted: the view ends exactly at
  // `edge`.
  camera->transform().SetPosition({edge - halfWidth, 10});
  Frames(3);
  EXPECT_EQ(marker->textMesh->text, "") << "a limb still in view";
  // Moves the right edge 60 units to the left of the leftmost limb, which leaves no part of the
  // body in view.
  camera->transform().SetPosition({box.min.x - 60.0f - halfWidth, 10});
  Frames(3);
  EXPECT_FALSE(marker->textMesh->text.empty()) << "wholly off the view";

  engine::GameObject* endScreen = scene.CreateGameObject("EndScreen");
  ScreenCover::Register(*endScreen);
  Frames(1);
  EXPECT_EQ(marker->textMesh->text, "") << "under a full screen";
  // The object stays registered and is only switched off, so a registered screen must count as a
  // cover just while it is active.
  endScreen->SetActive(false);
  Frames(1);
  EXPECT_FALSE(marker->textMesh->text.empty()) << "back once the screen is hidden";
}

}  // namespace
