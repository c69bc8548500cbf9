/*
 * Serves scales from a cache by template name, building and discarding a probe when the entry is
 * absent or its revision is out of date.
 */
#include "game/fighter/TemplateScales.h"

#include "engine/core/GameObject.h"
#include "engine/core/TemplateRegistry.h"

namespace game {

const engine::Vector2* TemplateScales::ScaleOf(const std::string& templateName) {
  const uint64_t revision = scene_.templates().revision();
  auto it = known_.find(templateName);
  if (it == known_.end() || it->second.revision != revision) {
    Known k;
    k.revision = revision;
    if (engine::GameObject* probe = scene_.Instantiate(templateName, {}, 0.0f)) {
      k.built = true;
      k.scale = probe->transform().localScale();
      scene_.Destroy(probe);
    }
    // Failed builds are stored too, so a broken template is tried once per revision.
    it = known_.insert_or_assign(templateName, k).first;
  }
  return it->second.built ? &it->second.scale : nullptr;
}

}  // namespace game
