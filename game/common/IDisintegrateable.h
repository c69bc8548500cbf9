#pragma once

namespace game {

/// Something that can dissolve and be removed (fighters, weapons, obstacles).
class IDisintegrateable {
 public:
  virtual ~IDisintegrateable() = default;
  virtual void Disintegrate(bool isStatic) = 0;
};

}  // namespace game
