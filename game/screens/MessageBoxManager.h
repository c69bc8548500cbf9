#pragma once
#include <functional>
#include <vector>

#include "engine/core/Ref.h"
#include "game/common/Singleton.h"
#include "game/screens/MessageBoxConfig.h"

namespace engine {
class GameObject;
}

namespace game {

class MessageBoxUI;

/// The message-box service. Screens tell the player things through it:
///
///   MessageBoxManager::Show(MessageBoxConfig().SetText("Not enough :coin"));
///
/// Each box is built fresh under the manager (which sits under the UI root) and draws above
/// every screen and every earlier box: the first at panel depth 9999, the next at 10000, ...
/// Keyboard and gamepad focus stays inside the topmost box until it closes.
class MessageBoxManager : public Singleton<MessageBoxManager> {
 public:
  /// Builds one hidden box under the given parent (default: `MessageBoxUI::Build`).
  std::function<MessageBoxUI*(engine::GameObject*)> messageBoxPrefab;
  /// Panel depth of the next box.
  int baseDepth = 9999;

  /// Shows a box for this config and returns it (it removes itself after its click).
  MessageBoxUI* ShowMessage(MessageBoxConfig config);
  /// `ShowMessage` on the scene's manager; null (with a log line) when the scene has none.
  static MessageBoxUI* Show(MessageBoxConfig config);
  /// The boxes up now (shown and not yet clicked), oldest first.
  std::vector<MessageBoxUI*> OpenBoxes() const;
  /// The newest open box, or null.
  MessageBoxUI* TopBox() const;

  void LoadOnceTime() override;
  bool wantsUpdates() const override { return false; }

 private:
  std::vector<engine::Ref<MessageBoxUI>> boxes_;
};

}  // namespace game
