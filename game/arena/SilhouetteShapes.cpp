/*
 * Turns a layer definition into background pieces: a single filled profile for most kinds, or many
 * small polygons for trees and clouds. Build seeds one Lcg and hands it to the generator chosen by
 * the layer's kind. The draws come in a fixed order, so adding or moving one changes what is
 * generated after it. Peaks, Trees, Towers, Spikes and Clouds advance by multiples of spacing,
 * which must be above zero for their loops to end.
 */
#include "game/arena/SilhouetteShapes.h"

#include <cstdint>

namespace game::SilhouetteShapes {

using engine::Vector2;
using Polygon = std::vector<Vector2>;
using Pieces = std::vector<SilhouettePiece>;

namespace {

// A tiny local generator so that backgrounds look the same whatever the game's seed is.
struct Lcg {
  uint32_t s;
  explicit Lcg(int seed) : s(static_cast<uint32_t>(seed) * 2654435761u + 12345u) {}
  float Next() {
    s = s * 1664525u + 1013904223u;
    // Dropping the low 8 bits leaves 24, which a float holds exactly, so the result stays below 1:
    // at most 16777215 / 16777216.
    return static_cast<float>(s >> 8) / 16777216.0f;
  }
  float Range(float a, float b) { return a + (b - a) * Next(); }
};

// A band: the profile, filled down past the bottom of the view (up, when hanging).
SilhouettePiece Band(std::vector<Vector2> profile, bool hanging = false) {
  return SilhouettePiece{std::move(profile), true, hanging};
}
SilhouettePiece Shape(Polygon outline) { return SilhouettePiece{std::move(outline), false, false}; }

Pieces Hills(const SilhouetteLayerDefinition& l, float hw, Lcg& rnd, bool dunes) {
  float phase1 = rnd.Range(0, 6.28f), phase2 = rnd.Range(0, 6.28f);
  float f1 = 6.28f / (l.spacing * 2.2f), f2 = 6.28f / (l.spacing * 0.9f);
  std::vector<Vector2> profile;
  for (float x = -hw; x <= hw; x += 6.0f) {
    float h;
    if (dunes) {
      // Skewed ridges: a sawtooth softened into long windward slopes and short lee faces.
      float t = std::fmod(x * f1 / 6.28f + phase1 + 1000.0f, 1.0f);
      // Three quarters of each period rise and one quarter falls: t = 0.375 and t = 0.875 both
      // give 0.5. The 1000 added above keeps t from going negative for x down to -2200 spacings.
      float ridge = t < 0.75f ? t / 0.75f : (1.0f - t) / 0.25f;
      // The cubic is a smoothstep that rounds crest and trough; h stays between 0.45 and 1.
      h = 0.55f + 0.35f * ridge * ridge * (3 - 2 * ridge) + 0.1f * std::sin(x * f2 + phase2);
    } else {
      h = 0.55f + 0.3f * std::sin(x * f1 + phase1) + 0.15f * std::sin(x * f2 + phase2);
    }
    profile.push_back({x, l.baseY + h * l.height});
  }
  return {Band(profile)};
}

Pieces Peaks(const SilhouetteLayerDefinition& l, float hw, Lcg& rnd) {
  std::vector<Vector2> profile{{-hw, l.baseY + l.height * 0.2f}};
  for (float x = -hw + rnd.Range(0, l.spacing); x < hw; x += l.spacing * rnd.Range(0.6f, 1.4f)) {
    float peak = l.height * rnd.Range(0.45f, 1.0f);
    float w = l.spacing * rnd.Range(0.35f, 0.6f);
    // Four points make a peak: left foot, left shoulder, tip and right shoulder. The next peak's
    // foot forms the valley.
    profile.push_back({x - w, l.baseY + l.height * rnd.Range(0.1f, 0.3f)});
    profile.push_back({x - w * 0.3f, l.baseY + peak * rnd.Range(0.7f, 0.85f)});
    profile.push_back({x, l.baseY + peak});
    profile.push_back({x + w * 0.35f, l.baseY + peak * rnd.Range(0.75f, 0.9f)});
  }
  profile.push_back({hw, l.baseY + l.height * 0.2f});
  // Keep x increasing so the band stays a simple polygon.
  for (size_t i = 1; i < profile.size(); ++i) profile[i].x = std::max(profile[i].x, profile[i - 1].x + 0.5f);
  // The pass above runs left to right, so corrections carry forward: x values 10, 7, 10.2 become
  // 10, 10.5, 11.
  return {Band(profile)};
}

Pieces Trees(const SilhouetteLayerDefinition& l, float hw, Lcg& rnd) {
  Pieces out;
  std::vector<Vector2> ground;
  for (float x = -hw; x <= hw; x += 10.0f)
    ground.push_back({x, l.baseY + 4.0f * std::sin(x * 0.02f + l.seed)});
  out.push_back(Band(ground));
  for (float x = -hw; x < hw; x += l.spacing * rnd.Range(0.5f, 1.3f)) {
    float h = l.height * rnd.Range(0.55f, 1.0f), w = h * rnd.Range(0.32f, 0.42f);
    float foot = l.baseY - 2.0f;
    out.push_back(Shape({{x - w * 0.08f, foot},
                         {x + w * 0.08f, foot},
                         {x + w * 0.08f, foot + h * 0.2f},
                         {x - w * 0.08f, foot + h * 0.2f}}));
    for (int tier = 0; tier < 3; ++tier) {
      // Tiers start at 0.15, 0.4 and 0.65 of h and are each 0.45 h tall, so they overlap and the
      // top one ends 1.1 h above the foot.
      float y0 = foot + h * (0.15f + tier * 0.25f), tw = w * (1.0f - tier * 0.25f);
      out.push_back(Shape({{x - tw * 0.5f, y0}, {x + tw * 0.5f, y0}, {x, y0 + h * 0.45f}}));
    }
  }
  return out;
}

Pieces Towers(const SilhouetteLayerDefinition& l, float hw, Lcg& rnd) {
  std::vector<Vector2> profile;
  float x = -hw;
  while (x < hw) {
    float w = l.spacing * rnd.Range(0.5f, 1.1f), h = l.height * rnd.Range(0.3f, 1.0f);
    float top = l.baseY + h;
    profile.push_back({x, top});
    if (rnd.Next() < 0.3f) {  // an antenna or a spire on some roofs
      float mid = x + w * 0.5f;
      profile.push_back({mid - 1.0f, top});
      profile.push_back({mid - 0.4f, top + h * 0.25f});
      profile.push_back({mid + 0.4f, top + h * 0.25f});
      profile.push_back({mid + 1.0f, top});
    }
    profile.push_back({x + w, top});
    // The gap gets no points of its own, so one line joins the two roofs. A gap of 0 leaves two
    // points at the same x, a segment SilhouetteBand skips when drawing.
    x += w + rnd.Range(0.0f, l.spacing * 0.15f);
  }
  profile.push_back({x, l.baseY});
  return {Band(profile)};
}

Pieces Spikes(const SilhouetteLayerDefinition& l, float hw, Lcg& rnd) {
  // Hanging from a ceiling at baseY: the profile runs right to left along the tips.
  std::vector<Vector2> profile;
  for (float x = hw; x > -hw; x -= l.spacing * rnd.Range(0.5f, 1.2f)) {
    float len = l.height * rnd.Range(0.25f, 1.0f), w = l.spacing * rnd.Range(0.2f, 0.4f);
    // With baseY 50 and height 20 the roots lie at 48 and the tips between 45 and 30.
    profile.push_back({x, l.baseY - l.height * 0.1f});
    profile.push_back({x - w, l.baseY - len});
    profile.push_back({x - w * 2.0f, l.baseY - l.height * 0.1f});
  }
  // A spike is up to 0.8 spacing wide but the step can be 0.5, so the next may start to the right
  // of the last root; such points move left to keep x from rising.
  for (size_t i = 1; i < profile.size(); ++i)
    if (profile[i].x > profile[i - 1].x) profile[i].x = profile[i - 1].x - 0.5f;
  return {Band(profile, true)};
}

Pieces Clouds(const SilhouetteLayerDefinition& l, float hw, Lcg& rnd) {
  Pieces out;
  for (float x = -hw; x < hw; x += l.spacing * rnd.Range(0.8f, 1.6f)) {
    float y = l.baseY + rnd.Range(0.0f, l.height), r = l.spacing * rnd.Range(0.12f, 0.22f);
    // The cast truncates, adding 0, 1 or 2, so a cloud has 3 to 5 puffs.
    int puffs = 3 + static_cast<int>(rnd.Range(0, 2.99f));
    for (int k = 0; k < puffs; ++k) {
      float px = x + (k - puffs * 0.5f) * r * 1.1f, pr = r * rnd.Range(0.7f, 1.2f);
      Polygon c;
      for (int a = 0; a < 18; ++a) {
        float ang = a * engine::kPi * 2.0f / 18.0f;
        // Clamping the sine flattens the underside: with a radius of 10 no point lies more than
        // 3.5 below y.
        c.push_back({px + std::cos(ang) * pr, y + std::max(std::sin(ang), -0.35f) * pr});
      }
      out.push_back(Shape(std::move(c)));
    }
  }
  return out;
}

}  // namespace

std::vector<SilhouettePiece> Build(const SilhouetteLayerDefinition& layer, float halfWidth) {
  Lcg rnd(layer.seed);
  const std::string& k = layer.kind;
  if (k == "peaks") return Peaks(layer, halfWidth, rnd);
  if (k == "trees") return Trees(layer, halfWidth, rnd);
  if (k == "towers") return Towers(layer, halfWidth, rnd);
  if (k == "spikes") return Spikes(layer, halfWidth, rnd);
  if (k == "clouds") return Clouds(layer, halfWidth, rnd);
  // Any kind not matched above, a misspelt one included, gives plain hills.
  return Hills(layer, halfWidth, rnd, k == "dunes");
}

}  // namespace game::SilhouetteShapes
