#pragma once
#include "engine/core/Json.h"
#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "game/screens/GameUI.h"

namespace engine {
class Label;
class UISprite;
struct AsyncOperation;
}  // namespace engine

namespace game {

/// The loading screen: a progress bar over everything while the gameplay scene loads, and short
/// fake loads that cover the switch between screens. Real time throughout.
class LoadUIAsync : public GameUI<LoadUIAsync> {
 public:
  /// Seconds after the start scene opens before the menu scene starts loading.
  float delayLoadMenu = 1.0f;
  /// Start the menu load by itself once active (the start scene's loader does).
  bool autoLoadMenu = false;
  engine::Ref<engine::UISprite> sprProgress;
  engine::Ref<engine::Label> lblText;

  /// Loads the scene "Menu" (the gameplay scene) behind the bar.
  void LoadMenu();
  /// Loads the scene "Gameplay".
  void LoadGameplay();
  /// Shows the bar filling for about `time` x 0.8 s after a 0.2 s pause, then hides.
  void FakeShow(float time);
  float progress() const;

  void Start() override;
  void Update() override;

  static LoadUIAsync* Build(engine::GameObject* uiRoot);

 private:
  engine::Sequence LoadScene(std::string name, engine::Json options);
  engine::Sequence Fake(float time);
  void SetProgress(float fill);
  std::shared_ptr<engine::AsyncOperation> loading_;
  engine::SequenceHandle fake_;
};

}  // namespace game
