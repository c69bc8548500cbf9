#pragma once
#include <string>
#include <vector>

namespace engine {

/// The named sorting layers, drawn in list order (earlier is further back). Defaults:
/// "Background", "Default", "Foreground", "Effects", "Overlay".
class SortingLayer {
 public:
  /// Replaces the list (must not be empty; an empty list restores the defaults).
  static void SetLayers(const std::vector<std::string>& names);
  static const std::vector<std::string>& layers();
  /// Position of the layer in the list; unknown names count as "Default" (one log line each).
  static int IndexOf(const std::string& name);
};

}  // namespace engine
