#pragma once
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace game {

/// How a skin colours and marks the body: one colour per body part, a marking drawn on the
/// abdomen and the picture of the web's anchor. Read from a skin file's optional "look".
struct SpiderSkinLook {
  /// Abdomen, head and hands.
  engine::Color body = engine::Color::FromHex(0x3B3F58);
  engine::Color belly = engine::Color::FromHex(0x6C7394);
  /// Leg segments and the drawn weapon arm.
  engine::Color legs = engine::Color::FromHex(0x3B3F58);
  engine::Color eyes = engine::Color::FromHex(0xF4F4EE);
  engine::Color pupils = engine::Color(0.08f, 0.08f, 0.12f);
  /// One of MarkingNames(); "none" draws nothing.
  std::string marking = "none";
  engine::Color markingColor = engine::Color::white();
  /// Shape of the web's anchor decal and its colour.
  std::string decal = "star";
  engine::Color decalColor = engine::Color::white();

  /// Name of the shape a marking is drawn with ("Skin/Marking/stripes"); empty for "none".
  static std::string MarkingShape(const std::string& marking) {
    return marking.empty() || marking == "none" ? "" : "Skin/Marking/" + marking;
  }
  /// The markings a skin can carry on its abdomen.
  static const std::vector<std::string>& MarkingNames() {
    static const std::vector<std::string> kNames = {"none",     "stripes", "spots", "hourglass",
                                                    "chevrons", "crystal", "flame", "bolt"};
    return kNames;
  }
};

/// One fighter look. The catalogue keeps them by position: the player wears skin 1, enemies
/// skins 2 to 4.
struct SpiderSkinData {
  /// Label of the body-part sprites in the fighter's sprite library.
  std::string skinName;
  /// Colour of the drawn web arm.
  engine::Color tayPhaiMaterial = engine::Color::white();
  /// Object template of the web's anchor decal.
  std::string capcap;
  /// Main colour of the fighter (its blood and its blades' glow).
  engine::Color spiderMainColor = engine::Color::white();
  /// The sprites every body part shows in this skin.
  SpiderSkinLook look;
};

}  // namespace game
