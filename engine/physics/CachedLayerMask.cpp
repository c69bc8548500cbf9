/*
 * Turns layer names into a mask and reuses it while each remembered layer index still maps back to
 * its name.
 */
#include "engine/physics/CachedLayerMask.h"

#include "engine/core/Log.h"

namespace engine {

CachedLayerMask::CachedLayerMask(std::initializer_list<std::string_view> names)
    : names_(names.begin(), names.end()), layers_(names.size(), -1) {}

LayerMask CachedLayerMask::Get() {
  if (!valid_ || !StillValid()) Resolve();
  return mask_;
}

bool CachedLayerMask::StillValid() const {
  for (size_t i = 0; i < names_.size(); ++i)
    if (LayerMask::LayerToName(layers_[i]) != names_[i]) return false;
  return true;
}

void CachedLayerMask::Resolve() {
  mask_ = LayerMask::Nothing();
  valid_ = true;
  for (size_t i = 0; i < names_.size(); ++i) {
    layers_[i] = LayerMask::NameToLayer(names_[i]);
    // A missing name adds nothing to the mask, and valid_ stays false so that the next Get
    // resolves again.
    if (layers_[i] < 0) {
      Log::Warn("LayerMask: unknown layer \"" + names_[i] + "\"");
      valid_ = false;
      continue;
    }
    mask_ = mask_ | LayerMask::Of(layers_[i]);
  }
}

}  // namespace engine
