#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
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
  /// The distance shown, in metres (ten world units each): from the body to the marker, less
  /// half the offset's length; never below 0.
  static int DistanceMeters(engine::Vector2 bodyPosition, engine::Vector2 markerPosition,
                            engine::Vector2 offset);

  /// Stores a prompt and drops it after `timer` seconds (no label shows it).
  void ShowTextPrompt(const std::string& text, float timer);
  void DismissText();
  const std::string& prompt() const { return _prompt; }

  void Start() override;
  void Update() override;

 private:
  engine::Ref<engine::Camera> _mainCamera;
  engine::Vector2 _cameraPosition;
  float _frustumHeight = 0.0f;
  float _frustumWidth = 0.0f;
  std::string _prompt;
};

}  // namespace game
