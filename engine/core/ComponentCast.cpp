#include "engine/core/ComponentCast.h"

#include <mutex>
#include <unordered_map>

namespace engine {

uint32_t ComponentCast::SlotOf(const std::type_info& completeType) {
  // Keyed by the type_info's address, never by its name: two classes of the same name in
  // different files (local helper classes) must not share a slot. A class that happens to have
  // two type_info objects just gets two slots.
  static std::mutex mutex;
  static std::unordered_map<const std::type_info*, uint32_t> slots;
  std::lock_guard<std::mutex> lock(mutex);
  auto [it, added] = slots.try_emplace(&completeType, static_cast<uint32_t>(slots.size() + 1));
  return it->second;
}

}  // namespace engine
