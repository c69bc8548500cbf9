#pragma once
#include <cstddef>
#include <cstdint>
#include <limits>
#include <typeinfo>

namespace engine {

class Component;

/// Casts a component to a class or interface it may be, with dynamic_cast's answer, but looks
/// the answer up after the first time: every component of one complete class casts to a given
/// type the same way (the same offset, or not at all), so each component carries a small
/// number for its class and each target type keeps a table of offsets by that number. The
/// component lookups (GetComponent, GetComponentsInChildren, FindObjectOfType, ...) all go
/// through it; a lookup over a fighter's hierarchy runs every frame in many places.
class ComponentCast {
 public:
  /// The number of a component's complete class (1, 2, ... by first use), given to a component
  /// when it is attached to its object; 0 means "not numbered" and casts the slow way.
  static uint32_t SlotOf(const std::type_info& completeType);
  /// `c` as a T, or null when it is none (defined beside Component, which it reads).
  template <class T>
  static T* To(Component* c);

 private:
  // Table entries besides a real offset: not asked yet, and "is no T".
  static constexpr std::ptrdiff_t kUnknown = std::numeric_limits<std::ptrdiff_t>::min();
  static constexpr std::ptrdiff_t kNone = kUnknown + 1;
};

}  // namespace engine
