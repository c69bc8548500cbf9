#pragma once
#include <array>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Math.h"

namespace engine {
class GameObject;
class Label;
class UISprite;
}  // namespace engine

namespace game {

/// A picture of the player's fighter on a screen: the body parts in the skin's sprites and
/// colours, posed as the fighter stands, wearing the outfit the profile has on (redrawn whenever
/// a piece is put on). Built from the same shapes the fighter is drawn with in a match.
class FighterPreviewUI : public engine::Component {
 public:
  /// The skin shown (the player wears skin 1).
  int skinID = 1;

  /// A body part: its picture and the skin entry it takes ("Body", "Legs", ...).
  struct Part {
    engine::Ref<engine::UISprite> sprite;
    std::string category;
  };
  std::vector<Part> parts;
  /// The outfit pictures of each slot (Hat, Coat, Gloves, Shoes); a glove per hand, a shoe per foot.
  std::array<std::vector<engine::Ref<engine::UISprite>>, 4> outfit;
  engine::Ref<engine::Label> lblSkinName;

  /// Puts the skin and the worn outfit on the picture.
  void Refresh();

  /// Starts redrawing whenever an outfit piece is put on (the picture may sit on a hidden
  /// screen, where nothing starts).
  void Listen();
  void OnEnable() override { Refresh(); }
  bool wantsUpdates() const override { return false; }

  /// The picture under `parent` centred at `center`, `unit` reference units per world unit of
  /// the fighter, its pictures from depth `depth` up.
  static FighterPreviewUI* Build(engine::GameObject* parent, engine::Vector2 center, float unit, int depth);
  /// A shop card (the size of an outfit item) holding the picture and the skin's name.
  static FighterPreviewUI* BuildCard(engine::GameObject* parent);

 private:
  engine::Subscription equipSub_;
};

}  // namespace game
