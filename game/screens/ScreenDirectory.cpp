/*
 * Keeps three tables keyed by screen name (openers, dots and locks), each a function-local static
 * built on first use. An opener counts only while its owner reference still tests true, so an
 * entry left in the map after its owner died reads as absent. Dots and locks have no owner: they
 * stay until overwritten or cleared.
 */
#include "game/screens/ScreenDirectory.h"

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "game/screens/MessageBoxManager.h"

namespace game {

std::map<std::string, ScreenDirectory::Entry>& ScreenDirectory::openers() {
  static std::map<std::string, Entry> m;
  return m;
}
std::map<std::string, bool>& ScreenDirectory::dots() {
  static std::map<std::string, bool> m;
  return m;
}
std::map<std::string, bool>& ScreenDirectory::locks() {
  static std::map<std::string, bool> m;
  return m;
}

void ScreenDirectory::Register(const std::string& name, engine::Component* owner,
                               std::function<void()> open) {
  // A null owner or empty function is ignored, and an earlier registration of the name stays in
  // force.
  if (!owner || !open) return;
  openers()[name] = {engine::Ref<engine::Component>(owner), std::move(open)};
}

void ScreenDirectory::Unregister(const std::string& name) { openers().erase(name); }

bool ScreenDirectory::Has(const std::string& name) {
  auto it = openers().find(name);
  return it != openers().end() && it->second.owner;
}

bool ScreenDirectory::Open(const std::string& name) {
  // Checking first also keeps the operator[] below from inserting an empty entry.
  if (!Has(name)) return false;
  // Copied: the opener may register or unregister screens.
  auto open = openers()[name].open;
  open();
  return true;
}

bool ScreenDirectory::OpenOrComingSoon(const std::string& name, const std::string& title) {
  if (Open(name)) return true;
  engine::Log::Info("no screen for " + name + " yet");
  MessageBoxManager::Show(MessageBoxConfig().SetText("[FFD040]" + title + "[-]\nComing soon!"));
  return false;
}

void ScreenDirectory::SetNotification(const std::string& name, bool on) {
  // Stored before the event, so a handler that calls Notification reads the new value.
  dots()[name] = on;
  OnNotificationChange.Invoke(name, on);
}

bool ScreenDirectory::Notification(const std::string& name) {
  auto it = dots().find(name);
  return it != dots().end() && it->second;
}

void ScreenDirectory::SetLocked(const std::string& name, bool locked) {
  locks()[name] = locked;
  OnLockChange.Invoke(name, locked);
}

bool ScreenDirectory::Locked(const std::string& name) {
  auto it = locks().find(name);
  return it != locks().end() && it->second;
}

void ScreenDirectory::Clear() {
  openers().clear();
  dots().clear();
  locks().clear();
}

}  // namespace game
