#pragma once
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "engine/physics/LayerMask.h"

namespace engine {

/// The mask of a fixed list of layer names for code that needs it often (every projectile or
/// blood burst a template builds): the names are looked up once, and later calls only check
/// that each remembered layer still carries its name, so a renamed layer or reloaded settings
/// are seen at the next call. A name no layer has is looked up (and warned about) on every call,
/// as LayerMask::GetMask does, so a layer added under that name later is found too.
class CachedLayerMask {
 public:
  CachedLayerMask(std::initializer_list<std::string_view> names);

  LayerMask Get();

 private:
  bool StillValid() const;
  void Resolve();

  std::vector<std::string> names_;
  std::vector<int> layers_;
  LayerMask mask_;
  bool valid_ = false;
};

}  // namespace engine
