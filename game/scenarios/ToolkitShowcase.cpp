// The UI half of the toolkit showcase (a top bar with rich-text counters, buttons, a slider, a
// scrolling grid of icon cards, tweens), the scene and scenario registration.
#include "game/scenarios/ToolkitShowcase.h"

#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraRig.h"
#include "engine/render/ImpulseSource.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TextMesh.h"
#include "engine/runtime/Registry.h"
#include "engine/runtime/ScenarioContext.h"
#include "engine/ui/Button.h"
#include "engine/ui/Grid.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TweenAlpha.h"
#include "engine/ui/TweenPosition.h"
#include "engine/ui/TweenScale.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UISprite.h"

namespace demos {

using namespace engine;

namespace {
// Slightly see-through, so the world drawn behind the panels still shows a little.
const Color kPanel = Color::FromHex(0x1C2236, 0.92f);
const Color kInk = Color::FromHex(0x10131C);

// The position is relative to the parent, so whatever is built under a moving or anchored node
// travels with it.
GameObject* Node(GameObject* parent, const std::string& name, Vector2 pos) {
  GameObject* o = parent->scene().CreateGameObject(name, parent);
  o->transform().SetLocalPosition(pos);
  return o;
}

UISprite* Box(GameObject* parent, const std::string& name, Vector2 pos, Vector2 size, Color color,
              int depth = 0) {
  auto* s = Node(parent, name, pos)->AddComponent<UISprite>();
  s->type = UISpriteType::Sliced;
  s->size = size;
  s->color = color;
  s->borderColor = kInk;
  s->depth = depth;
  return s;
}

// The object is named after its shape and is square. Callers needing another shape pass any size
// and overwrite it afterwards, as the slider's track does.
UISprite* Icon(GameObject* parent, const std::string& shape, Vector2 pos, float size, Color color,
               int depth) {
  auto* s = Node(parent, shape, pos)->AddComponent<UISprite>();
  s->spriteName = shape;
  s->size = {size, size};
  s->color = color;
  s->outlineWidth = 4.0f;
  s->depth = depth;
  return s;
}

Label* Text(GameObject* parent, const std::string& text, Vector2 pos, float fontSize, int depth,
            UITextAlignment align = UITextAlignment::Center) {
  auto* l = Node(parent, "Label", pos)->AddComponent<Label>();
  l->text = text;
  l->fontSize = fontSize;
  l->depth = depth;
  l->alignment = align;
  return l;
}

// The name goes on the box that also carries the Button, which is how the scenario finds "Burst"
// and its handler list. The caption sits one depth above the box.
Button* TextButton(GameObject* parent, const std::string& name, const std::string& text, Vector2 pos,
                   Color color) {
  UISprite* box = Box(parent, name, pos, {250, 96}, color, 2);
  Text(&box->gameObject(), text, {0, 0}, 40, 3);
  return box->gameObject().AddComponent<Button>();
}

void TopBar(GameObject* root) {
  UISprite* bar = Box(root, "Top Bar", {0, 470}, {1880, 120}, kPanel, 0);
  bar->anchor = UIAnchor::Top;
  // Measured from the top anchor, so the bar hangs 70 units below it.
  bar->anchorOffset = {0, -70};
  Label* title = Text(&bar->gameObject(), "[FFD54A]Silkstrike[-] toolkit showcase", {-420, 0}, 50, 2);
  // A gentle heartbeat on the title.
  auto* pulse = title->gameObject().AddComponent<TweenScale>();
  pulse->from = {1, 1};
  pulse->to = {1.05f, 1.05f};
  pulse->duration = 0.9f;
  // Runs forward and then back, so a full beat takes twice the duration, 1.8 seconds.
  pulse->style = UITweenStyle::PingPong;
  pulse->method = UIEase::EaseInOut;
  Box(&bar->gameObject(), "Coins", {520, 0}, {300, 80}, Color::FromHex(0x2C3454), 1);
  Text(&bar->gameObject(), ":coin [FFD54A]12,500[-]", {520, 0}, 44, 2);
  Box(&bar->gameObject(), "Gems", {800, 0}, {220, 80}, Color::FromHex(0x2C3454), 1);
  Text(&bar->gameObject(), ":gem [7FE8FF]48[-]", {800, 0}, 44, 2);
}

// Builds the buttons and the slider and ties them to world objects found by name, so the world
// must already exist when this runs.
void Controls(Scene& scene, GameObject* root) {
  GameObject* panel = Node(root, "Controls", {0, 0});
  panel->AddComponent<UIPanel>()->depth = 2;
  // The handlers hold these references by value and test them on each call, so a control does
  // nothing once its target is missing. A target that does exist must carry the component its
  // handler asks for.
  Ref<GameObject> fountain(scene.Find("Fountain"));
  Ref<GameObject> rig(scene.Find("Virtual Camera"));
  Button* burst = TextButton(panel, "Burst", "Burst :arrow", {-780, -300}, Color::FromHex(0x3A8CFF));
  burst->onClick.Add([fountain] {
    if (fountain) fountain->GetComponent<ParticleSystem>()->Emit(80);
  });
  Button* shake = TextButton(panel, "Shake", "Shake", {-780, -410}, Color::FromHex(0xFF6F61));
  shake->onClick.Add([rig] {
    if (rig) rig->GetComponent<ImpulseSource>()->GenerateImpulse(1.0f);
  });
  Button* slow = TextButton(panel, "Slow", "Slow-mo", {-510, -410}, Color::FromHex(0x8E6BFF));
  // Works as a toggle: at normal speed it drops to 0.3, and at anything below 1 it returns to 1.
  slow->onClick.Add([] { Time::SetTimeScale(Time::timeScale() < 1.0f ? 1.0f : 0.3f); });

  // The slider sets the fountain's flow, shown on its label.
  UISprite* track = Icon(panel, "capsule", {700, -410}, 0, Color::FromHex(0x2C3454), 2);
  // Replaces the zero size passed to Icon, since the capsule is long and not square. The fill must
  // match it to cover the whole track at full value.
  track->size = {420, 34};
  UISprite* fill = Icon(&track->gameObject(), "capsule", {0, 0}, 0, Color::FromHex(0x7FE8FF), 3);
  fill->size = {420, 34};
  fill->type = UISpriteType::Filled;
  UISprite* knob = Icon(&track->gameObject(), "circle", {0, 0}, 62, Color::white(), 4);
  Label* flow = Text(panel, "Flow 40 / s", {700, -345}, 38, 3);
  auto* slider = track->gameObject().AddComponent<Slider>();
  slider->foreground = fill;
  // The knob is a child of the track, so the position the slider gives it is relative to the
  // track.
  slider->thumb = &knob->gameObject();
  Ref<Label> flowLabel(flow);
  slider->onChange.Add([fountain, flowLabel](float v) {
    // The slider's 0 to 1 maps to 0 to 120 particles a second, rounded to a whole number so that
    // the label shows exactly the rate in use: 0.5 gives 60.
    int rate = static_cast<int>(std::lround(v * 120.0f));
    if (fountain) fountain->GetComponent<ParticleSystem>()->emission.rateOverTime = static_cast<float>(rate);
    if (flowLabel) flowLabel->text = "Flow " + std::to_string(rate) + " / s";
  });
  // A third of the range: 0.333 times 120 rounds to 40, the figure the label was created with.
  slider->SetValue(40.0f / 120.0f);
}

void CardStrip(GameObject* root) {
  // A clipped window the cards scroll through sideways, with momentum and springy edges.
  UISprite* frame = Box(root, "Card Frame", {80, -380}, {760, 230}, kPanel, 0);
  GameObject* window = Node(&frame->gameObject(), "Cards", {0, 0});
  auto* panel = window->AddComponent<UIPanel>();
  panel->depth = 1;
  panel->clipping = UIClipping::Rect;
  // Smaller than the 760 by 230 frame, which leaves a rim of 15 units at the sides and 10 above
  // and below where no card is drawn.
  panel->clipSize = {730, 210};
  window->AddComponent<ScrollView>()->movement = ScrollView::Movement::Horizontal;
  // Takes the drags between cards. On its own object: a widget's alpha multiplies into
  // everything below it, and this one is invisible.
  auto* backing = Node(window, "Backing", {0, 0})->AddComponent<UISprite>();
  backing->size = {730, 210};
  backing->color = Color(0, 0, 0, 0);
  // Being fully transparent, it must be marked as a target explicitly to catch the pointer in the
  // gaps between cards.
  backing->raycastTarget = true;
  GameObject* gridObj = Node(window, "Grid", {-280, 0});
  auto* grid = gridObj->AddComponent<Grid>();
  // The cards are 160 wide, so a 180 cell leaves a gap of 20. Ten cards need 1800 units against a
  // window of 730, which is why the strip has to scroll.
  grid->cellWidth = 180;
  grid->cellHeight = 200;
  struct Card {
    const char* shape;
    const char* text;
    unsigned color;
  };
  const Card cards[] = {{"heart", "[FF8A8A]Heal[-]", 0xFF5A6E},
                        {"shield", "Shield", 0x5AA8FF},
                        {"lightning", "[FFE27A]Zap[-]", 0xFFC83D},
                        {"snowflake", "Freeze", 0x9FE8FF},
                        {"ammo", "Ammo", 0xE0B050},
                        {"coin", ":coin 250", 0xFFC83D},
                        {"gem", ":gem 5", 0x46D2FF},
                        {"rocket", "Rocket", 0xC0C8D8},
                        {"grenade", "Grenade", 0x7CC05A},
                        {"blade", "Blade", 0x45E6FF}};
  for (const Card& c : cards) {
    // Every cell starts at the grid's origin; the Grid component spreads them out.
    GameObject* cell = Node(gridObj, c.shape, {0, 0});
    auto* bg = cell->AddComponent<UISprite>();
    bg->type = UISpriteType::Sliced;
    bg->size = {160, 180};
    bg->color = Color::FromHex(0x2C3454);
    bg->borderColor = kInk;
    bg->depth = 2;
    UISprite* icon = Icon(cell, c.shape, {0, 22}, 96, Color::FromHex(c.color), 3);
    // These two pictures are long and flat, so the square icon size is replaced. The std::string
    // wrapper compares the text, where two bare char pointers would compare addresses.
    if (std::string(c.shape) == "blade" || std::string(c.shape) == "rocket") icon->size = {130, 52};
    Text(cell, c.text, {0, -58}, 30, 4);
    // No handler is attached; the button is there for the shrink when a card is pressed.
    cell->AddComponent<Button>()->pressedScale = 0.95f;
  }
  // Hangs from the root and not from the frame, so it stays in place while the strip slides in.
  Label* hint = Text(root, "drag the cards  :arrow", {80, -240}, 30, 5);
  auto* blink = hint->gameObject().AddComponent<TweenAlpha>();
  blink->from = 1.0f;
  blink->to = 0.35f;
  blink->duration = 1.2f;
  blink->style = UITweenStyle::PingPong;
  // The strip slides up into place when the scene opens.
  auto* slide = frame->gameObject().AddComponent<TweenPosition>();
  slide->from = {80, -700};
  // Must equal the position the frame was created with, or the strip would come to rest somewhere
  // else.
  slide->to = {80, -380};
  slide->duration = 0.6f;
  slide->method = UIEase::EaseOut;
}

// Builds the showcase, clicks one button through injected pointer input, lets the particles run on
// and reports what it finds.
Json RunToolkitScenario(ScenarioContext& ctx) {
  Scene& scene = ctx.scene();
  BuildToolkitShowcase(scene, ctx.options());
  // Long enough for the 0.6 second slide to finish before the pointer is used.
  ctx.RunFor(2.0f);
  // Press the Burst button as a player would, through the pointer input.
  GameObject* burst = scene.Find("Burst");
  auto* root = scene.FindObjectOfType<UIRoot>();
  bool clicked = false;
  if (burst && root) {
    // The button's world position goes through the UI's reference space to screen coordinates,
    // because the injected pointer works in screen coordinates.
    Vector2 at = root->ReferenceToScreen(root->WorldToReference(burst->transform().position()));
    // Added beside the handler from Controls, so the real burst still happens and the flag only
    // records that the click arrived.
    burst->GetComponent<Button>()->onClick.Add([&clicked] { clicked = true; });
    Input::InjectMouseMove(at);
    // Press and release are separated by steps so that the UI sees them in different frames, and
    // they share one point so that it counts as a click and not a drag.
    Input::InjectMouseButton(true, at);
    ctx.Step(2);
    Input::InjectMouseButton(false, at);
    ctx.Step(2);
  }
  // The requested seconds include the two already run: the default 3 leaves 1 more, and a request
  // for 1 still gets the minimum of 0.5.
  ctx.RunFor(std::max(ctx.SecondsOr(3.0f) - 2.0f, 0.5f));
  Json summary = Json::object();
  summary["burstClicked"] = clicked;
  int particles = 0;
  // Without a fountain the count stays 0, which makes the run fail below.
  if (GameObject* f = scene.Find("Fountain"))
    summary["fountainParticles"] = particles = f->GetComponent<ParticleSystem>()->particleCount();
  // The showcase answers a click through the real pointer path and its fountain runs.
  summary["ok"] = clicked && particles > 0;
  if (GameObject* drops = scene.Find("Drops Label"))
    summary["dropsLabel"] = drops->GetComponent<TextMesh>()->text;
  if (Camera* cam = Camera::main(scene)) {
    summary["cameraFov"] = cam->fieldOfView;
    summary["cameraPosition"] = {cam->transform().position().x, cam->transform().position().y};
  }
  return summary;
}
}  // namespace

void BuildToolkitUI(Scene& scene) {
  // The scope object lives until the function returns, so all three parts are built inside it.
  Scene::BuildScope build(scene);
  GameObject* root = scene.CreateGameObject("UI Root");
  root->AddComponent<UIRoot>();
  TopBar(root);
  Controls(scene, root);
  CardStrip(root);
}

// The world goes first because Controls looks up the fountain and the camera by name while the UI
// is being built.
void BuildToolkitShowcase(Scene& scene, const Json& /*options*/) {
  BuildToolkitWorld(scene);
  BuildToolkitUI(scene);
}

// Scene and scenario share one name but are registered separately; the scenario calls the same
// builder itself.
void RegisterToolkitShowcase() {
  Registry::RegisterScene("toolkit", BuildToolkitShowcase);
  Registry::RegisterScenario("toolkit", RunToolkitScenario);
}

}  // namespace demos
