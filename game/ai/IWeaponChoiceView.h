#pragma once
#include "engine/core/Ref.h"

namespace game {

/// The pre-game weapon choice as the aim sees it: while it shows, a frozen fighter still aims,
/// so the weapon on display follows the nearest enemy. The weapon-choice screen implements it
/// and makes itself `Current()` when it is created; the aim knows nothing of screens.
class IWeaponChoiceView {
 public:
  virtual ~IWeaponChoiceView() = default;
  /// The choice is on screen.
  virtual bool IsShowing() const = 0;

  /// The view of the running scene; null when there is none or it is gone.
  static IWeaponChoiceView* Current() { return current_.get(); }
  /// Makes `view` the one the aim reads (its owner's destruction clears it).
  static void SetCurrent(IWeaponChoiceView* view) { current_ = view; }

 private:
  static inline engine::Ref<IWeaponChoiceView> current_;
};

}  // namespace game
