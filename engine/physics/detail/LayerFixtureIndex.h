#pragma once
// Internal to engine/physics.
#include <cstddef>
#include <vector>

#include "engine/physics/LayerMask.h"

class b2World;
class b2Fixture;

namespace engine::b2bridge {

/// The fixtures of a world listed by layer, for queries that ask about a few layers (the
/// ground and walls) in a world whose fixtures are mostly on others (the fighters' limbs):
/// looking at the few fixtures of the asked layers costs a fraction of a walk through the broad
/// phase's tree past all the rest.
///
/// The lists are made again when a fixture was made, destroyed or moved to another layer since
/// (the colliders report each such change), or when another world is asked about. They hold
/// fixtures, not boxes: a query reads each fixture's current box, and must pass over fixtures
/// whose body is switched off (those are out of the tree too).
class LayerFixtureIndex {
 public:
  /// To be called whenever a fixture is made, destroyed or changes layer, in any world.
  static void FixturesChanged();
  /// Most fixtures a mask's list may hold: with more, walking the tree does better.
  static constexpr size_t kMost = 48;
  /// The fixtures on `mask`'s layers in `world`, in no particular order; null when there are
  /// more than kMost. Valid until the next call.
  static const std::vector<b2Fixture*>* On(b2World& world, LayerMask mask);
};

}  // namespace engine::b2bridge
