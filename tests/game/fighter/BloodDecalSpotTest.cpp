#include "game/fighter/BloodDecalSpot.h"

#include "engine/core/GameObject.h"
#include "tests/engine/physics/PhysicsTestScene.h"

using engine::Vector2;
using game::BloodDecalSpot;
using game::BloodDecalSpots;

namespace {

// Blood decal spots on the floor and on a crate, found the way a landing drop looks for one.
struct BloodDecalSpotTest : engine::testing::PhysicsTest {
  BloodDecalSpots& spots = scene.System<BloodDecalSpots>();

  BloodDecalSpot* Spot(Vector2 at, engine::GameObject* on = nullptr) {
    engine::GameObject* o = Object("Decal", at);
    auto* spot = o->AddComponent<BloodDecalSpot>();
    if (on) {
      o->transform().SetParent(&on->transform(), true);
      spots.Refresh(*spot);
    }
    return spot;
  }
};

TEST_F(BloodDecalSpotTest, ADropFindsTheOldestSpotItTouchesWhereverTheSpotNowIs) {
  BloodDecalSpot* older = Spot({3.9f, 0});  // just short of a grid line at x = 4
  BloodDecalSpot* newer = Spot({4.3f, 0});
  BloodDecalSpot* far = Spot({39.9f, 0});
  EXPECT_EQ(spots.Oldest({4.6f, 0}, 0.5f), older) << "over the grid line, both touched";
  EXPECT_EQ(spots.Oldest({5.2f, 0}, 0.5f), newer);
  EXPECT_EQ(spots.Oldest({20, 0}, 0.5f), nullptr);

  // Grown three times its size, a spot is found from further off.
  EXPECT_EQ(spots.Oldest({41.9f, 0}, 0.5f), nullptr);
  far->transform().SetLocalScale(Vector2::one() * 3);
  spots.Refresh(*far);
  EXPECT_EQ(spots.Oldest({41.9f, 0}, 0.5f), far);

  // On a crate, a spot goes where the crate goes.
  engine::GameObject* crate = Object("Crate", {-30, 0});
  crate->AddComponent<engine::Rigidbody2D>();
  BloodDecalSpot* onCrate = Spot({-30, 1}, crate);
  crate->transform().SetPosition({-60, 0});
  EXPECT_EQ(spots.Oldest({-60, 1}, 0.5f), onCrate);
  EXPECT_EQ(spots.Oldest({-30, 1}, 0.5f), nullptr);

  // Hidden or removed spots are never found.
  older->gameObject().SetActive(false);
  EXPECT_EQ(spots.Oldest({4.6f, 0}, 0.5f), newer);
  engine::Destroy(&newer->gameObject());
  engine::Destroy(crate);
  scene.Tick(1.0f / 60.0f);
  EXPECT_EQ(spots.Oldest({4.6f, 0}, 0.5f), nullptr);
  EXPECT_EQ(spots.Oldest({-60, 1}, 0.5f), nullptr);
  EXPECT_EQ(spots.count(), 1);
  older->gameObject().SetActive(true);
  EXPECT_EQ(spots.Oldest({4.6f, 0}, 0.5f), older);
}

// Many drops land on one patch of floor: the search takes the oldest spot it touches, also
// after older spots were grown (kept again) later than younger ones, and skips the ones hidden.
TEST_F(BloodDecalSpotTest, InACrowdedPatchTheOldestTouchedSpotIsFoundWhateverWasKeptLast) {
  std::vector<BloodDecalSpot*> row;  // one cell, a spot every unit, oldest first
  for (int i = 0; i < 4; ++i) row.push_back(Spot({0.3f + static_cast<float>(i), 1}));
  for (int i : {3, 0, 2}) {  // grown, so kept again, out of age order
    row[i]->transform().SetLocalScale(Vector2::one() * 1.1f);
    spots.Refresh(*row[i]);
  }
  struct Case {
    float x;
    int oldest;  // index in the row, -1 for none
  };
  // Between two spots a drop touches both; at a spot's far side only that one.
  for (Case c : {Case{0.8f, 0}, Case{1.8f, 1}, Case{2.8f, 2}, Case{3.5f, 3}, Case{9.0f, -1}}) {
    BloodDecalSpot* expected = c.oldest < 0 ? nullptr : row[static_cast<size_t>(c.oldest)];
    EXPECT_EQ(spots.Oldest({c.x, 1}, 0.1f), expected) << "a drop at x = " << c.x;
  }
  row[1]->gameObject().SetActive(false);
  EXPECT_EQ(spots.Oldest({1.8f, 1}, 0.1f), row[2]);
  row[1]->gameObject().SetActive(true);
  EXPECT_EQ(spots.Oldest({1.8f, 1}, 0.1f), row[1]) << "back in its place by age";
}

}  // namespace

