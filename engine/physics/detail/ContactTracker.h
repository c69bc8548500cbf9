#pragma once
// Internal to engine/physics. Box2D forbids changing the world inside its callbacks, so the
// listener only records begin/end events here; after the step the tracker turns them into
// per-collider-pair Enter/Stay/Exit hooks and delivers them with the world unlocked.
#include <cstdint>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/physics/Collision2D.h"
#include "engine/physics/detail/Box2DBridge.h"

namespace engine {

class Collider2D;
class Component;

class ContactTracker : public b2ContactListener, public b2ContactFilter {
 public:
  // Box2D callbacks: record only.
  void BeginContact(b2Contact* contact) override;
  void EndContact(b2Contact* contact) override;
  bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;

  /// Delivers the hooks: after a step (`afterStep`, with Stay for pairs still touching) or for
  /// contacts ended outside a step.
  void Dispatch(b2World& world, bool afterStep);
  /// Forgets a collider that is going away (its memory is about to be freed).
  void Forget(const Collider2D& c);

  void SetIgnored(uint32_t a, uint32_t b, bool ignore);
  bool IsIgnored(uint32_t a, uint32_t b) const;
  bool hasPending() const { return !queue_.empty(); }

 private:
  enum class Kind : uint8_t { Enter, Stay, Exit };
  struct Pending {
    Collider2D* a;
    Collider2D* b;
    bool begin;
    Vector2 relativeVelocity;  // b's minus a's
  };
  struct Pair {
    Collider2D* a;  // lower id
    Collider2D* b;
    uint64_t key;
    int touching;
    bool trigger;
    Vector2 relativeVelocity;
    std::vector<ContactPoint2D> points;  // normals from a toward b
    uint64_t enteredPass;
  };
  struct Delivery {
    Kind kind;
    bool trigger;
    uint64_t key;
    Collider2D* a;
    Collider2D* b;
    Vector2 relativeVelocity;
    size_t firstPoint;
    size_t pointCount;
  };

  static uint64_t Key(uint32_t a, uint32_t b) {
    return a < b ? (uint64_t(a) << 32) | b : (uint64_t(b) << 32) | a;
  }
  void Note(b2Contact* contact, bool begin);
  void ApplyRecords();
  void FillEnterPoints();
  void GatherPoints(b2World& world);
  void AddStays();
  void DeliverAll();
  void DeliverSide(const Delivery& d, bool sideA);
  void RemovePair(size_t index);

  std::vector<Pending> queue_;
  std::vector<Pending> processing_;
  std::vector<Pair> pairs_;
  std::unordered_map<uint64_t, size_t> pairIndex_;
  std::vector<Delivery> deliveries_;
  std::vector<ContactPoint2D> pointPool_;
  uint64_t pass_ = 0;
  std::unordered_set<uint64_t> ignored_;
  std::vector<Component*> recipients_;
  Collision2D collision_;
  bool delivering_ = false;
};

}  // namespace engine
