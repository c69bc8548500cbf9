/*
 * Turns a fighter's colours, outline width and base sorting order into configured renderers, so
 * the code that builds the rig only has to name shapes and places. Each adder puts a renderer on
 * an object and sorts it by an offset from `order`, except the web decal's look, which has a fixed
 * order. The rim is gathered from renderers that already exist, so it has to be added after the
 * sprites and limb lines it should cover.
 */
#include "game/templates/FighterLook.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/RimRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "game/fighter/SpiderController.h"

namespace game {

// No rotation is set here; a caller that needs one turns the returned object.
engine::GameObject* FighterLook::AddSprite(engine::GameObject* parent, const std::string& name,
                                           const std::string& shape, engine::Vector2 local,
                                           engine::Vector2 size, engine::Color color, int orderOffset) const {
  engine::GameObject* o = parent->scene().CreateGameObject(name, parent);
  o->transform().SetLocalPosition(local);
  auto* s = o->AddComponent<engine::SpriteRenderer>();
  s->sprite = engine::Sprite::Of(shape);
  s->size = size;
  s->color = color;
  s->outlineWidth = outline;
  s->sortingOrder = order + orderOffset;
  return o;
}

engine::LineRenderer* FighterLook::AddLimbLine(engine::GameObject* obj, float width, int orderOffset) const {
  auto* line = obj->AddComponent<engine::LineRenderer>();
  line->startWidth = width;
  line->endWidth = width * 0.8f;
  line->startColor = line->endColor = skin;
  line->outlineWidth = outline;
  line->numCapVertices = 4;
  line->sortingOrder = order + orderOffset;
  return line;
}

engine::RimRenderer* FighterLook::AddRim(engine::GameObject& root, engine::GameObject& body) const {
  auto* rimRenderer = root.AddComponent<engine::RimRenderer>();
  rimRenderer->color = rim;
  rimRenderer->width = rimWidth;
  rimRenderer->sortingOrder = order - 6;  // under the legs, the lowest of the fighter's pictures
  // Takes what hangs under the body at this moment. The arrow hangs there too and is left out by
  // its object's name, so renaming that object would draw it into the silhouette.
  for (engine::SpriteRenderer* s : body.GetComponentsInChildren<engine::SpriteRenderer>(true))
    if (s->gameObject().name != "ArrowSprite") rimRenderer->sprites.emplace_back(s);
  // The arm lines are searched from the root. Only names containing "ArmLine" match, which keeps
  // the web's own line out.
  for (engine::LineRenderer* l : root.GetComponentsInChildren<engine::LineRenderer>(true))
    if (l->gameObject().name.find("ArmLine") != std::string::npos) rimRenderer->lines.emplace_back(l);
  return rimRenderer;
}

void FighterLook::AddWebLine(engine::GameObject* obj) const {
  auto* line = obj->AddComponent<engine::LineRenderer>();
  line->startWidth = line->endWidth = 0.7f;
  line->startColor = line->endColor = web;
  line->outlineWidth = 1.0f;
  line->sortingOrder = order + 8;
}

void FighterLook::AddWebDecalLook(engine::GameObject* obj) {
  auto* s = obj->AddComponent<engine::SpriteRenderer>();
  s->sprite = engine::Sprite::Of("star");
  s->size = {4.5f, 4.5f};
  s->outlineWidth = 1.0f;
  s->sortingOrder = 30;
}

void FighterLook::LinkDrawnWebArm(SpiderController& controller, engine::GameObject* lineObject) {
  controller.renderTayPhai = lineObject ? lineObject->GetComponent<engine::LineRenderer>() : nullptr;
}

}  // namespace game
