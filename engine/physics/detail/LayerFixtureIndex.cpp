#include "engine/physics/detail/LayerFixtureIndex.h"

#include <array>
#include <atomic>
#include <cstdint>

#include "engine/physics/detail/Box2DBridge.h"

namespace engine::b2bridge {

namespace {
// Counts fixture changes in every world; an index made at another count is out of date.
std::atomic<uint64_t> changes{1};

struct Index {
  const b2World* world = nullptr;
  uint64_t madeAt = 0;
  int32 proxies = -1;
  std::array<std::vector<b2Fixture*>, 32> byLayer;
  // The masks asked about since the lists were made, each with its fixtures (none kept when
  // it has more than kMost).
  struct Merged {
    uint32_t mask;
    size_t count;
    std::vector<b2Fixture*> fixtures;
  };
  std::vector<Merged> merged;

  void Make(b2World& w, uint64_t at) {
    world = &w;
    madeAt = at;
    proxies = w.GetProxyCount();
    for (auto& list : byLayer) list.clear();
    merged.clear();
    for (b2Body* b = w.GetBodyList(); b; b = b->GetNext())
      for (b2Fixture* f = b->GetFixtureList(); f; f = f->GetNext()) {
        const int layer = LayerOf(f);
        if (layer >= 0 && layer < 32) byLayer[static_cast<size_t>(layer)].push_back(f);
      }
  }

  Merged& Merge(uint32_t mask) {
    Merged m{mask, 0, {}};
    for (size_t layer = 0; layer < 32; ++layer)
      if ((mask >> layer) & 1u) m.count += byLayer[layer].size();
    if (m.count <= LayerFixtureIndex::kMost)
      for (size_t layer = 0; layer < 32; ++layer)
        if ((mask >> layer) & 1u) m.fixtures.insert(m.fixtures.end(), byLayer[layer].begin(), byLayer[layer].end());
    merged.push_back(std::move(m));
    return merged.back();
  }
};
}  // namespace

void LayerFixtureIndex::FixturesChanged() { changes.fetch_add(1, std::memory_order_relaxed); }

const std::vector<b2Fixture*>* LayerFixtureIndex::On(b2World& world, LayerMask mask) {
  // One per thread: a world is only ever asked about on the thread that steps it.
  thread_local Index index;
  const uint64_t now = changes.load(std::memory_order_relaxed);
  // The proxy count also tells a new world made where a destroyed one was from the old one.
  if (index.world != &world || index.madeAt != now || index.proxies != world.GetProxyCount())
    index.Make(world, now);
  for (const Index::Merged& m : index.merged)
    if (m.mask == mask.value) return m.count <= kMost ? &m.fixtures : nullptr;
  const Index::Merged& m = index.Merge(mask.value);
  return m.count <= kMost ? &m.fixtures : nullptr;
}

}  // namespace engine::b2bridge
