/*
 * Makes message boxes on demand and keeps a list of those it has shown. `ShowMessage` builds a
 * box, configures it, gives it the next panel depth and shows it; the queries then filter the list
 * down to boxes still waiting for a click.
 */
#include "game/screens/MessageBoxManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/ui/UIPanel.h"
#include "game/screens/MessageBoxUI.h"

namespace game {

// Fills in the default builder only when none is set, so one assigned earlier is kept.
void MessageBoxManager::LoadOnceTime() {
  if (!messageBoxPrefab)
    messageBoxPrefab = [](engine::GameObject* parent) { return MessageBoxUI::Build(parent); };
}

MessageBoxUI* MessageBoxManager::ShowMessage(MessageBoxConfig config) {
  MessageBoxUI* box = messageBoxPrefab ? messageBoxPrefab(&gameObject()) : nullptr;
  if (!box) {
    engine::Log::Error("the message box could not be made: " + config.Text);
    return nullptr;
  }
  box->SetConfig(std::move(config));
  // Replaces the depth chosen by the builder. `baseDepth` only grows, so a later box is above
  // every earlier one.
  if (box->_panel) box->_panel->depth = baseDepth;
  box->gameObject().SetActive(true);
  box->SShow();
  baseDepth += 1;
  // Drops boxes destroyed since the last call, which keeps the list from growing.
  std::erase_if(boxes_, [](const engine::Ref<MessageBoxUI>& b) { return !b; });
  boxes_.emplace_back(box);
  return box;
}

MessageBoxUI* MessageBoxManager::Show(MessageBoxConfig config) {
  MessageBoxManager* manager = gInstance();
  if (!manager) {
    engine::Log::Warn("no message box service in this scene: " + config.Text);
    return nullptr;
  }
  return manager->ShowMessage(std::move(config));
}

std::vector<MessageBoxUI*> MessageBoxManager::OpenBoxes() const {
  std::vector<MessageBoxUI*> open;
  for (const auto& b : boxes_)
    if (b && b->IsShow && !b->closing()) open.push_back(b.get());
  return open;
}

MessageBoxUI* MessageBoxManager::TopBox() const {
  std::vector<MessageBoxUI*> open = OpenBoxes();
  return open.empty() ? nullptr : open.back();
}

}  // namespace game
