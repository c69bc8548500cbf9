/*
 * Tests the small components that play, fade, turn and mask things in the arena, first alone and
 * then on the game's own templates. The single-component tests build an object, attach the
 * component and often call its contact handler directly with a made-up collision, so that speed
 * and layer are exact. The later tests let physics and the weapon code cause the sounds. Frames
 * and Seconds move the game on, and with it playback and cool-downs, so the number of frames
 * between two steps is part of what is tested.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "engine/audio/AudioEngine.h"
#include "engine/audio/AudioLibrary.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"
#include "game/arena/CollisionSound.h"
#include "game/arena/DestroyAudioSourceOnStop.h"
#include "game/arena/RandomChildRotation.h"
#include "game/arena/RotationVolume.h"
#include "game/arena/SpriteMasker.h"
#include "game/arena/WorldCollisionSound.h"
#include "game/fighter/SpiderHealthSystem.h"
#include "game/scenarios/FighterSandbox.h"
#include "game/templates/ExplosiveTemplates.h"
#include "game/templates/HelperSounds.h"
#include "game/weapons/Grenade.h"
#include "tests/game/weapons/WeaponTestScene.h"

namespace game::testing {
namespace {

using engine::AudioSource;
using engine::GameObject;
using engine::Vector2;

// The weapon fixture (real Box2D, the game's layers and templates) on the silent audio engine,
// where playback follows the frames.
struct HelperTest : WeaponTest {
  // The audio engine is shared beyond one test, so it is reset before and after each, and sounds
  // left playing cannot reach the next.
  HelperTest() { engine::AudioEngine::Reset(); }
  ~HelperTest() override { engine::AudioEngine::Reset(); }

  // Attaches a source with a clip but does not start it, so isPlaying turns true only through the
  // code under test or an explicit Play. The default volume of 0.8 is the base for the expected
  // volumes: a share of 0.5 must give 0.4.
  AudioSource* Source(GameObject* on, const char* clip = "thud_impact", float volume = 0.8f) {
    auto* s = on->AddComponent<AudioSource>();
    s->SetClip(engine::AudioLibrary::Game().Find(clip));
    s->SetVolume(volume);
    return s;
  }
  // Something to touch, on a named layer.
  GameObject* Thing(const char* layer) {
    GameObject* o = scene.CreateGameObject(layer);
    o->SetLayer(engine::LayerMask::NameToLayer(layer));
    o->AddComponent<engine::BoxCollider2D>()->SetSize({4, 4});
    return o;
  }
  // Builds a contact without a physics step. The velocity points straight down, so its length is
  // exactly the given speed. The other object must carry a BoxCollider2D, as those from Thing do.
  static engine::Collision2D Contact(GameObject* other, float speed) {
    engine::Collision2D c;
    c.collider = other->GetComponent<engine::BoxCollider2D>();
    c.gameObject = other;
    c.relativeVelocity = {0.0f, -speed};
    return c;
  }
};

TEST_F(HelperTest, AnImpactPlaysFromTenUnitsASecondAtAVolumeThatFallsAboveMaxVelocity) {
  struct Case {
    float speed;
    bool plays;
    float volume;  // share of the source's own
  };
  // With maxVelocity 20 the share is 20 / speed above that limit: 40 gives 0.5 and 80 gives 0.25,
  // so the source ends at 0.4 and 0.2. From 10 up to 20 it stays at full volume.
  for (Case c : {Case{9.9f, false, 1.0f}, Case{10.0f, true, 1.0f}, Case{20.0f, true, 1.0f},
                 Case{40.0f, true, 0.5f}, Case{80.0f, true, 0.25f}}) {
    // A new body for each case, so no cool-down carries over from the hit before.
    GameObject* body = scene.CreateGameObject("Body");
    auto* knock = body->AddComponent<CollisionSound>();
    knock->audioSource = Source(body);
    knock->maxVelocity = 20.0f;
    knock->coolDown = 0.5f;
    Frames(1);
    // Read after the first frame, so the comparison for a soft touch covers the contact alone.
    const float readyBefore = knock->readyAt();
    engine::Collision2D hit = Contact(Thing("World"), c.speed);
    knock->OnCollisionEnter(hit);
    EXPECT_EQ(knock->audioSource->isPlaying(), c.plays) << c.speed;
    if (c.plays) {
      EXPECT_NEAR(knock->audioSource->volume(), 0.8f * c.volume, 1e-4f) << c.speed;
      EXPECT_NEAR(knock->readyAt(), engine::Time::time() + 0.5f, 1e-4f) << c.speed;
    } else {
      EXPECT_EQ(knock->readyAt(), readyBefore) << "a soft touch leaves the cool-down alone";
    }
  }
}

TEST_F(HelperTest, AnImpactWithinTheCoolDownIsQuietAndThePitchStaysWithinItsVariance) {
  GameObject* body = scene.CreateGameObject("Body");
  auto* knock = body->AddComponent<CollisionSound>();
  knock->audioSource = Source(body);
  knock->coolDown = 0.5f;
  knock->pitchVariance = 0.2f;
  Frames(1);
  GameObject* wall = Thing("World");
  engine::Collision2D hit = Contact(wall, 30.0f);
  knock->OnCollisionEnter(hit);
  ASSERT_TRUE(knock->audioSource->isPlaying());
  // Without this stop the first hit's sound could still be playing and hide whether the second hit
  // was refused.
  knock->audioSource->Stop();
  // These six frames must stay shorter than the 0.5 second cool-down.
  Frames(6);
  knock->OnCollisionEnter(hit);
  EXPECT_FALSE(knock->audioSource->isPlaying()) << "still cooling down";
  std::set<float> pitches;
  for (int i = 0; i < 8; ++i) {
    // Slightly longer than the cool-down, so each of the eight hits is allowed to play.
    Seconds(0.6f);
    knock->OnCollisionEnter(hit);
    EXPECT_TRUE(knock->audioSource->isPlaying());
    // A variance of 0.2 allows pitches from 0.8 to 1.2; the small extra is for float rounding.
    EXPECT_LE(std::fabs(knock->audioSource->pitch() - 1.0f), 0.2f + 1e-5f);
    pitches.insert(knock->audioSource->pitch());
  }
  EXPECT_GT(pitches.size(), 1u) << "the pitch varies";
}

// Speeds at or below 40 are silent (dividing by speed - 40 would blow up at 40 itself);
// any contact, with the world or not, starts the cool-down.
TEST_F(HelperTest, AWorldContactPlaysOnlyForTheWorldsLayersAndAboveFortyUnitsASecond) {
  struct Case {
    const char* layer;
    float speed;
    bool plays;
    float volume;
  };
  // The share is maxVelocity / (speed - 40), capped at 1. With 50 as the limit, 41 gives 50 / 1
  // and is capped, 90 gives exactly 1, and 140 gives 50 / 100 = 0.5.
  for (Case c : {Case{"World", 30.0f, false, 0}, Case{"World", 40.0f, false, 0},
                 Case{"World", 41.0f, true, 1.0f}, Case{"DynamicWorld", 90.0f, true, 1.0f},
                 Case{"DynamicWorldLegCollider", 140.0f, true, 0.5f}, Case{"Player", 90.0f, false, 0}}) {
    GameObject* body = scene.CreateGameObject("Body");
    auto* contact = body->AddComponent<WorldCollisionSound>();
    contact->audioSource = Source(body);
    contact->maxVelocity = 50.0f;
    contact->coolDown = 0.3f;
    Frames(1);
    engine::Collision2D hit = Contact(Thing(c.layer), c.speed);
    contact->OnCollisionEnter(hit);
    EXPECT_EQ(contact->audioSource->isPlaying(), c.plays) << c.layer << " " << c.speed;
    if (c.plays) {
      EXPECT_NEAR(contact->audioSource->volume(), 0.8f * c.volume, 1e-4f) << c.speed;
    }
    // Outside the if on purpose: silent contacts are checked too, unlike CollisionSound, where a
    // soft touch leaves readyAt alone.
    EXPECT_NEAR(contact->readyAt(), engine::Time::time() + 0.3f, 1e-4f) << c.layer << " " << c.speed;
  }
}

TEST_F(HelperTest, AWorldSoundOnTriggersIgnoresSolidContactsAndKeepsItsVolume) {
  GameObject* body = scene.CreateGameObject("Body");
  auto* contact = body->AddComponent<WorldCollisionSound>();
  contact->audioSource = Source(body);
  contact->onTrigger = true;
  Frames(1);
  GameObject* world = Thing("World");
  // Far above the 40 unit limit and on a world layer, so the silence can come only from onTrigger.
  engine::Collision2D hit = Contact(world, 500.0f);
  contact->OnCollisionEnter(hit);
  EXPECT_FALSE(contact->audioSource->isPlaying());
  // A trigger call passes a collider and no velocity, so there is nothing to scale the volume by
  // and it stays at 0.8.
  contact->OnTriggerEnter(*world->GetComponent<engine::BoxCollider2D>());
  EXPECT_TRUE(contact->audioSource->isPlaying());
  EXPECT_FLOAT_EQ(contact->audioSource->volume(), 0.8f);
}

TEST_F(HelperTest, TheRollingVolumeEasesTowardSpinAndSpeedOnlyWhileTheSourcePlays) {
  // Still: the source's own volume; full spin (clamped at 400) and 200 units/s add 2% per
  // point of boost; the angle adds its share of rotationVariation percent.
  EXPECT_FLOAT_EQ(RotationVolume::TargetVolume(0.5f, 10, 0, 0, 0, 0), 0.5f);
  // The sign of the spin does not matter and -900 counts as 400. With a boost of 10, spin and
  // speed add 10% each, so 0.5 becomes 0.6.
  EXPECT_FLOAT_EQ(RotationVolume::TargetVolume(0.5f, 10, 0, -900, 200, 0), 0.5f * 1.2f);
  // At 270 degrees the angle's share is one half, so a variation of 50 adds 25% and 0.5 becomes
  // 0.625.
  EXPECT_FLOAT_EQ(RotationVolume::TargetVolume(0.5f, 0, 50, 0, 0, 270), 0.5f * 1.25f);

  GameObject* wheel = scene.CreateGameObject("Wheel");
  auto* body = wheel->AddComponent<engine::Rigidbody2D>();
  // Without gravity and drag the wheel keeps its spin of 400 and does not move, so the target
  // holds still at 0.2 plus 100%, which is 0.4.
  body->SetGravityScale(0.0f);
  body->SetAngularDrag(0.0f);
  wheel->AddComponent<engine::BoxCollider2D>()->SetSize({2, 2});
  auto* roll = wheel->AddComponent<RotationVolume>();
  roll->audioSource = Source(wheel, "roll", 0.2f);
  // Looping keeps the source playing through the 120 frames below, since the volume moves only
  // while it plays.
  roll->audioSource->SetLoop(true);
  roll->rb2D = body;
  roll->velocityBoost = 100.0f;
  Frames(1);
  body->SetAngularVelocity(400.0f);
  Frames(10);
  EXPECT_FLOAT_EQ(roll->audioSource->volume(), 0.2f) << "a silent source is left alone";
  roll->audioSource->Play();
  Frames(1);
  // A tenth of the gap from 0.2 to 0.4 gives about 0.22 after one frame. After 120 more, the gap
  // left is far below the tolerance of 0.01.
  const float first = roll->audioSource->volume();
  EXPECT_GT(first, 0.2f);
  EXPECT_LT(first, 0.4f) << "a tenth of the way per frame";
  Frames(120);
  EXPECT_NEAR(roll->audioSource->volume(), 0.4f, 0.01f);
}

TEST_F(HelperTest, AOneShotObjectGoesWhenItsSoundStopsButNotWhilePaused) {
  // Ref turns false once its object is destroyed, so it can be tested afterwards where a plain
  // pointer would dangle.
  engine::Ref<GameObject> bare(scene.CreateGameObject("NoSource"));
  bare->AddComponent<DestroyAudioSourceOnStop>();
  engine::Ref<GameObject> silent(scene.CreateGameObject("NeverStarted"));
  Source(silent.get());
  silent->AddComponent<DestroyAudioSourceOnStop>();
  engine::Ref<GameObject> held(scene.CreateGameObject("Paused"));
  AudioSource* heldSource = Source(held.get(), "explosion");
  held->AddComponent<DestroyAudioSourceOnStop>();
  heldSource->Play();
  // Paused before the first frame, so the component never sees this source playing until UnPause.
  heldSource->Pause();
  Frames(1);
  EXPECT_FALSE(bare) << "no source: nothing to wait for";
  EXPECT_FALSE(silent);
  // Longer than the clip itself, which has to finish within the 2 seconds given after UnPause. A
  // paused sound that ran on would have ended by now.
  Seconds(3.0f);
  EXPECT_TRUE(held) << "a paused sound is still to be heard";
  heldSource->UnPause();
  Frames(1);
  EXPECT_TRUE(held);
  Seconds(2.0f);
  EXPECT_FALSE(held) << "gone once the bang has played out";
}

TEST_F(HelperTest, ABlastsBangPlaysOnThroughTheBlastsRemovalAndThenTidiesItselfAway) {
  GameObject* blast = scene.Instantiate(kBlastEffectTemplate, {0, 0}, 0.0f);
  ASSERT_NE(blast, nullptr);
  // The sound sits on an object of its own, found by name, which is why it can outlive the blast.
  engine::Ref<GameObject> bang(scene.Find("OneShotSound"));
  ASSERT_TRUE(bang);
  Frames(6);
  engine::Destroy(blast);
  Frames(1);
  ASSERT_TRUE(bang);
  EXPECT_TRUE(bang->GetComponent<AudioSource>()->isPlaying());
  // Ends as soon as the object is gone; the 600 frame limit keeps a sound that never ends from
  // hanging the test.
  for (int f = 0; f < 600 && bang; ++f) Frames(1);
  EXPECT_FALSE(bang) << "removed when its sound ended";
}

TEST_F(HelperTest, RandomChildRotationTurnsEachDirectChildAloneWithinAHalfTurn) {
  GameObject* root = scene.CreateGameObject("Decor");
  // The turned root tells world from local angles: a local angle of 0 to 180 would read as 30 to
  // 210 in the world and could leave the range checked below.
  root->transform().SetRotation(30.0f);
  std::vector<GameObject*> children;
  for (int i = 0; i < 6; ++i) children.push_back(scene.CreateGameObject("Piece", root));
  GameObject* grandchild = scene.CreateGameObject("Speck", children[0]);
  grandchild->transform().SetLocalRotation(12.0f);
  // The children must exist by now. No frame runs before the angles are read, so the turning
  // happens while the component is being added.
  root->AddComponent<RandomChildRotation>();
  std::set<float> seen;
  for (GameObject* c : children) {
    const float z = c->transform().rotation();
    EXPECT_GE(z, 0.0f);
    EXPECT_LE(z, 180.0f);
    seen.insert(z);
  }
  // More than three different angles among six children shows that they do not share one random
  // turn.
  EXPECT_GT(seen.size(), 3u);
  EXPECT_FLOAT_EQ(grandchild->transform().localRotation(), 12.0f) << "only the direct children";
}

// Covers both ways to get a mask: the lone object has none and one is made for it, while the other
// already has one, added before the masker, which must be filled in and not doubled.
TEST_F(HelperTest, SpriteMaskerGivesTheObjectsMaskItsSpriteAndSize) {
  GameObject* lone = scene.CreateGameObject("Lone");
  auto* picture = lone->AddComponent<engine::SpriteRenderer>();
  picture->sprite = engine::Sprite::Of("capsule");
  picture->size = {12, 3};
  lone->AddComponent<SpriteMasker>();
  GameObject* masked = scene.CreateGameObject("HasMask");
  masked->AddComponent<engine::SpriteRenderer>()->sprite = engine::Sprite::Of("circle");
  auto* own = masked->AddComponent<engine::SpriteMask>();
  masked->AddComponent<SpriteMasker>();
  Frames(1);
  auto* made = lone->GetComponent<engine::SpriteMask>();
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->sprite.shape, "capsule");
  EXPECT_EQ(made->size, Vector2(12, 3));
  EXPECT_EQ(masked->GetComponents<engine::SpriteMask>().size(), 1u) << "the mask it had is used";
  EXPECT_EQ(own->sprite.shape, "circle");
}

// The templates in play: a dropped gun knocks on the floor, a fighter dropped from a height
// thumps, an armed grenade rumbles once it leaves the hand.
TEST_F(HelperTest, TheGameTemplatesCarryTheirSoundsAndTheyPlayInPlay) {
  FighterSandbox::AddFloor(scene);
  BaseGun* gun = MakeGun(GunContent("RifleGun", 5, 30, 5), {60, 30});
  ASSERT_NE(gun, nullptr);
  // Gives the gun full gravity so that it falls to the floor and knocks by a real collision.
  gun->GetComponent<engine::Rigidbody2D>()->SetGravityScale(1.0f);
  auto* knock = gun->GetComponent<CollisionSound>();
  ASSERT_NE(knock, nullptr);
  ASSERT_TRUE(knock->audioSource);
  bool knocked = false;
  SpiderController* fighter = Spawn({-60, 60});
  auto* thump = fighter->health->GetComponent<WorldCollisionSound>();
  ASSERT_NE(thump, nullptr);
  bool thumped = false;
  // Sampled after each frame and remembered, because one sound may be over before the other
  // starts. The loop stops once both were heard, or after 240 frames.
  for (int f = 0; f < 240 && !(knocked && thumped); ++f) {
    Frames(1);
    knocked = knocked || knock->audioSource->isPlaying();
    thumped = thumped || thump->audioSource->isPlaying();
  }
  EXPECT_TRUE(knocked) << "the gun lands on the floor";
  EXPECT_TRUE(thumped) << "the fighter's body lands from 60 units up";
}

TEST_F(HelperTest, AnArmedGrenadeRumblesOutOfTheHandOnly) {
  FighterSandbox::AddFloor(scene);
  SpiderController* holder = Spawn({0, 0});
  // Gives the fighter time to settle on the floor before the grenade is placed relative to it.
  Seconds(1.0f);
  auto* grenade = MakeGun<Grenade>(GunContent("Grenade", 50, -1, 1), holder->GetPosition() + Vector2{0, 6});
  ASSERT_NE(grenade, nullptr);
  ASSERT_TRUE(grenade->rollSound);
  EXPECT_NE(grenade->rollSound->gameObject().GetComponent<RotationVolume>(), nullptr);
  engine::Ref<AudioSource> roll = grenade->rollSound;
  grenade->armTime = 10.0f;
  holder->weaponManager->EquipWeapon(grenade);
  Frames(2);
  EXPECT_FALSE(roll->isPlaying()) << "idle";
  // The trigger is pressed and not let go, which arms the grenade while it is still held.
  holder->weaponManager->OnFire(true);
  Frames(2);
  ASSERT_TRUE(grenade->armed());
  EXPECT_FALSE(roll->isPlaying()) << "armed in the hand";
  // Letting go of the weapon is what starts the rumble; arming alone must not.
  holder->weaponManager->UnEquipWeapon();
  Frames(2);
  ASSERT_TRUE(roll);
  EXPECT_TRUE(roll->isPlaying()) << "thrown";
}

}  // namespace
}  // namespace game::testing
