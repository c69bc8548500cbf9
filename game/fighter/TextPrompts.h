#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
struct Bounds2D;
class Camera;
class Rigidbody2D;
class SpriteRenderer;
class TextMesh;
}  // namespace engine

namespace game {

class SpiderHealthSystem;

/// The off-screen marker of one fighter: while the fighter is out of view it sits at the edge of
/// the view nearest to it and reads how far it is ("12m"); on screen or dead it is blank.
class TextPrompts : public engine::Component {
 public:
  /// The fighter body to point at.
  engine::Ref<engine::Rigidbody2D> followRigidbody;
  /// The fighter sprite whose visibility is tested.
  engine::Ref<engine::SpriteRenderer> mainSprite;
  /// The marker goes blank once this is dead.
  engine::Ref<SpiderHealthSystem> spiderHealthSystem;
  /// Where the marker sits from the body (world units).
  engine::Vector2 offset;
  engine::Color textColor = engine::Color::white();
  /// Found in the children once first active.
  engine::Ref<engine::TextMesh> textMesh;
  bool IsShow = true;

  /// Where the marker heads: body + offset, kept inside the view shrunk by half the offset's
  /// length on each side. On a view too narrow (or too low) for that margin the marker keeps
  /// to the view's centre on that axis. World units; `view` is the visible width and height.
  static engine::Vector2 MarkerGoal(engine::Vector2 bodyPosition, engine::Vector2 offset,
                                    engine::Vector2 cameraPosition, engine::Vector2 view);
  /// Keeps every marker's label (`box` wide and high) whole inside the view, and markers that
  /// share an edge of the view from covering each other. Each marker sits
  /// on the edge nearest its goal; markers on the left or right edge stack upward from the
  /// lowest, `box.y` apart, and those on the top or bottom edge line up from the leftmost,
  /// `box.x` apart, clear of the side columns. A stack that runs past the end of its edge is
  /// pushed back from that end. `goals` come from MarkerGoal, in a fixed order; the result is in
  /// the same order.
  static std::vector<engine::Vector2> SpreadMarkers(const std::vector<engine::Vector2>& goals,
                                                    engine::Vector2 box, engine::Vector2 cameraPosition,
                                                    engine::Vector2 view);
  /// The distance shown, in metres (ten world units each): from the body to the marker, less
  /// half the offset's length; never below 0.
  static int DistanceMeters(engine::Vector2 bodyPosition, engine::Vector2 markerPosition,
                            engine::Vector2 offset);

  /// Stores a prompt and drops it after `timer` seconds (no label shows it).
  void ShowTextPrompt(const std::string& text, float timer);
  void DismissText();
  const std::string& prompt() const { return _prompt; }

  /// True while the marker reads a distance: its fighter is alive, the whole of its body box
  /// is out of view, and no full screen or dialog stands over the arena.
  bool ShowsDistance(const engine::Camera& camera) const;
  /// The box around the fighter's body: the main sprite and every enabled solid collider of
  /// the followed body and its limbs. False when there is nothing to measure.
  bool BodyBox(engine::Bounds2D& out) const;
  /// The marker's room on screen (world units): a few characters wide, a line high.
  engine::Vector2 LabelBox() const;

  void Start() override;
  void Update() override;

 private:
  engine::Ref<engine::Camera> _mainCamera;
  /// Where this marker goes among the other markers showing a distance.
  engine::Vector2 SpreadGoal(const engine::Camera& camera, engine::Vector2 view, engine::Vector2 ownGoal);
  engine::Vector2 _cameraPosition;
  float _frustumHeight = 0.0f;
  float _frustumWidth = 0.0f;
  std::string _prompt;
};

}  // namespace game
