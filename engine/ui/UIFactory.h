#pragma once
#include <string>

#include "engine/core/Math.h"

namespace engine {

class Button;
class GameObject;
class Label;
class Scene;
class Slider;
class UIPanel;
class UIRoot;
class UISprite;

/// Builders for the usual widgets in the house look (flat colours, dark outlines, bold text
/// with a dark rim), for screens, tools and tests. Positions and sizes in reference units.
class UIFactory {
 public:
  /// A UI root object (reference 1920x1080) at the scene origin.
  static UIRoot* Root(Scene& scene, const std::string& name = "UI Root");
  /// An empty UI object under a parent.
  static GameObject* Object(GameObject* parent, const std::string& name, Vector2 pos = {});
  /// A panel of this depth (with a clip rectangle of `clipSize` when that is non-zero).
  static UIPanel* Panel(GameObject* parent, const std::string& name, int depth, Vector2 clipSize = {});
  /// A shape sprite.
  static UISprite* Sprite(GameObject* parent, const std::string& name, const std::string& shape, Vector2 pos,
                          Vector2 size, Color color);
  /// A rounded box with a dark border.
  static UISprite* Box(GameObject* parent, const std::string& name, Vector2 pos, Vector2 size, Color color);
  /// A bold label with a dark rim.
  static Label* Text(GameObject* parent, const std::string& name, const std::string& text, Vector2 pos,
                     float fontSize = 44.0f, Color color = Color::white());
  /// A rounded button with a centred label (its child "Label").
  static Button* TextButton(GameObject* parent, const std::string& name, const std::string& text, Vector2 pos,
                            Vector2 size, Color color);
  /// A round button with an icon shape.
  static Button* IconButton(GameObject* parent, const std::string& name, const std::string& shape,
                            Vector2 pos, float diameter, Color color);
  /// A horizontal slider: a dark track, a filled bar in `color` and a round thumb.
  static Slider* HorizontalSlider(GameObject* parent, const std::string& name, Vector2 pos, Vector2 size,
                                  Color color);
};

}  // namespace engine
