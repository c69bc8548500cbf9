/*
 * Turns the match tuning JSON into a MatchValues. Load finds and parses the file, and Read works
 * on JSON already in memory. The camera section is read field by field over the struct's defaults,
 * while the controller section is read once as a trial and then kept as raw JSON. A section that
 * is absent leaves its defaults in place.
 */
#include "game/scenes/MatchValues.h"

#include "engine/physics/LayerMask.h"
#include "game/data/CatalogueLoader.h"

namespace game {
namespace {

void ReadCamera(const engine::JsonReader& r, MatchValues::Camera& c) {
  c.radiusChooseWeapon = r.FloatIn("radiusChooseWeapon", c.radiusChooseWeapon, 1.0f, 1000.0f);
  c.radiusPlaying = r.FloatIn("radiusPlaying", c.radiusPlaying, 1.0f, 1000.0f);
  c.minFOV = r.FloatIn("minFOV", c.minFOV, 1.0f, 179.0f);
  c.maxFOV = r.FloatIn("maxFOV", c.maxFOV, 1.0f, 179.0f);
  // The two ranges alone would let an inverted pair through: 70 and 60 both lie within 1 to 179.
  // The check also covers a file that sets only one of them, so a minFOV of 90 fails against the
  // default maxFOV of 80.
  if (c.maxFOV < c.minFOV) r.Fail("maxFOV", "must be at least minFOV");
  c.framingSize = r.FloatIn("framingSize", c.framingSize, 0.05f, 1.0f);
  c.minimumFOV = r.FloatIn("minimumFOV", c.minimumFOV, 1.0f, 179.0f);
  c.damping = r.FloatIn("damping", c.damping, 0.0f, 10.0f);
  c.screenY = r.FloatIn("screenY", c.screenY, 0.0f, 1.0f);
  c.shakeAmplitude = r.FloatIn("shakeAmplitude", c.shakeAmplitude, 0.0f, 100.0f);
  c.shakeFrequency = r.FloatIn("shakeFrequency", c.shakeFrequency, 0.0f, 100.0f);
  c.shakeDuration = r.FloatIn("shakeDuration", c.shakeDuration, 0.0f, 10.0f);
  c.crowdRange = r.FloatIn("crowdRange", c.crowdRange, 0.0f, 1000.0f);
  c.focusMargin = r.FloatIn("focusMargin", c.focusMargin, 0.0f, 1000.0f);
  c.weightRate = r.FloatIn("weightRate", c.weightRate, 0.01f, 100.0f);
  c.radiusEnemy = r.FloatIn("radiusEnemy", c.radiusEnemy, 1.0f, 1000.0f);
}

// The same reads GameController::Configure makes, so that a wrong value stops start-up.
void CheckController(const engine::JsonReader& r) {
  // The results of these reads are dropped; they are made only so that a bad value throws here.
  r.String("spiderPrefab", "");
  if (r.Has("worldLayers")) engine::LayerMask::FromJson(r, "worldLayers");
  if (r.Has("curveIncreasePoint")) CatalogueLoader::ReadCurve(r.Object("curveIncreasePoint"));
}

}  // namespace

MatchValues MatchValues::Read(const engine::Json& json, const std::string& file) {
  engine::JsonReader top(json, file);
  // Comes before the Has calls, which look for named sections and so need an object.
  if (!json.is_object()) top.Fail("", "expected an object");
  MatchValues values;
  if (top.Has("camera")) ReadCamera(top.Object("camera"), values.camera);
  if (top.Has("gameController")) {
    CheckController(top.Object("gameController"));
    // Copied only after the trial read has passed, so a returned MatchValues never carries a
    // section that failed it.
    values.gameController = json["gameController"];
  }
  return values;
}

MatchValues MatchValues::Load() {
  const std::string file = engine::Content::Path("match.json");
  return Read(engine::Content::LoadJson(file), file);
}

}  // namespace game
