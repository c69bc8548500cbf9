#include "game/scenes/AutoplayTapper.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UIWidget.h"

namespace game {

namespace {
struct ScreenButton {
  const char* screen;
  const char* path;
};
// The buttons that move a level on, each on its screen: a message's OK first (it covers the
// rest), then the tutorial's closing screen, the daily reward that greets a new day, then the way through a level.
constexpr ScreenButton kButtons[] = {{"MessageBoxUI", "Group/Content/Buttons/Ok"},
                                     {"TutorialCompleteUI", "Group/Content/Menu"},
                                     {"DailyRewardUI", "Group/Content/Claim"},
                                     {"MenuUI", "Group/Content/Play"},
                                     {"ChooseWeaponPregameUI", "Group/Content/Fight"},
                                     {"EndgameUI", "Group/Content/Buttons/Continue"}};

engine::GameObject* FindDescendant(engine::GameObject& root, const std::string& name) {
  for (engine::Transform* ch : root.transform().children()) {
    if (ch->gameObject().name == name) return &ch->gameObject();
    if (engine::GameObject* deeper = FindDescendant(ch->gameObject(), name)) return deeper;
  }
  return nullptr;
}

engine::Vector2 ScreenPoint(engine::GameObject& button) {
  auto* widget = button.GetComponent<engine::UIWidget>();
  engine::UIRoot* root = widget ? widget->root() : nullptr;
  if (!root) return {};
  return root->ReferenceToScreen(root->WorldToReference(widget->worldCenter()));
}
}  // namespace

engine::GameObject* AutoplayTapper::VisibleButton() const {
  for (const ScreenButton& b : kButtons) {
    engine::GameObject* screen = scene().Find(b.screen);
    if (!screen || !screen->activeInHierarchy()) continue;
    engine::GameObject* button = screen->FindChild(b.path);
    if (!button) {
      // The path's last part is the button's name; find it wherever the screen keeps it.
      const std::string path = b.path;
      button = FindDescendant(*screen, path.substr(path.rfind('/') + 1));
    }
    if (button && button->activeInHierarchy()) return button;
  }
  return nullptr;
}

void AutoplayTapper::Update() {
  if (pressed_) {  // the release, one frame after the press
    engine::Input::InjectMouseButton(false, ScreenPoint(*pressed_));
    pressed_ = nullptr;
    return;
  }
  engine::GameObject* button = VisibleButton();
  const float now = engine::Time::unscaledTime();
  if (button != seen_.get()) {
    seen_ = button;
    seenAt_ = now;
    return;
  }
  if (!button || now - seenAt_ < readTime) return;
  Click(*button);
}

void AutoplayTapper::Click(engine::GameObject& button) {
  const engine::Vector2 at = ScreenPoint(button);
  engine::Input::InjectMouseMove(at);
  engine::Input::InjectMouseButton(true, at);
  pressed_ = &button;
  seen_ = nullptr;
  ++taps_;
}

}  // namespace game
