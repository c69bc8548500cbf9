/*
 * Covers the game with a loading screen and drives its bar, either from a real scene load or from
 * a timed imitation. LoadScene runs as a sequence that shows the screen and starts the load;
 * Update then copies the load's progress and hides the screen at the end. Fake does its own
 * filling and hiding and leaves `loading_` alone.
 */
#include "game/screens/LoadUIAsync.h"

#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/runtime/SceneManager.h"
#include "engine/ui/Label.h"
#include "engine/ui/UIFactory.h"
#include "engine/ui/UISprite.h"
#include "game/screens/LoadFirst.h"
#include "game/screens/ScreenKit.h"

namespace game {

void LoadUIAsync::Start() {
  SetProgress(0.0f);
  if (!autoLoadMenu) return;
  // Without its content the game cannot start: the screen keeps the reason up instead.
  if (LoadFirst* loader = LoadFirst::gInstance(); loader && !loader->error.empty()) {
    if (lblText) lblText->text = "[FF6060]The game's content did not load[-]\n" + loader->error;
    return;
  }
  Invoke("LoadMenu", delayLoadMenu, [this] { LoadMenu(); });
}

void LoadUIAsync::SetProgress(float fill) {
  if (sprProgress) sprProgress->fillAmount = engine::Mathf::Clamp01(fill);
}

float LoadUIAsync::progress() const { return sprProgress ? sprProgress->fillAmount : 0.0f; }

// The game's own start: the gameplay scene plays the tutorial on a first start.
void LoadUIAsync::LoadMenu() { StartSequence(LoadScene("Menu", {{"tutorial", true}})); }
void LoadUIAsync::LoadGameplay() { StartSequence(LoadScene("Gameplay", engine::Json::object())); }

// Takes name and options by value: the sequence reads them after its wait, when the caller's
// temporaries are gone.
engine::Sequence LoadUIAsync::LoadScene(std::string name, engine::Json options) {
  SShow();
  SetProgress(0.0f);
  if (lblText) lblText->text = "Loading";
  co_await engine::WaitRealSeconds(0.2f);
  loading_ = engine::SceneManager::Instance().LoadSceneAsync(name, options);
  // With no load to poll, Update would not hide the screen, so it is done here.
  if (!loading_) {
    engine::Log::Error("loading: no scene named \"" + name + "\"");
    HHide();
  }
}

void LoadUIAsync::Update() {
  if (!loading_) return;
  SetProgress(loading_->isDone ? 1.0f : loading_->progress);
  if (loading_->isDone) {
    // Dropped so that the next frame does not finish the same load again.
    loading_.reset();
    HHide();
  }
}

void LoadUIAsync::FakeShow(float time) {
  // Two running imitations would both write the bar, so the older one is stopped.
  if (fake_) StopSequence(fake_);
  fake_ = StartSequence(Fake(time));
}

engine::Sequence LoadUIAsync::Fake(float time) {
  SShow();
  SetProgress(0.0f);
  if (lblText) lblText->text = "Loading";
  co_await engine::WaitRealSeconds(0.2f);
  float fill = 0.0f;
  while (fill < 1.0f) {
    co_await engine::WaitRealSeconds(0.02f);
    // For a `time` of 2 each step adds 0.005 to 0.02, so 50 to 200 waits of 0.02 s fill the bar,
    // about 1 to 4 s. A `time` of 0 or less gives steps of 0.5 to 2 and ends after one or two.
    fill += 0.02f / (time > 0 ? time : 0.02f) * engine::Random::Range(0.5f, 2.0f);
    SetProgress(fill);
  }
  SetProgress(1.0f);
  // Forgets the handle, so a later FakeShow does not try to stop a sequence that has ended.
  fake_ = {};
  HHide();
}

LoadUIAsync* LoadUIAsync::Build(engine::GameObject* uiRoot) {
  using engine::UIFactory;
  engine::Scene::BuildScope build(uiRoot->scene());
  ScreenKit::Parts parts = ScreenKit::MakeScreen(uiRoot, "LoadUIAsync", 100);
  auto* screen = parts.root->AddComponent<LoadUIAsync>();
  engine::UISprite* back = UIFactory::Sprite(parts.group, "Back", "square", {0, 0}, {4000, 3000},
                                             engine::Color::FromHex(0x151B28));
  back->outlineWidth = 0;
  back->raycastTarget = true;
  back->depth = 0;
  engine::Label* title = UIFactory::Text(parts.group, "Title", "SILK[FFD040]STRIKE[-]", {0, 110}, 130);
  title->outlineWidth = 6.0f;
  title->depth = 1;
  engine::UISprite* track = UIFactory::Sprite(parts.group, "Track", "capsule", {0, -120}, {900, 50},
                                              engine::Color(0.08f, 0.09f, 0.13f, 1));
  track->depth = 2;
  engine::UISprite* bar =
      UIFactory::Sprite(parts.group, "Bar", "capsule", {0, -120}, {900, 50}, ScreenKit::kGold);
  bar->type = engine::UISpriteType::Filled;
  bar->fillAmount = 0;
  bar->depth = 3;
  engine::Label* text = UIFactory::Text(parts.group, "Text", "Loading", {0, -240}, 48);
  // The width stays 1600 and the height follows the text, which leaves room for the load error
  // Start may put here.
  text->overflow = engine::UITextOverflow::ResizeHeight;
  text->size = {1600, 0};
  text->depth = 4;
  screen->_group = parts.group;
  screen->closeOnBack = false;
  screen->sprProgress = bar;
  screen->lblText = text;
  return screen;
}

}  // namespace game
