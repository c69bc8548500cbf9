#include "game/screens/FPSDisplay.h"

#include <cstdio>

#include "engine/core/Ref.h"
#include "engine/core/Time.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/Renderer.h"

namespace game {
namespace {
constexpr const char* kOverlayPass = "fps";
// The display that owns the pass: one going away must not take a newer one's pass with it.
const FPSDisplay* gPassOwner = nullptr;
}  // namespace

std::string FPSDisplay::Text(float deltaTime) {
  char text[48];
  const float fps = deltaTime > 0.0f ? 1.0f / deltaTime : 0.0f;
  std::snprintf(text, sizeof text, "%.1f ms (%.0f fps)", deltaTime * 1000.0f, fps);
  return text;
}

void FPSDisplay::OnEnable() {
  // The pass is added after the screens' own, so the text is drawn over them.
  gPassOwner = this;
  engine::Renderer::AddOverlayPass(
      kOverlayPass, [self = engine::Ref<FPSDisplay>(this)](engine::Scene&, engine::RenderDevice& d) {
        if (const FPSDisplay* display = self.get(); display && display->isActiveAndEnabled())
          display->Draw(d);
      });
}

void FPSDisplay::OnDisable() {
  if (gPassOwner != this) return;
  gPassOwner = nullptr;
  engine::Renderer::RemoveOverlayPass(kOverlayPass);
}

void FPSDisplay::Update() { deltaTime += (engine::Time::unscaledDeltaTime() - deltaTime) * 0.1f; }

void FPSDisplay::Draw(engine::RenderDevice& device) const {
  const float size = static_cast<float>(device.height()) / 50.0f;
  device.DrawText(Text(deltaTime), {0.0f, 0.0f}, size, engine::Color::red());
}

}  // namespace game
