#include "game/screens/ButtonCoinAndGemUI.h"

#include <cmath>

#include "engine/ui/Label.h"
#include "game/common/NumberExtension.h"
#include "game/data/UserData.h"

namespace game {

void ButtonCoinAndGemUI::Start() {
  coinSub_ = UserData::OnCoinChange.Subscribe([this] { SetCoin(); });
  gemSub_ = UserData::OnGemChange.Subscribe([this] { SetGem(); });
  SetCoin(true);
  SetGem(true);
}

void ButtonCoinAndGemUI::SetCoin(bool isInstant) {
  targetCoin = static_cast<float>(UserData::Coin());
  if (isInstant) currentCoin = targetCoin;
}

void ButtonCoinAndGemUI::SetGem(bool isInstant) {
  targetGem = static_cast<float>(UserData::Gem());
  if (isInstant) currentGem = targetGem;
}

float ButtonCoinAndGemUI::Approach(float current, float target, float snap) {
  return std::fabs(current - target) >= snap ? engine::Mathf::LerpUnclamped(current, target, 0.2f) : target;
}

void ButtonCoinAndGemUI::Update() {
  if (lblCoin && lblCoin->gameObject().activeInHierarchy()) {
    currentCoin = Approach(currentCoin, targetCoin, 10.0f);
    lblCoin->text = std::to_string(static_cast<long long>(std::lround(currentCoin))) + " :coin";
  }
  if (lblGem && lblGem->gameObject().activeInHierarchy()) {
    currentGem = Approach(currentGem, targetGem, 5.0f);
    lblGem->text = std::to_string(static_cast<long long>(std::lround(currentGem))) + " :gem";
  }
}

}  // namespace game
