/*
 * Wraps message boxes and button building so that shop screens look and behave alike. Say and Ask
 * go through MessageBoxManager, while LabelButton adjusts a ScreenKit button through the label
 * that LabelOf finds.
 */
#include "game/progression/ShopKit.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/UIFactory.h"
#include "engine/ui/UISprite.h"
#include "game/screens/MessageBoxManager.h"
#include "game/screens/ScreenKit.h"

namespace game::ShopKit {

void Say(const std::string& text) {
  if (!text.empty()) MessageBoxManager::Show(MessageBoxConfig().SetText(text));
}

void Ask(const std::string& text, const std::string& okText, std::function<void()> onOk) {
  MessageBoxManager::Show(
      MessageBoxConfig().SetText(text).SetOkButtonText(okText).SetCancelButton(true).SetOkAction(
          [onOk = std::move(onOk)](const std::string&) {
            // Calling an empty std::function throws, so Ask may be given no action and OK then
            // does nothing more.
            if (onOk) onOk();
          }));
}

engine::UISprite* Fader(engine::GameObject* parent, const std::string& name, engine::Vector2 pos) {
  engine::UISprite* fader =
      engine::UIFactory::Sprite(parent, name, "square", pos, {1, 1}, engine::Color(1, 1, 1, 1));
  fader->outlineWidth = 0;
  // The node must not take clicks meant for the button placed under it.
  fader->raycastTarget = false;
  return fader;
}

engine::Button* LabelButton(engine::GameObject* parent, const std::string& name, const std::string& text,
                            engine::Vector2 pos, engine::Vector2 size, engine::Color color, float fontSize,
                            std::function<void()> onClick) {
  engine::Button* b = ScreenKit::Button(parent, name, text, pos, size, color, std::move(onClick));
  // Above the item's own backing box.
  b->widget()->depth = 3;
  if (engine::Label* label = LabelOf(b)) {
    label->depth = 5;
    label->fontSize = fontSize;
    label->overflow = engine::UITextOverflow::ShrinkContent;
    // Leaves a margin inside the button: a size of {230, 90} gives the label {214, 82}, and longer
    // text shrinks to fit.
    label->size = size - engine::Vector2{16, 8};
  }
  return b;
}

// Finds the label by its child name "Label", so renaming that child breaks every caller. The
// result is null for a null button, a missing child or a child without a Label component.
engine::Label* LabelOf(engine::Button* button) {
  if (!button) return nullptr;
  engine::GameObject* label = button->gameObject().FindChild("Label");
  return label ? label->GetComponent<engine::Label>() : nullptr;
}

}  // namespace game::ShopKit
