#pragma once
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

class JsonReader;

/// A set of physics layers as 32 bits (bit i = layer i). Layer names come from the physics
/// settings (content/physics.json).
struct LayerMask {
  uint32_t value = 0;

  constexpr LayerMask() = default;
  constexpr explicit LayerMask(uint32_t bits) : value(bits) {}

  static constexpr LayerMask Everything() { return LayerMask(0xFFFFFFFFu); }
  static constexpr LayerMask Nothing() { return LayerMask(0u); }
  /// The mask of one layer (0..31); empty for layers out of range.
  static constexpr LayerMask Of(int layer) {
    return (layer >= 0 && layer < 32) ? LayerMask(1u << layer) : LayerMask();
  }

  /// Index of the named layer, or -1 (and nothing else) when no layer has that name.
  static int NameToLayer(std::string_view name);
  /// Name of the layer, or "" for unnamed and out-of-range layers.
  static const std::string& LayerToName(int layer);
  /// The mask of the named layers; unknown names are logged and skipped.
  static LayerMask GetMask(std::initializer_list<std::string_view> names);
  template <class... Names>
  static LayerMask GetMask(const Names&... names) {
    return GetMask({std::string_view(names)...});
  }
  /// Reads a mask from content: an array of layer names, or a raw integer. An unknown layer
  /// name is a ContentError naming the file and field.
  static LayerMask FromJson(const JsonReader& reader, const std::string& field);

  constexpr bool Contains(int layer) const { return layer >= 0 && layer < 32 && (value >> layer) & 1u; }
  constexpr LayerMask operator|(LayerMask o) const { return LayerMask(value | o.value); }
  constexpr LayerMask operator&(LayerMask o) const { return LayerMask(value & o.value); }
  constexpr LayerMask operator~() const { return LayerMask(~value); }
  constexpr bool operator==(const LayerMask&) const = default;
};

}  // namespace engine
