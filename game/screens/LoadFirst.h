#pragma once
#include <string>

#include "game/common/Singleton.h"

namespace game {

/// The start scene's loader: loads the content catalogue once when created (and runs the
/// profile's first-run steps). Content that does not load leaves `error` set and the game on
/// the loading screen with the message.
class LoadFirst : public Singleton<LoadFirst> {
 public:
  std::string error;

  void LoadOnceTime() override;
  bool wantsUpdates() const override { return false; }
};

}  // namespace game
