/*
 * Builds a UI scene under one root and drives it with injected pointer events. Positions are given
 * in reference units and converted through the root just before injection, so tests stay
 * independent of the screen size. The pointer helpers run a frame themselves, so their effects can
 * be checked right after the call.
 */
#pragma once
// A small UI scene for tests: a root, widgets placed in reference units, and pointer helpers
// that go through the real input path (SDL events -> Input -> UISystem routing).
#include <string>

#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UISystem.h"

namespace uitest {

struct UIScene {
  engine::Scene scene{"UITest"};
  engine::UIRoot* root = nullptr;

  explicit UIScene(int screenW = 1920, int screenH = 1080) {
    // Input and Time are static state, so leftovers from an earlier test are cleared before the
    // screen size is set and the root is made.
    engine::Time::Reset();
    engine::Input::Reset();
    engine::Input::SetScreenSize(screenW, screenH);
    root = scene.CreateGameObject("UI Root")->AddComponent<engine::UIRoot>();
  }
  ~UIScene() { engine::Input::Reset(); }

  engine::GameObject* Object(const std::string& name, engine::GameObject* parent = nullptr) {
    // A null parent means the root, so objects are part of the UI tree by default.
    return scene.CreateGameObject(name, parent ? parent : &root->gameObject());
  }
  engine::UISprite* Sprite(const std::string& name, engine::Vector2 pos, engine::Vector2 size,
                           engine::GameObject* parent = nullptr) {
    auto* go = Object(name, parent);
    go->transform().SetLocalPosition(pos);
    auto* s = go->AddComponent<engine::UISprite>();
    s->size = size;
    return s;
  }
  engine::Button* MakeButton(const std::string& name, engine::Vector2 pos, engine::Vector2 size = {200, 100},
                             engine::GameObject* parent = nullptr) {
    auto* s = Sprite(name, pos, size, parent);
    return s->gameObject().AddComponent<engine::Button>();
  }
  engine::UIPanel* Panel(const std::string& name, int depth) {
    auto* p = Object(name)->AddComponent<engine::UIPanel>();
    p->depth = depth;
    return p;
  }

  engine::Vector2 Screen(engine::Vector2 reference) const { return root->ReferenceToScreen(reference); }
  void Frame(int n = 1) {
    // Ticks through Input and not the scene directly, so that injected events are handled along
    // with the frame.
    for (int i = 0; i < n; ++i) engine::Input::TickScene(scene, 1.0f / 60.0f);
  }
  // Both events are queued before the single frame, so press and release are handled in the same
  // tick. To observe the held state, use Down and Up, which run a frame each.
  void Tap(engine::Vector2 reference, int finger = 1) {
    engine::Input::InjectFingerDown(finger, Screen(reference));
    engine::Input::InjectFingerUp(finger, Screen(reference));
    Frame();
  }
  void Down(engine::Vector2 reference, int finger = 1) {
    engine::Input::InjectFingerDown(finger, Screen(reference));
    Frame();
  }
  void MoveTo(engine::Vector2 reference, int finger = 1) {
    engine::Input::InjectFingerMove(finger, Screen(reference));
    Frame();
  }
  void Up(engine::Vector2 reference, int finger = 1) {
    engine::Input::InjectFingerUp(finger, Screen(reference));
    Frame();
  }
};

}  // namespace uitest
