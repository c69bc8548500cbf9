#pragma once
#include <functional>
#include <string>

#include "engine/core/Math.h"

namespace engine {
class Button;
class GameObject;
class Label;
class UISprite;
}  // namespace engine

namespace game {

/// Small pieces the shop, the weapon panel, the daily reward and the online bonus share.
namespace ShopKit {

/// A message box with this text and its OK button (nothing for an empty text).
void Say(const std::string& text);
/// A confirmation: the text, the OK button's text and a Cancel button; `onOk` runs on OK only.
void Ask(const std::string& text, const std::string& okText, std::function<void()> onOk);

/// An invisible node whose alpha fades everything under it (a button shown at half opacity
/// while the player cannot pay, without touching the button's own tints).
engine::UISprite* Fader(engine::GameObject* parent, const std::string& name, engine::Vector2 pos);
/// A rounded button with a label of `fontSize`; `onClick` runs on every click.
engine::Button* LabelButton(engine::GameObject* parent, const std::string& name, const std::string& text,
                            engine::Vector2 pos, engine::Vector2 size, engine::Color color, float fontSize,
                            std::function<void()> onClick);
/// The label of a button made by LabelButton or ScreenKit::Button.
engine::Label* LabelOf(engine::Button* button);

}  // namespace ShopKit
}  // namespace game
