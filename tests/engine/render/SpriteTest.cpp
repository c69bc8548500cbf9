/*
 * Drives the sprite code through small scenes and checks the fields and pixels that come out.
 * Tests about looks build a DrawnScene, set renderer fields, call Draw and read colours back with
 * At, so a changed field needs a new Draw before the next read. The others check components, JSON
 * loading or the RenderList by their state and draw nothing. Sizes are full extents around the
 * centre, and the sample points are picked from them: a 40 wide square at the origin ends at x =
 * 20.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "RenderTestScene.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/render/RenderList.h"
#include "engine/render/RimRenderer.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteResolver.h"

using namespace engine;
using rendertest::DrawnScene;
using rendertest::Near;

namespace {
// Both Leg labels share the shape "leg", so only the colour tells which one was picked. There is
// no Leg_Green here, and the failing lookup in the resolver test relies on that.
std::shared_ptr<SpriteLibraryAsset> Skins() {
  auto lib = std::make_shared<SpriteLibraryAsset>();
  lib->AddCategoryLabel("Leg", "Leg_Red", Sprite::Of("leg", Color::red()));
  lib->AddCategoryLabel("Leg", "Leg_Blue", Sprite::Of("leg", Color::blue()));
  lib->AddCategoryLabel("Head", "Head_Red", Sprite::Of("head", Color::red()));
  return lib;
}
}  // namespace

TEST(SpriteTest, ResolverSwitchesTheSpriteByLabelAndKeepsItForMissingLabels) {
  Scene scene;
  GameObject* root = scene.CreateGameObject("fighter");
  // The library sits on the parent and the resolver on the child, so a lookup has to climb the
  // hierarchy to find it.
  root->AddComponent<SpriteLibrary>()->spriteLibraryAsset = Skins();
  GameObject* leg = scene.CreateGameObject("leg", root);
  // The resolver puts its result into the SpriteRenderer on its own object, so the checks read sr
  // rather than res.
  auto* sr = leg->AddComponent<SpriteRenderer>();
  auto* res = leg->AddComponent<SpriteResolver>();
  EXPECT_TRUE(res->SetCategoryAndLabel("Leg", "Leg_Red"));
  EXPECT_EQ(sr->sprite.shape, "leg");
  EXPECT_EQ(sr->sprite.color, Color::red());
  EXPECT_EQ(res->GetLabel(), "Leg_Red");
  Log::Capture cap;
  EXPECT_FALSE(res->SetCategoryAndLabel("Leg", "Leg_Green"));
  EXPECT_TRUE(cap.Contains("Leg/Leg_Green"));
  // A failed lookup must leave both the drawn sprite and the remembered label as they were. The
  // sprite's name is its label here, not the shape given to Sprite::Of.
  EXPECT_EQ(sr->sprite.name, "Leg_Red");
  EXPECT_EQ(res->GetLabel(), "Leg_Red");
  // A new library on the root re-skins the resolvers below it.
  auto other = std::make_shared<SpriteLibraryAsset>();
  // Same category and label as before but another shape and colour: the resolver has to look its
  // kept label up again in the new asset, as nothing is called on it here.
  other->AddCategoryLabel("Leg", "Leg_Red", Sprite::Of("capsule", Color::green()));
  root->GetComponent<SpriteLibrary>()->SetAsset(other);
  EXPECT_EQ(sr->sprite.shape, "capsule");
}

TEST(SpriteTest, SpriteLibraryJsonNamesTheBadEntry) {
  SpriteLibraryAsset lib;
  std::string err;
  // An entry may be an object with a shape and a colour or just the name of a shape, so this text
  // yields two labels under Leg.
  ASSERT_TRUE(lib.LoadJson(
      Json::parse(R"({"Leg": {"Leg_Red": {"shape": "leg", "color": "#FF0000"}, "Leg_Plain": "leg"}})"), err))
      << err;
  // Fatal on null, because the next line dereferences the pointer.
  ASSERT_NE(lib.GetSprite("Leg", "Leg_Red"), nullptr);
  EXPECT_EQ(lib.GetSprite("Leg", "Leg_Red")->color, Color::red());
  EXPECT_EQ(lib.GetCategoryLabelNames("Leg").size(), 2u);
  EXPECT_FALSE(lib.LoadJson(Json::parse(R"({"Leg": {"Leg_X": {"shape": "nope"}}})"), err));
  // The message must carry both the path of the entry and the value that was refused.
  EXPECT_NE(err.find("Leg/Leg_X"), std::string::npos);
  EXPECT_NE(err.find("nope"), std::string::npos);
  EXPECT_FALSE(lib.LoadJson(Json::parse(R"({"Leg": {"Leg_Y": {"shape": "leg", "color": 5}}})"), err));
  EXPECT_NE(err.find("color"), std::string::npos);
  // The shape of Leg_Y was fine and only its colour was not, yet no half-read entry may stay
  // behind.
  EXPECT_EQ(lib.GetSprite("Leg", "Leg_Y"), nullptr);
}

TEST(SpriteTest, SpritesDrawInSortingOrderWithAllTintsMultiplied) {
  DrawnScene s;
  auto* back = s.Sprite("square", {0, 0}, {40, 40}, Color::red(), 5);
  auto* front = s.Sprite("circle", {0, 0}, {20, 20}, Color::white(), 6);
  front->material().SetColor(Color(0, 1, 1));
  // The block's colour multiplies with the material's instead of replacing it. If it replaced it,
  // the centre would come out yellow rather than green.
  MaterialPropertyBlock block;
  block.SetColor("_Color", Color(1, 1, 0));
  front->SetPropertyBlock(block);
  s.Draw();
  EXPECT_TRUE(Near(s.At({0, 0}), Color::green()));  // white x cyan x yellow
  // (15, 15) is about 21 from the centre, outside the circle of radius 10 but inside the square,
  // so the back sprite shows.
  EXPECT_TRUE(Near(s.At({15, 15}), Color::red()));
  // Order 4 is below the square's 5, so the larger square now covers the whole circle.
  front->sortingOrder = 4;
  s.Draw();
  EXPECT_TRUE(Near(s.At({0, 0}), Color::red()));
  // The square still has the higher order, 5 against 4, so only the layer can put it behind the
  // circle.
  back->sortingLayerName = "Background";  // layers come before orders
  s.Draw();
  EXPECT_TRUE(Near(s.At({0, 0}), Color::green()));
}

TEST(SpriteTest, FlipAndScaleMirrorTheShapeOnScreen) {
  DrawnScene s;
  auto* arrow = s.Sprite("triangle", {0, 0}, {40, 40}, Color::white());
  arrow->transform().SetRotation(-90);  // the tip points to +x
  s.Draw();
  EXPECT_TRUE(Near(s.At({15, 0}), Color::white()));
  // The point off the axis tells which way the shape faces: y = 15 is covered near the wide base
  // but not near the tip.
  EXPECT_TRUE(Near(s.At({-15, 15}), Color::white()));
  arrow->flipY = true;  // in the sprite's own frame: the tip now points to -x
  s.Draw();
  EXPECT_TRUE(Near(s.At({-15, 0}), Color::white()));
  EXPECT_TRUE(Near(s.At({15, 15}), Color::white()));
  arrow->flipY = false;
  // Doubling the scale moves the tip from x = 20 to x = 40, so x = 35 is covered only if the scale
  // is applied.
  arrow->transform().SetLocalScale({2, 2});
  s.Draw();
  EXPECT_TRUE(Near(s.At({35, 0}), Color::white()));
}

TEST(SpriteTest, MaskInteractionShowsSpritesOnlyInsideOrOutsideMasks) {
  DrawnScene s;
  GameObject* m = s.scene.CreateGameObject("mask");
  auto* mask = m->AddComponent<SpriteMask>();
  mask->sprite = Sprite::Of("circle");
  // A circle of radius 10: (5, 5) is about 7.1 from the centre and inside, while (9, 9) is about
  // 12.7 away and outside.
  mask->size = {20, 20};
  auto* inside = s.Sprite("square", {0, 0}, {60, 30}, Color::red());
  inside->maskInteraction = SpriteMaskInteraction::VisibleInsideMask;
  // Blue covers the same area as red and is drawn later, so red shows only where the mask cuts
  // blue away.
  auto* outside = s.Sprite("square", {0, 0}, {60, 30}, Color::blue(), 1);
  outside->maskInteraction = SpriteMaskInteraction::VisibleOutsideMask;
  s.Draw();
  EXPECT_TRUE(Near(s.At({0, 0}), Color::red()));
  EXPECT_TRUE(Near(s.At({5, 5}), Color::red()));
  EXPECT_TRUE(Near(s.At({20, 0}), Color::blue()));
  EXPECT_TRUE(Near(s.At({9, 9}), Color::blue()));  // outside the circle, inside its box
  m->SetActive(false);                             // no mask: nothing is inside one
  s.Draw();
  EXPECT_TRUE(Near(s.At({0, 0}), Color::blue()));
}

TEST(SpriteTest, OutlinesAreDarkAndGlowSpillsPastTheEdge) {
  DrawnScene s;
  s.camera->backgroundColor = Color::white();
  auto* sq = s.Sprite("square", {0, 0}, {40, 40}, Color::yellow());
  sq->outlineWidth = 4;
  s.Draw();
  // Dividing by pixels per unit turns a distance in pixels into scene units, so the sample lies
  // one pixel past the square's edge at x = 20, whatever the zoom.
  float ppu = s.camera->pixelsPerUnit();
  Color edge = s.At({20 + 1.0f / ppu, 0});
  // The white ground sums to 3 and the yellow fill to 2, so a sum below 0.6 can only come from a
  // dark outline.
  EXPECT_LT(edge.r + edge.g + edge.b, 0.6f);
  EXPECT_TRUE(Near(s.At({0, 0}), Color::yellow()));
  sq->outlineWidth = 0;
  sq->glowWidth = 12;
  // On black, any red past the edge must come from the glow.
  s.camera->backgroundColor = Color::black();
  s.Draw();
  Color halo = s.At({20 + 4.0f / ppu, 0});
  // Four pixels out, the glow must be present but already partly faded, hence a bound on both
  // sides.
  EXPECT_GT(halo.r, 0.1f);
  EXPECT_LT(halo.r, 0.9f);
}

// A rim under an opaque picture is painted only past the picture's edge; what shows must be
// the rim painted whole. A colour at alpha 0.999 paints as opaque yet keeps the whole rim, so
// the two frames may differ by at most one step of rounding.
TEST(SpriteTest, ARimUnderAnOpaquePictureLooksTheSameAsARimPaintedWhole) {
  for (const char* shape : {"spiderBody", "head", "leg", "circle"}) {
    DrawnScene s;
    s.camera->backgroundColor = Color(0.2f, 0.3f, 0.4f, 1.0f);
    auto* picture = s.Sprite(shape, {3, -2}, {50, 36}, Color(0.8f, 0.3f, 0.2f, 1.0f), 5);
    picture->outlineWidth = 2;
    GameObject* rimObject = s.scene.CreateGameObject("rim");
    auto* rim = rimObject->AddComponent<RimRenderer>();
    rim->sprites.emplace_back(picture);
    // Order 0 against the picture's 5 puts the rim underneath it.
    rim->sortingOrder = 0;
    rim->width = 10.0f;
    std::vector<Color> skipped, whole;
    for (std::vector<Color>* frame : {&skipped, &whole}) {
      // Only the alpha changes between the two draws of the same scene, so any difference in the
      // frames comes from how the rim was painted.
      picture->color.a = frame == &skipped ? 1.0f : 0.999f;
      s.Draw();
      for (int y = 0; y < s.device->height(); ++y)
        for (int x = 0; x < s.device->width(); ++x) frame->push_back(s.device->ReadPixel(x, y));
    }
    int rimPixels = 0;
    for (size_t i = 0; i < skipped.size(); ++i) {
      // The limit of 1.5 steps lies between one and two, so float error cannot turn an allowed
      // single step into a failure.
      ASSERT_NEAR(skipped[i].r, whole[i].r, 1.5f / 255) << shape << " pixel " << i;
      ASSERT_NEAR(skipped[i].g, whole[i].g, 1.5f / 255) << shape << " pixel " << i;
      ASSERT_NEAR(skipped[i].b, whole[i].b, 1.5f / 255) << shape << " pixel " << i;
      // The comparison adds 0 or 1. The limit of 0.45 is above the green of the ground, 0.4, and
      // of the picture, 0.3.
      rimPixels += skipped[i].g > 0.45f;  // the light rim (the picture and the ground are darker green)
    }
    // Without this count the frames could match simply because no rim was drawn in either.
    EXPECT_GT(rimPixels, 20) << shape;
  }
}

TEST(SpriteTest, TheDrawListHoldsExactlyTheShownRenderablesThroughAnyOrderOfChanges) {
  Scene scene;
  std::vector<SpriteRenderer*> sprites;
  for (int i = 0; i < 12; ++i)
    sprites.push_back(scene.CreateGameObject("s" + std::to_string(i))->AddComponent<SpriteRenderer>());
  scene.Tick(1.0f / 60.0f);
  // A fixed seed repeats the same sequence in each run, so the round number in a failure can be
  // reached again.
  Random::InitState(3);
  for (int round = 0; round < 300; ++round) {
    // The upper bound is exclusive, otherwise sprites[k] could run past the end.
    const int k = Random::Range(0, static_cast<int>(sprites.size()));
    SpriteRenderer* s = sprites[k];
    switch (Random::Range(0, 3)) {
      case 0:  // switched off or on
        s->SetEnabled(!s->enabled());
        break;
      case 1:  // its object hidden or shown
        // The two switches are flipped independently, so a sprite can be off in both ways and may
        // return to the list only when both are on again.
        s->gameObject().SetActive(!s->gameObject().activeSelf());
        break;
      default:  // gone for good, and a new one in its place
        scene.Destroy(&s->gameObject());
        scene.Tick(1.0f / 60.0f);
        // The slot must be refilled before the loop below reads through the pointers in sprites,
        // since the old one has been destroyed.
        sprites[k] = scene.CreateGameObject("new")->AddComponent<SpriteRenderer>();
        break;
    }
    // The expected set comes from the components' own state, not from the list under test.
    std::set<const Renderable*> shown;
    for (SpriteRenderer* t : sprites)
      if (t->isActiveAndEnabled()) shown.insert(t);
    const auto& items = scene.System<RenderList>().items();
    ASSERT_EQ(std::set<const Renderable*>(items.begin(), items.end()), shown) << "round " << round;
    // The set comparison hides duplicates, so a sprite listed twice would pass it; the raw count
    // catches that.
    ASSERT_EQ(items.size(), shown.size()) << "listed twice, round " << round;
  }
}
