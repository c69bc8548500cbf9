/*
 * Fills in a damage label and restarts its tweens, then destroys the whole game object once the
 * game clock passes a deadline that both Start and SetText set.
 */
#include "game/fighter/TextShowDamage.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/TweenPosition.h"
#include "engine/ui/TweenScale.h"

namespace game {

void TextShowDamage::Start() { timeDestroy = engine::Time::time() + aliveTime; }

void TextShowDamage::SetText(int damage, engine::Vector3 startPosition, engine::Vector3, bool isCritical) {
  // Looked up on first use, because Start does not fetch these references.
  if (!_text) _text = GetComponentInChildren<engine::TextMesh>(true);
  if (!_positionTween) _positionTween = GetComponent<engine::TweenPosition>();
  if (!_scaleTween) _scaleTween = GetComponent<engine::TweenScale>();
  if (_text) {
    _text->text = std::to_string(damage);
    _text->color = isCritical ? engine::Color(1, 0, 0, 1) : engine::Color::white();
    _text->transform().SetLocalScale(engine::Vector2::one() * (isCritical ? 1.5f : 1.0f));
  }
  // The lifetime counts from the latest call, so reusing the label extends it.
  timeDestroy = engine::Time::time() + aliveTime;
  engine::Vector2 start(startPosition.x, startPosition.y);
  transform().SetPosition(start);
  if (_positionTween) {
    _positionTween->worldSpace = true;
    // The end points are set before the restart below; a hit at (10, 40) rises to (10, 65).
    _positionTween->from = start;
    _positionTween->to = start + engine::Vector2(0, 25);
    _positionTween->ResetToBeginning();
    _positionTween->PlayForward();
  }
  if (_scaleTween) {
    _scaleTween->ResetToBeginning();
    _scaleTween->PlayForward();
  }
}

void TextShowDamage::Update() {
  if (engine::Time::time() > timeDestroy) scene().Destroy(&gameObject());
}

}  // namespace game
