/*
 * Keeps the process's one set of platform services and feeds real time to the ads, the only part
 * advanced here. Pump turns the clock into a step for Update.
 */
#include "engine/services/Services.h"

#include <filesystem>

#include "engine/core/Time.h"

namespace engine {
namespace {
std::unique_ptr<Services>& Instance() {
  static std::unique_ptr<Services> services = std::make_unique<Services>();
  return services;
}
}  // namespace

Services& Services::Get() { return *Instance(); }

void Services::Reset() { Instance() = std::make_unique<Services>(); }

void Services::Configure(const std::string& dataDir) {
  dataDir_ = dataDir;
  if (dataDir.empty()) {
    analytics_.SetFile("");
    remoteConfig_.Clear();
    return;
  }
  std::filesystem::path dir(dataDir);
  analytics_.SetFile((dir / kAnalyticsFile).string());
  remoteConfig_.LoadFile((dir / kRemoteConfigFile).string());
}

void Services::Update(float realSeconds) { ads_.Update(realSeconds); }

void Services::Pump() {
  // The first pump only records the time, as lastPump_ starts at -1: pumps at 2.0 and 2.5 pass on
  // 0, then 0.5.
  double now = Time::unscaledTime();
  // A clock that went back (a reset between runs) restarts the count.
  double delta = (lastPump_ < 0 || now < lastPump_) ? 0.0 : now - lastPump_;
  lastPump_ = now;
  Update(static_cast<float>(delta));
}

}  // namespace engine
