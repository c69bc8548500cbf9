#include "game/templates/WeaponLooks.h"

#include <vector>

#include "engine/core/Log.h"
#include "engine/render/ShapeLibrary.h"

namespace game {

using engine::Json;

namespace {

engine::Color Accent(WeaponColorMain c) {
  switch (c) {
    case WeaponColorMain::Green:
      return engine::Color::FromHex(0x4CD964);
    case WeaponColorMain::Orange:
      return engine::Color::FromHex(0xFF9F1C);
    default:
      return engine::Color::FromHex(0x3FA9F5);
  }
}

std::string Hex(engine::Color c) {
  char buf[8];
  std::snprintf(buf, sizeof buf, "#%02X%02X%02X", static_cast<int>(c.r * 255), static_cast<int>(c.g * 255),
                static_cast<int>(c.b * 255));
  return buf;
}

// A box part from (x0, y0) to (x1, y1) in the -0.5..0.5 picture box.
Json Box(float x0, float y0, float x1, float y1, const std::string& tint) {
  return Json{{"points", Json::array({Json::array({x0, y0}), Json::array({x1, y0}), Json::array({x1, y1}),
                                      Json::array({x0, y1})})},
              {"tint", tint},
              {"outline", true}};
}

Json Poly(std::initializer_list<std::pair<float, float>> pts, const std::string& tint) {
  Json points = Json::array();
  for (auto [x, y] : pts) points.push_back(Json::array({x, y}));
  return Json{{"points", points}, {"tint", tint}, {"outline", true}};
}

}  // namespace

GunLook GunLookFor(const std::string& kind, const WeaponIdentifier& identifier) {
  GunLook l;
  l.accent = Accent(identifier.colorMain);
  using T = BaseGun::WeaponShotType;
  if (kind == "RifleGun") {
    l.length = 14;
    l.width = 3;
    l.shotClip = "shot_rifle";
  } else if (kind == "TwoMuzzleGun") {
    l.length = 13;
    l.width = 4;
    l.shotClip = "shot_rifle";
  } else if (kind == "SingleShotGun") {
    l.length = 8;
    l.width = 3;
    l.mass = 1.0f;
    l.holdOffset = 6;
    l.shotClip = "shot_pistol";
    l.shotType = T::TriggerAttack;
  } else if (kind == "MultiShootGun") {
    l.length = 11;
    l.width = 4;
    l.shotClip = "shot_shotgun";
    l.bulletSpeed = 260;
    l.attackRange = 60;
    l.shotType = T::TriggerAttack;
  } else if (kind == "BurstGun") {
    l.length = 13;
    l.width = 3;
    l.shotClip = "shot_rifle";
    l.shotType = T::TriggerAttack;
  } else if (kind == "SingleShotGunReload") {
    l.length = 17;
    l.width = 2.6f;
    l.bulletSpeed = 480;
    l.attackRange = 140;
    l.shotClip = "shot_sniper";
    l.shotType = T::OneTimeAttack;
    l.shake = 0.6f;
  } else if (kind == "Rocket") {
    l.length = 16;
    l.width = 4;
    l.mass = 1.5f;
    l.bulletSpeed = 120;
    l.attackRange = 120;
    l.shotClip = "rocket_whoosh";
    l.shotType = T::OneTimeAttack;
    l.shake = 0.8f;
  } else if (kind == "Shotgun") {
    l.length = 14;
    l.width = 3.4f;
    l.attackRange = 50;
    l.shotClip = "shot_shotgun";
    l.shotType = T::OneTimeAttack;
    l.shake = 0.7f;
  } else if (kind == "FlameGun") {
    l.length = 14;
    l.width = 4;
    l.attackRange = 45;
    l.shotClip = "flame_hiss";
    l.shotType = T::PressAttack;
  }
  return l;
}

void RegisterGunPicture(const std::string& kind, const WeaponIdentifier& identifier) {
  if (identifier.weaponTexture.empty() || engine::ShapeLibrary::Find(identifier.weaponTexture)) return;
  const std::string metal = "#3A3F4B", dark = "#23262E", accent = Hex(Accent(identifier.colorMain)),
                    wood = "#8A5A33";
  Json parts = Json::array();
  if (kind == "RifleGun" || kind == "BurstGun") {
    parts.push_back(Box(-0.5f, -0.05f, -0.22f, 0.2f, kind == "BurstGun" ? dark : wood));  // stock
    parts.push_back(Box(-0.25f, -0.12f, 0.2f, 0.3f, metal));                              // body
    parts.push_back(Box(0.2f, 0.08f, 0.5f, 0.2f, dark));                                  // barrel
    parts.push_back(Box(-0.05f, -0.5f, 0.08f, -0.1f, dark));                              // magazine
    parts.push_back(Box(-0.2f, 0.18f, 0.12f, 0.3f, accent));                              // stripe
    if (kind == "BurstGun")
      for (int i = 0; i < 3; ++i)
        parts.push_back(Box(0.0f + i * 0.06f, -0.08f, 0.03f + i * 0.06f, 0.1f, accent));
  } else if (kind == "TwoMuzzleGun") {
    parts.push_back(Box(-0.5f, -0.15f, 0.1f, 0.3f, metal));
    parts.push_back(Box(0.1f, 0.15f, 0.5f, 0.3f, dark));
    parts.push_back(Box(0.1f, -0.1f, 0.5f, 0.05f, dark));
    parts.push_back(Box(-0.35f, -0.5f, -0.15f, -0.1f, dark));
    parts.push_back(Box(-0.45f, 0.22f, 0.05f, 0.3f, accent));
  } else if (kind == "SingleShotGun") {
    parts.push_back(Box(-0.5f, 0.0f, 0.5f, 0.4f, metal));
    parts.push_back(Poly({{-0.45f, 0.0f}, {-0.1f, 0.0f}, {-0.2f, -0.5f}, {-0.5f, -0.5f}}, dark));
    parts.push_back(Box(-0.1f, 0.3f, 0.45f, 0.4f, accent));
  } else if (kind == "MultiShootGun") {
    parts.push_back(Box(-0.5f, -0.1f, 0.1f, 0.25f, metal));
    parts.push_back(Poly({{0.1f, 0.0f}, {0.5f, -0.3f}, {0.5f, 0.5f}, {0.1f, 0.2f}}, accent));
    parts.push_back(Box(-0.35f, -0.5f, -0.15f, -0.1f, dark));
  } else if (kind == "SingleShotGunReload") {
    parts.push_back(Box(-0.5f, -0.15f, -0.2f, 0.15f, wood));
    parts.push_back(Box(-0.2f, -0.1f, 0.1f, 0.15f, metal));
    parts.push_back(Box(0.1f, 0.0f, 0.5f, 0.08f, dark));
    parts.push_back(Box(-0.15f, 0.2f, 0.1f, 0.38f, accent));  // scope
    parts.push_back(Box(-0.1f, -0.5f, 0.0f, -0.1f, dark));
  } else if (kind == "Rocket") {
    parts.push_back(Box(-0.5f, -0.2f, 0.4f, 0.25f, metal));
    parts.push_back(Box(0.4f, -0.28f, 0.5f, 0.33f, dark));
    parts.push_back(Box(-0.1f, -0.5f, 0.05f, -0.2f, dark));
    parts.push_back(Box(-0.4f, 0.25f, 0.1f, 0.4f, accent));
  } else if (kind == "Shotgun") {
    parts.push_back(Box(-0.5f, -0.1f, -0.15f, 0.2f, wood));
    parts.push_back(Box(-0.15f, -0.05f, 0.5f, 0.22f, dark));
    parts.push_back(Box(0.05f, -0.2f, 0.35f, -0.05f, wood));  // pump
    parts.push_back(Box(-0.15f, 0.2f, 0.2f, 0.3f, accent));
  } else {  // FlameGun
    parts.push_back(Poly({{-0.5f, -0.3f}, {-0.1f, -0.3f}, {-0.1f, 0.3f}, {-0.5f, 0.3f}}, accent));  // tank
    parts.push_back(Box(-0.1f, -0.1f, 0.3f, 0.15f, metal));
    parts.push_back(Poly({{0.3f, -0.05f}, {0.5f, -0.15f}, {0.5f, 0.25f}, {0.3f, 0.1f}}, dark));
    parts.push_back(Box(0.0f, -0.5f, 0.12f, -0.1f, dark));
  }
  std::string error;
  if (!engine::ShapeLibrary::LoadJson(Json{{identifier.weaponTexture, Json{{"parts", parts}}}}, error))
    engine::Log::Warn("Weapon picture " + identifier.weaponTexture + ": " + error);
}

}  // namespace game
