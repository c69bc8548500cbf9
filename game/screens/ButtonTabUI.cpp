/*
 * Passes accepted clicks on to its listeners; ClickThis leaves the selected look alone, so whoever
 * handles the click must call ActiveButton.
 */
#include "game/screens/ButtonTabUI.h"

#include "engine/core/GameObject.h"
#include "game/screens/App.h"

namespace game {

void ButtonTabUI::ActiveButton(bool isActive) {
  isActive_ = isActive;
  if (activeButton) activeButton->SetActive(isActive);
}

void ButtonTabUI::ClickThis() {
  if (App::CanClick(&gameObject())) OnClick.Invoke(this);
}

}  // namespace game
