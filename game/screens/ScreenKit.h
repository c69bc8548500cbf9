#pragma once
#include <functional>
#include <string>

#include "engine/core/Math.h"

namespace engine {
enum class UIAnchor;
class Button;
class GameObject;
class Label;
class UIPanel;
class UISprite;
}  // namespace engine

namespace game {

class CatalogueWeapon;
class TweenManager;

/// The match screens' look and their shared scaffolding.
namespace ScreenKit {

// Flat colours with dark outlines.
inline constexpr engine::Color kInk{0.06f, 0.06f, 0.1f, 1.0f};
inline constexpr engine::Color kPanel{0.13f, 0.15f, 0.22f, 0.94f};
inline constexpr engine::Color kPanelLight{0.2f, 0.23f, 0.33f, 1.0f};
inline constexpr engine::Color kDim{0.02f, 0.03f, 0.06f, 0.62f};
inline constexpr engine::Color kGreen{0.3f, 0.82f, 0.38f, 1.0f};
inline constexpr engine::Color kBlue{0.24f, 0.56f, 0.95f, 1.0f};
inline constexpr engine::Color kOrange{1.0f, 0.6f, 0.15f, 1.0f};
inline constexpr engine::Color kRed{0.92f, 0.28f, 0.3f, 1.0f};
inline constexpr engine::Color kGold{1.0f, 0.82f, 0.25f, 1.0f};
inline constexpr engine::Color kGrey{0.45f, 0.48f, 0.56f, 1.0f};

/// Tween groups of the show and hide animations.
inline constexpr float kShowGroup = 1.0f;
inline constexpr float kHideGroup = 2.0f;

/// The objects of one screen: its root (holding the screen component and the animation
/// managers; always active) and the group it switches, a panel of the given depth.
struct Parts {
  engine::GameObject* root = nullptr;
  engine::GameObject* group = nullptr;
  engine::UIPanel* panel = nullptr;
};

/// Makes a screen's root under the UI root and its group (a panel of `depth`).
Parts MakeScreen(engine::GameObject* uiRoot, const std::string& name, int depth);
/// A fade in (and a slight grow of `content`, when given) on show and a fade out on hide.
/// Returns the two managers (show, hide).
std::pair<TweenManager*, TweenManager*> AddFade(const Parts& parts, engine::GameObject* content,
                                                float showSeconds = 0.2f, float hideSeconds = 0.15f);
/// AddFade, with the two managers handed to the screen that plays them on show and hide.
template <class Screen>
void AddFadeTo(Screen* screen, const Parts& parts, engine::GameObject* content, float showSeconds = 0.2f,
               float hideSeconds = 0.15f) {
  auto [show, hide] = AddFade(parts, content, showSeconds, hideSeconds);
  screen->_tweenManagerSHOW = show;
  screen->_tweenManagerHIDE = hide;
}
/// An empty object pinned to a side or corner of the screen (plus `offset`), for a group of
/// widgets that must stay at that edge whatever the window's shape.
engine::GameObject* Anchored(engine::GameObject* parent, const std::string& name, engine::UIAnchor side,
                             engine::Vector2 offset);
/// A full-screen veil behind a dialog (taking presses, so the world behind is not touched).
void AddVeil(engine::GameObject* group, engine::Color color = kDim);
/// A dialog's panel: a box of `size` (reference units) centred in `content`, under everything
/// else in it, taking presses so that nothing behind the dialog is touched.
engine::UISprite* DialogBack(engine::GameObject* content, engine::Vector2 size);
/// A rounded button with a centred label; `onClick` runs on every click.
engine::Button* Button(engine::GameObject* parent, const std::string& name, const std::string& text,
                       engine::Vector2 pos, engine::Vector2 size, engine::Color color,
                       std::function<void()> onClick);
/// The shape to draw for a picture name: the name itself when the shape library knows it,
/// else `fallback`.
std::string ShapeOr(const std::string& picture, const std::string& fallback);
/// The picture of a catalogue weapon (its own when drawn, else one of its family).
std::string WeaponShape(const CatalogueWeapon& weapon);
/// The picture of an outfit piece of a slot (0 hat, 1 coat, 2 gloves, 3 shoes).
std::string OutfitShape(const std::string& picture, int slot);

}  // namespace ScreenKit
}  // namespace game
