/*
 * Keeps one program-wide list of layer names and turns a name into its position there by linear
 * search.
 */
#include "engine/render/SortingLayer.h"

#include <algorithm>
#include <set>

#include "engine/core/Log.h"

namespace engine {

namespace {
std::vector<std::string>& List() {
  static std::vector<std::string> l = {"Background", "Default", "Foreground", "Effects", "Overlay"};
  return l;
}
}  // namespace

void SortingLayer::SetLayers(const std::vector<std::string>& names) {
  List() = names.empty()
               ? std::vector<std::string>{"Background", "Default", "Foreground", "Effects", "Overlay"}
               : names;
}

const std::vector<std::string>& SortingLayer::layers() { return List(); }

int SortingLayer::IndexOf(const std::string& name) {
  const auto& l = List();
  auto it = std::find(l.begin(), l.end(), name);
  if (it != l.end()) return static_cast<int>(it - l.begin());
  static std::set<std::string> warned;
  // `insert` reports true only the first time a name is added, so a name looked up repeatedly logs
  // once.
  if (warned.insert(name).second) Log::Warn("Unknown sorting layer \"" + name + "\", drawn on \"Default\"");
  auto def = std::find(l.begin(), l.end(), "Default");
  // A custom list may lack "Default"; unknown names then get index 0, the furthest back.
  return def != l.end() ? static_cast<int>(def - l.begin()) : 0;
}

}  // namespace engine
