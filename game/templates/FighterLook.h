#pragma once
#include <string>

#include "engine/core/Math.h"

namespace engine {
class GameObject;
class LineRenderer;
class RimRenderer;
class Scene;
}  // namespace engine

namespace game {

class SpiderController;

/// How a fighter is drawn: flat colours with a dark outline, sorted above the arena.
struct FighterLook {
  engine::Color skin;
  engine::Color belly;
  engine::Color eye;
  engine::Color web = engine::Color::white();
  /// Outline width in pixels on a 720-pixel-high screen.
  float outline = 1.8f;
  /// Sorting order of the body; limbs sort around it.
  int order = 10;
  /// The light rim around the whole fighter, outside the dark outline (pixels at 720p).
  engine::Color rim = engine::Color(1.0f, 1.0f, 1.0f, 0.7f);
  float rimWidth = 1.6f;

  /// Adds a child sprite of the named library shape, `size` world units, at a local position
  /// and rotation; `orderOffset` sorts it relative to the body. Returns the sprite's object.
  engine::GameObject* AddSprite(engine::GameObject* parent, const std::string& name, const std::string& shape,
                                engine::Vector2 local, engine::Vector2 size, engine::Color color,
                                int orderOffset) const;
  /// Adds a line renderer for a drawn limb (rounded, outlined) on `obj`.
  engine::LineRenderer* AddLimbLine(engine::GameObject* obj, float width, int orderOffset) const;
  /// Adds a rim under every body, head, leg and arm picture of the fighter at `root` (not its
  /// arrow, bars or web), drawn as one silhouette beneath them.
  engine::RimRenderer* AddRim(engine::GameObject& root, engine::GameObject& body) const;
  /// Adds the web's line renderer on `obj`.
  void AddWebLine(engine::GameObject* obj) const;
  /// The web anchor's look on `obj`.
  static void AddWebDecalLook(engine::GameObject* obj);
  /// Gives the controller the line renderer on `lineObject` as its drawn web arm.
  static void LinkDrawnWebArm(SpiderController& controller, engine::GameObject* lineObject);
};

}  // namespace game
