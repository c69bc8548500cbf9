/*
 * Keeps a scene's virtual cameras in the order they were added and steps those still active once
 * per LateUpdate.
 */
#include "engine/render/CameraRigSystem.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/render/CameraRig.h"

namespace engine {

void CameraRigSystem::Add(VirtualCamera* camera) {
  Remove(camera);
  cameras_.push_back(camera);
}

void CameraRigSystem::Remove(const VirtualCamera* camera) {
  // References that have gone null are swept out here too.
  std::erase_if(cameras_, [camera](const Ref<VirtualCamera>& c) { return !c || c.get() == camera; });
}

void CameraRigSystem::LateUpdate() {
  auto cameras = cameras_;  // a camera may switch itself off while stepping
  for (auto& c : cameras)
    if (c && c->isActiveAndEnabled()) c->Step(Time::deltaTime());
}

}  // namespace engine
