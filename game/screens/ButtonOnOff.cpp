/*
 * Runs a two-state switch whose knob position and track colour are derived from the current state.
 * A click goes through ClickThis to SetState, which updates the look before telling the listeners,
 * so a listener that reads the switch sees the new state. Build uses the silent ShowState for the
 * starting state.
 */
#include "game/screens/ButtonOnOff.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/UIFactory.h"
#include "engine/ui/UISprite.h"

namespace game {

void ButtonOnOff::SetState(OnOffState state) {
  ShowState(state);
  OnStateChange.Invoke(state);
}

void ButtonOnOff::ShowState(OnOffState state) {
  currentState = state;
  const float x = state == OnOffState::On ? switchPosition : -switchPosition;
  if (switchKnob) switchKnob->transform().SetLocalPosition({x, 0.0f});
  if (track) track->color = state == OnOffState::On ? colorOn : colorOff;
}

void ButtonOnOff::ClickThis() { SetState(isOn() ? OnOffState::Off : OnOffState::On); }

ButtonOnOff* ButtonOnOff::Build(engine::GameObject* parent, const std::string& name, engine::Vector2 pos,
                                engine::Vector2 size, OnOffState state) {
  using engine::UIFactory;
  engine::Scene::BuildScope build(parent->scene());
  engine::UISprite* back = UIFactory::Sprite(parent, name, "capsule", pos, size, engine::Color::white());
  back->raycastTarget = true;
  back->depth = 2;
  auto* button = back->gameObject().AddComponent<engine::Button>();
  const float knobSize = size.y - 14.0f;
  engine::UISprite* knob = UIFactory::Sprite(&back->gameObject(), "Knob", "circle", {0, 0},
                                             {knobSize, knobSize}, engine::Color(0.96f, 0.97f, 1.0f, 1.0f));
  knob->depth = 3;
  auto* sw = back->gameObject().AddComponent<ButtonOnOff>();
  sw->switchKnob = &knob->gameObject();
  // Leaves the same gap at the ends as above and below the knob. For 150 by 70 the offset is 40
  // and the knob is 56 wide, so its edge reaches 68 of 75, a gap of 7.
  sw->switchPosition = (size.x - size.y) * 0.5f;
  sw->track = back;
  button->onClick.Add([sw] { sw->ClickThis(); });
  // Comes after the knob, track and offset are set, since ShowState reads them.
  sw->ShowState(state);
  return sw;
}

}  // namespace game
