/*
 * Assembles the fight controls in code as one UI tree under a single root. The input controller is
 * added to the root first, because the buttons, slides and hints built afterwards all point to it.
 * The joystick and the buttons sit in two separate groups, so that each can slide off its own side
 * and both can be switched together by TouchControlsSwitch. The key hints hang from the root
 * instead, outside those groups.
 */
#include "game/fighter/ControlOverlay.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/TweenAlpha.h"
#include "engine/ui/TweenPosition.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UISprite.h"
#include "game/fighter/DesktopControls.h"
#include "game/fighter/FireTapHint.h"
#include "game/fighter/InputController.h"
#include "game/fighter/JoystickMove.h"
#include "game/fighter/KeyHintCard.h"
#include "game/fighter/TouchControlsSwitch.h"

namespace game {

using engine::GameObject;
using engine::Vector2;

namespace {
const engine::Color kButton = engine::Color(0.1f, 0.12f, 0.18f, 0.55f);
const engine::Color kIcon = engine::Color(0.95f, 0.96f, 1.0f, 0.95f);

// Shared by every sprite here, all of which get an outline 4 wide; the joystick area sets its own
// back to 0. The position is local to the parent.
engine::UISprite* AddSprite(engine::Scene& scene, GameObject* parent, const std::string& name,
                            const std::string& shape, Vector2 pos, Vector2 size, engine::Color color,
                            int depth) {
  GameObject* o = scene.CreateGameObject(name, parent);
  o->transform().SetLocalPosition(pos);
  auto* s = o->AddComponent<engine::UISprite>();
  s->spriteName = shape;
  s->size = size;
  s->color = color;
  s->depth = depth;
  s->outlineWidth = 4.0f;
  return s;
}

// A round button with an icon whose press and release go to the input controller.
engine::Button* AddButton(engine::Scene& scene, GameObject* parent, const std::string& name,
                          const std::string& icon, Vector2 pos, float size, float iconRotation) {
  engine::UISprite* base = AddSprite(scene, parent, name, "circle", pos, {size, size}, kButton, 10);
  // Only the base takes touches. The icon is a child at half the size, one depth above, and is
  // left without this flag.
  base->raycastTarget = true;
  engine::UISprite* i =
      AddSprite(scene, &base->gameObject(), name + "Icon", icon, {}, {size * 0.5f, size * 0.5f}, kIcon, 11);
  // Turns the icon alone, so the round base and its place stay unaffected.
  i->transform().SetLocalRotation(iconRotation);
  auto* b = base->gameObject().AddComponent<engine::Button>();
  b->navigable = false;
  return b;
}

engine::Label* AddLabel(engine::Scene& scene, GameObject* parent, const std::string& name,
                        const std::string& text, Vector2 pos, float fontSize, int depth) {
  GameObject* o = scene.CreateGameObject(name, parent);
  o->transform().SetLocalPosition(pos);
  auto* l = o->AddComponent<engine::Label>();
  l->text = text;
  l->fontSize = fontSize;
  l->depth = depth;
  return l;
}

// The keys, for the first fight of a run on a desktop.
KeyHintCard* AddKeyCard(engine::Scene& scene, GameObject* root, InputController& input, TouchControlsSwitch& touch) {
  // Centred at y -455 and 116 high, so its top edge is at -397; FireTapHint reads this position
  // and size to keep its key label clear of the card. The two text rows sit 24 above and below the
  // centre.
  engine::UISprite* card = AddSprite(scene, root, "KeyCard", "roundedBox", {0, -455}, {1000, 116},
                                     {0.06f, 0.07f, 0.11f, 0.75f}, 20);
  AddLabel(
      scene, &card->gameObject(), "Move",
      "[FFD23F]WASD[-] or [FFD23F]arrows[-] move and aim the web    [FFD23F]Space[-] jump, web in the air",
      {0, 24}, 30, 21);
  AddLabel(scene, &card->gameObject(), "Act",
           "[FFD23F]J[-] fire    [FFD23F]K[-] pick up / throw    [FFD23F]Esc[-] pause", {0, -24}, 30, 21);
  // The component sits on the root rather than on the card it controls, so hiding the card's
  // object does not disable it.
  auto* hint = root->AddComponent<KeyHintCard>();
  hint->input = &input;
  hint->touchControls = &touch;
  hint->card = card;
  return hint;
}

// Slides a control group in from `offset` away (show) and back out (hide).
void AddSlide(InputController& input, GameObject* group, Vector2 offset) {
  // The resting place is read here, so the group must already have its final position when this is
  // called. The left group, at x -480 with offset -700, slides in from -1180 and back out to it.
  const Vector2 home = group->transform().localPosition();
  auto* show = group->AddComponent<engine::TweenPosition>();
  show->from = home + offset;
  show->to = home;
  show->duration = 0.35f;
  show->method = engine::UIEase::EaseOut;
  // Both tweens start disabled, so that show and hide do not pull the same group in opposite
  // directions; the input controller's two lists hold them for later.
  show->SetEnabled(false);
  input._tweenManagerSHOW.tweeners.emplace_back(show);
  auto* hide = group->AddComponent<engine::TweenPosition>();
  hide->from = home;
  hide->to = home + offset;
  hide->duration = 0.25f;
  hide->method = engine::UIEase::EaseIn;
  hide->SetEnabled(false);
  input._tweenManagerHIDE.tweeners.emplace_back(hide);
}
}  // namespace

InputController* BuildControlOverlay(engine::Scene& scene) {
  engine::Scene::BuildScope build(scene);
  GameObject* rootObj = scene.CreateGameObject("Controls UI");
  rootObj->AddComponent<engine::UIRoot>();
  rootObj->AddComponent<engine::UIPanel>()->depth = 50;
  auto* input = rootObj->AddComponent<InputController>();
  rootObj->AddComponent<DesktopControls>();

  // Left: the floating joystick's touch area, with the ring at rest in its lower left.
  GameObject* left = scene.CreateGameObject("MoveGroup", rootObj);
  // Child positions add to this one: the ring at (-160, -120) rests at (-640, -320) from the
  // root's origin.
  left->transform().SetLocalPosition({-480, -200});
  engine::UISprite* area =
      AddSprite(scene, left, "JoystickArea", "square", {}, {960, 680}, engine::Color::clear(), 0);
  // The area is drawn in a clear colour and without an outline, but still takes touches across its
  // 960 by 680.
  area->raycastTarget = true;
  area->outlineWidth = 0;
  engine::UISprite* ring = AddSprite(scene, left, "Ring", "ring", {-160, -120}, {260, 260}, kButton, 5);
  engine::UISprite* knob = AddSprite(scene, &ring->gameObject(), "Knob", "circle", {}, {120, 120}, kIcon, 6);
  // The pivot sits at the ring's centre and the arrow 175 to its right, so turning the pivot
  // carries the arrow around the ring. The ring's edge is at 130 and the arrow begins at 140, just
  // outside it.
  GameObject* arrowPivot = scene.CreateGameObject("ArrowPivot", &ring->gameObject());
  AddSprite(scene, arrowPivot, "Arrow", "arrow", {175, 0}, {70, 70}, kIcon, 6);
  auto* joystick = area->gameObject().AddComponent<JoystickMove>();
  joystick->root = rootObj;
  joystick->parent = &ring->gameObject();
  joystick->child = &knob->gameObject();
  joystick->arrow = arrowPivot;
  // Limits the knob's centre, not its edge: at full tilt the 120 wide knob reaches 160, which is
  // 30 past the ring.
  joystick->radius = 100.0f;
  joystick->sprParent = ring;
  input->joystickMove = joystick;
  AddSlide(*input, left, {-700, 0});

  // Right: jump (big), fire and pick-up/throw.
  GameObject* right = scene.CreateGameObject("ButtonGroup", rootObj);
  right->transform().SetLocalPosition({700, -300});
  // The arrow icon points right by default; 90 degrees makes it point up.
  engine::Button* jump = AddButton(scene, right, "Jump", "arrow", {60, -20}, 220, 90);
  engine::Button* fire = AddButton(scene, right, "Fire", "lightning", {-200, -40}, 180, 0);
  engine::Button* pick = AddButton(scene, right, "PickUp", "hand", {60, 220}, 150, 0);
  // The handlers keep a plain pointer to the controller, which lives on the root above these
  // buttons, so it must not be removed while they can still be pressed.
  jump->onPress.Add([input] { input->PressJump(); });
  jump->onRelease.Add([input] { input->ReleaseJump(); });
  fire->onPress.Add([input] { input->PressFire(); });
  fire->onRelease.Add([input] { input->ReleaseFire(); });
  pick->onPress.Add([input] { input->PressPickUp(); });
  pick->onRelease.Add([input] { input->ReleasePickUp(); });
  AddSlide(*input, right, {700, 0});

  auto* touch = rootObj->AddComponent<TouchControlsSwitch>();
  touch->groups = {left, right};
#ifdef __ANDROID__
  touch->shownAtStart = true;
#endif
  auto* tap = rootObj->AddComponent<FireTapHint>();
  tap->input = input;
  tap->touchControls = touch;
  // A child of the fire button, so it moves with the button group.
  tap->label = AddLabel(scene, &fire->gameObject(), "TapHint", "TAP", {0, -120}, 40, 12);
  tap->label->gameObject().SetActive(false);
  // A child of the root, so it stays usable when the touch groups are hidden, and shares a parent
  // with the key card as FireTapHint's placing needs.
  tap->keyLabel =
      AddLabel(scene, rootObj, "TapKeyHint", "Tap [FFD23F]J[-] for each shot", {640, -480}, 36, 12);
  // Both labels start hidden; FireTapHint shows one or the other as the weapon and the touch
  // controls change.
  tap->keyLabel->gameObject().SetActive(false);
  tap->keyCard = AddKeyCard(scene, rootObj, *input, *touch);
  return input;
}

}  // namespace game
