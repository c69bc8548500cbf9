/*
 * Keeps templates in a map by name and raises a revision on each change, so results cached from
 * them can be recognised as stale.
 */
#include "engine/core/TemplateRegistry.h"

namespace engine {

TemplateRegistry& TemplateRegistry::Global() {
  static TemplateRegistry registry;
  return registry;
}

void TemplateRegistry::Register(const std::string& name, TemplateBuilder builder, Json values) {
  entries_[name] = Entry{std::move(builder), std::move(values)};
  ++revision_;
}

void TemplateRegistry::SetValues(const std::string& name, Json values) {
  auto it = entries_.find(name);
  // An unknown name leaves the revision unchanged.
  if (it == entries_.end()) return;
  it->second.values = std::move(values);
  ++revision_;
}

const TemplateRegistry::Entry* TemplateRegistry::Find(const std::string& name) const {
  auto it = entries_.find(name);
  // The pointer lasts until Clear; registering the name again overwrites the entry in place.
  return it == entries_.end() ? nullptr : &it->second;
}

std::vector<std::string> TemplateRegistry::Names() const {
  std::vector<std::string> out;
  for (auto& [k, v] : entries_) out.push_back(k);
  return out;
}

}  // namespace engine
