#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Scene.h"

namespace engine {

class VirtualCamera;

/// Steps the scene's enabled virtual cameras after every component's LateUpdate, so that
/// whatever moves targets late in the frame (followers, trackers) is framed in the same frame.
class CameraRigSystem : public SceneSystem {
 public:
  explicit CameraRigSystem(Scene&) {}
  void Add(VirtualCamera* camera);
  void Remove(const VirtualCamera* camera);
  void LateUpdate() override;

 private:
  std::vector<Ref<VirtualCamera>> cameras_;
};

}  // namespace engine
