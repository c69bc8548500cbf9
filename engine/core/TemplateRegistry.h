#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Json.h"

namespace engine {

class GameObject;
class Scene;

/// Builds a fresh object tree from a template's values; returns its root.
using TemplateBuilder = std::function<GameObject*(Scene& scene, const Json& values)>;

/// Named object templates: a builder plus the values set on the template (from content JSON).
/// `Scene::Instantiate(name, ...)` builds from here. The game registers its templates at start-up.
class TemplateRegistry {
 public:
  struct Entry {
    TemplateBuilder builder;
    Json values;
  };

  /// The process-wide registry scenes use unless given another.
  static TemplateRegistry& Global();

  /// Adds or replaces a template.
  void Register(const std::string& name, TemplateBuilder builder, Json values = Json::object());
  /// Replaces a template's values (content reloaded, tests).
  void SetValues(const std::string& name, Json values);
  bool Has(const std::string& name) const { return entries_.count(name) != 0; }
  const Entry* Find(const std::string& name) const;
  std::vector<std::string> Names() const;
  void Clear() {
    entries_.clear();
    ++revision_;
  }
  /// Grows whenever a template is added, replaced, given new values or cleared, so that what
  /// was learnt from building a template can be kept until then.
  uint64_t revision() const { return revision_; }

 private:
  std::map<std::string, Entry> entries_;
  uint64_t revision_ = 0;
};

}  // namespace engine
