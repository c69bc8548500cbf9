/*
 * Translates between layer names and bit masks, looking names up in the current physics settings.
 * An unknown name is skipped with a warning in GetMask, but is a failure in FromJson, which reads
 * content.
 */
#include "engine/physics/LayerMask.h"

#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/physics/PhysicsSettings.h"

namespace engine {

int LayerMask::NameToLayer(std::string_view name) { return PhysicsSettings::Current().NameToLayer(name); }

const std::string& LayerMask::LayerToName(int layer) { return PhysicsSettings::Current().LayerName(layer); }

LayerMask LayerMask::GetMask(std::initializer_list<std::string_view> names) {
  LayerMask mask;
  for (std::string_view n : names) {
    int layer = NameToLayer(n);
    if (layer < 0) {
      Log::Warn("LayerMask: unknown layer \"" + std::string(n) + "\"");
      continue;
    }
    // Layers 0 and 3 give 1 | 8 = 9; a repeated name changes nothing.
    mask.value |= 1u << layer;
  }
  return mask;
}

LayerMask LayerMask::FromJson(const JsonReader& reader, const std::string& field) {
  if (!reader.Has(field)) reader.Fail(field, "missing");
  const Json& v = reader.json().at(field);
  // Only the low 32 bits are kept, so -1 in content means every layer.
  if (v.is_number_integer()) return LayerMask(static_cast<uint32_t>(v.get<int64_t>()));
  if (!v.is_array()) reader.Fail(field, "expected an array of layer names or an integer mask");
  LayerMask mask;
  for (const Json& n : v) {
    if (!n.is_string()) reader.Fail(field, "expected layer names");
    int layer = NameToLayer(n.get<std::string>());
    if (layer < 0) reader.Fail(field, "unknown layer \"" + n.get<std::string>() + "\"");
    mask.value |= 1u << layer;
  }
  return mask;
}

}  // namespace engine
