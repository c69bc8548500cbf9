/*
 * Gives game objects their sounds, in two ways. The Add functions hang a component on a body or
 * its child and hand it an audio source on a named child, with source and component configured
 * from the same values. PlayOneShotSound goes through the template registry instead: it packs its
 * arguments into JSON and the scene's template turns them back into a source.
 * RegisterHelperSoundTemplates must have run on that scene's registry first, or nothing is played.
 */
#include "game/templates/HelperSounds.h"

#include "engine/audio/AudioLibrary.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/arena/CollisionSound.h"
#include "game/arena/DestroyAudioSourceOnStop.h"
#include "game/arena/RotationVolume.h"
#include "game/arena/WorldCollisionSound.h"

namespace game {
namespace {

engine::AudioSource* ChildSource(engine::GameObject* body, const char* name,
                                 const engine::JsonReader& values) {
  engine::GameObject* o = body->scene().CreateGameObject(name, body);
  auto* source = o->AddComponent<engine::AudioSource>();
  source->Configure(values, engine::AudioLibrary::Game());
  return source;
}

engine::GameObject* BuildOneShotSound(engine::Scene& scene, const engine::Json& values) {
  engine::GameObject* o = scene.CreateGameObject("OneShotSound");
  auto* source = o->AddComponent<engine::AudioSource>();
  const std::string clip = values.value("clip", std::string());
  source->SetClip(engine::AudioLibrary::Game().Find(clip));
  // An unknown clip is reported by name and the object is still built.
  if (!source->clip()) engine::Log::Warn("one-shot sound: no sound named '" + clip + "'");
  source->SetVolume(values.value("volume", 1.0f));
  source->SetPitch(values.value("pitch", 1.0f));
  source->playOnAwake = true;
  o->AddComponent<DestroyAudioSourceOnStop>();
  return o;
}

}  // namespace

void AddImpactSound(engine::GameObject* body, const engine::JsonReader& values) {
  auto* knock = body->AddComponent<CollisionSound>();
  knock->Configure(values);
  // The component stays on the body and plays through a source one level below it, so each sound
  // of a body has its own source.
  knock->audioSource = ChildSource(body, "ImpactSound", values);
}

void AddWorldContactSound(engine::GameObject* body, const engine::JsonReader& values) {
  auto* contact = body->AddComponent<WorldCollisionSound>();
  contact->Configure(values);
  contact->audioSource = ChildSource(body, "WorldSound", values);
}

engine::AudioSource* AddRollSound(engine::GameObject* body, engine::Rigidbody2D* rb,
                                  const engine::JsonReader& values) {
  engine::AudioSource* source = ChildSource(body, "RollSound", values);
  // Unlike the two contact sounds, this component sits on the child beside the source, so the
  // body's rigidbody has to be passed to it.
  auto* roll = source->gameObject().AddComponent<RotationVolume>();
  roll->Configure(values);
  roll->audioSource = source;
  roll->rb2D = rb;
  return source;
}

engine::GameObject* PlayOneShotSound(engine::Scene& scene, const std::string& clip, float volume, float pitch,
                                     float x, float y) {
  // Callers must expect null here, when the template is not registered.
  if (!scene.templates().Has(kOneShotSoundTemplate)) return nullptr;
  engine::Json values{{"clip", clip}, {"volume", volume}, {"pitch", pitch}};
  return scene.Instantiate(kOneShotSoundTemplate, values, {x, y}, 0.0f);
}

void RegisterHelperSoundTemplates(engine::TemplateRegistry& registry) {
  registry.Register(kOneShotSoundTemplate, BuildOneShotSound, engine::Json::object());
}

}  // namespace game
