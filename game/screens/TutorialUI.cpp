/*
 * Builds the six tutorial hint panels and hands them back through the caller's Hints. The panels
 * share one position and start switched off, so two switched on together would overlap. The
 * pointers in Hints are plain and keep nothing alive; the panels hang under the screen's own
 * group.
 */
#include "game/screens/TutorialUI.h"

#include "engine/core/Scene.h"
#include "engine/ui/Label.h"
#include "engine/ui/UIFactory.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UIWidget.h"
#include "game/screens/ScreenKit.h"

namespace game {

namespace {

// A hint: a dark plate with the step's name in gold and what to do under it.
engine::GameObject* MakeHint(engine::GameObject* parent, const char* name, const char* title,
                             const char* text) {
  using engine::UIFactory;
  engine::UISprite* plate = UIFactory::Box(parent, name, {0, 0}, {1180, 170}, ScreenKit::kPanel);
  plate->depth = 1;
  // Title and text are children of the plate, so switching the plate switches them too, and their
  // offsets of 38 and -30 are measured from it.
  engine::Label* head = UIFactory::Text(&plate->gameObject(), "Title", title, {0, 38}, 52, ScreenKit::kGold);
  head->outlineWidth = 4.0f;
  head->depth = 3;
  engine::Label* body = UIFactory::Text(&plate->gameObject(), "Text", text, {0, -30}, 38);
  body->depth = 3;
  plate->gameObject().SetActive(false);
  return &plate->gameObject();
}

}  // namespace

TutorialUI* TutorialUI::Build(engine::GameObject* uiRoot, Hints& hints) {
  // Components added inside this scope wake after it ends, when the fields set below are in place.
  engine::Scene::BuildScope build(uiRoot->scene());
  ScreenKit::Parts parts = ScreenKit::MakeScreen(uiRoot, "TutorialUI", 12);
  auto* screen = parts.root->AddComponent<TutorialUI>();
  screen->closeOnBack = false;
  // One anchored parent holds every hint, so moving this offset moves all six together.
  engine::GameObject* top = ScreenKit::Anchored(parts.group, "Hints", engine::UIAnchor::Top, {0, -230});
  hints.move = MakeHint(top, "Move", "WALK", "Walk with A / D, the arrows or the joystick");
  hints.jump = MakeHint(top, "Jump", "JUMP AND WEB",
                        "Jump with Space, then press it again in the air to shoot a web");
  hints.pickup = MakeHint(top, "Pickup", "PICK UP", "Walk to the weapon and pick it up with K");
  hints.attack = MakeHint(top, "Attack", "FIRE", "Fire with J: the gun aims itself");
  hints.throwWeapon = MakeHint(top, "Throw", "THROW", "Throw the weapon away with K");
  hints.kill = MakeHint(top, "Kill", "FIGHT", "Pick a weapon up again and defeat the enemy");
  screen->_group = parts.group;
  return screen;
}

}  // namespace game
