/*
 * Builds UI objects from a few basic steps: Object creates and places a child, Sprite, Box and
 * Text add one component to it, and the buttons and the slider stack such pieces. A composite
 * keeps its behaviour component on the background object and gives the child parts higher depths,
 * because widgets of one panel draw in depth order. The parent is dereferenced for its scene, so
 * it must not be null.
 */
#include "engine/ui/UIFactory.h"

#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UISprite.h"

namespace engine {
namespace {
constexpr Color kDark{0.06f, 0.06f, 0.1f, 1.0f};
}

UIRoot* UIFactory::Root(Scene& scene, const std::string& name) {
  return scene.CreateGameObject(name)->AddComponent<UIRoot>();
}

GameObject* UIFactory::Object(GameObject* parent, const std::string& name, Vector2 pos) {
  GameObject* go = parent->scene().CreateGameObject(name, parent);
  go->transform().SetLocalPosition(pos);
  return go;
}

UIPanel* UIFactory::Panel(GameObject* parent, const std::string& name, int depth, Vector2 clipSize) {
  auto* p = Object(parent, name)->AddComponent<UIPanel>();
  p->depth = depth;
  // Both sides must be positive: a size of 300 x 0 leaves the panel's clipping as it was.
  if (clipSize.x > 0 && clipSize.y > 0) {
    p->clipping = UIClipping::Rect;
    p->clipSize = clipSize;
  }
  return p;
}

UISprite* UIFactory::Sprite(GameObject* parent, const std::string& name, const std::string& shape,
                            Vector2 pos, Vector2 size, Color color) {
  auto* s = Object(parent, name, pos)->AddComponent<UISprite>();
  s->spriteName = shape;
  s->size = size;
  s->color = color;
  s->outlineWidth = 4.0f;
  return s;
}

UISprite* UIFactory::Box(GameObject* parent, const std::string& name, Vector2 pos, Vector2 size,
                         Color color) {
  auto* s = Object(parent, name, pos)->AddComponent<UISprite>();
  s->type = UISpriteType::Sliced;
  s->size = size;
  s->color = color;
  s->borderColor = kDark;
  return s;
}

Label* UIFactory::Text(GameObject* parent, const std::string& name, const std::string& text, Vector2 pos,
                       float fontSize, Color color) {
  auto* l = Object(parent, name, pos)->AddComponent<Label>();
  l->text = text;
  l->fontSize = fontSize;
  l->color = color;
  // Only a starting depth; TextButton replaces it with one relative to its box.
  l->depth = 1;
  return l;
}

Button* UIFactory::TextButton(GameObject* parent, const std::string& name, const std::string& text,
                              Vector2 pos, Vector2 size, Color color) {
  UISprite* box = Box(parent, name, pos, size, color);
  // The font size follows the button's height: a height of 100 gives 42.
  Label* l = Text(&box->gameObject(), "Label", text, {0, 0}, size.y * 0.42f);
  l->depth = box->depth + 1;
  return box->gameObject().AddComponent<Button>();
}

Button* UIFactory::IconButton(GameObject* parent, const std::string& name, const std::string& shape,
                              Vector2 pos, float diameter, Color color) {
  UISprite* disc = Sprite(parent, name, "circle", pos, {diameter, diameter}, color);
  // Replaces the width of 4 that Sprite sets.
  disc->outlineWidth = 5.0f;
  // Half the disc's diameter, so a button 120 across gets an icon of 60 x 60. As a child of the
  // disc it moves with it.
  UISprite* icon =
      Sprite(&disc->gameObject(), "Icon", shape, {0, 0}, {diameter * 0.5f, diameter * 0.5f}, Color::white());
  icon->depth = disc->depth + 1;
  return disc->gameObject().AddComponent<Button>();
}

Slider* UIFactory::HorizontalSlider(GameObject* parent, const std::string& name, Vector2 pos, Vector2 size,
                                    Color color) {
  UISprite* track = Sprite(parent, name, "capsule", pos, size, Color(0.16f, 0.17f, 0.24f, 1.0f));
  UISprite* fill = Sprite(&track->gameObject(), "Fill", "capsule", {0, 0}, size, color);
  fill->type = UISpriteType::Filled;
  fill->depth = track->depth + 1;
  // Wider than the track is high, so it stands out on both sides: a height of 20 gives a thumb 34
  // across.
  UISprite* knob =
      Sprite(&track->gameObject(), "Thumb", "circle", {0, 0}, {size.y * 1.7f, size.y * 1.7f}, Color::white());
  knob->depth = track->depth + 2;
  // The slider sits on the track's object, so moving the returned component's object carries the
  // bar and thumb along.
  auto* s = track->gameObject().AddComponent<Slider>();
  s->foreground = fill;
  s->thumb = &knob->gameObject();
  return s;
}

}  // namespace engine
