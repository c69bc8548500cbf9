/*
 * Assembles a complete fighter from JSON values: a round main body with head, legs and two arms
 * joined by 2D physics joints, and the components that move, draw and control it. One builder
 * object runs a fixed series of steps, and later steps use the objects that earlier ones left in
 * its fields. Limbs are first placed in their rest pose and then joined, because the joints take
 * their reference from that pose. The registration functions at the end make the fighter, its
 * ground tracker and its default web decal available as templates by name.
 */
#include "game/templates/FighterTemplate.h"

#include <string>
#include <utility>
#include <vector>

#include "engine/audio/AudioLibrary.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/FixedJoint2D.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/RelativeJoint2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/RimRenderer.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "game/ai/SpiderAI.h"
#include "game/ai/SpiderMoveHelper.h"
#include "game/fighter/HingeSpringToTarget.h"
#include "game/fighter/HitFlash.h"
#include "game/fighter/IKSolver2D.h"
#include "game/fighter/IgnoreSelfCollision.h"
#include "game/fighter/LimbLine.h"
#include "game/fighter/NodeTween.h"
#include "game/fighter/PickUpVacuum.h"
#include "game/fighter/PlayRandomSound.h"
#include "game/templates/HelperSounds.h"
#include "game/fighter/SpiderAnimator.h"
#include "game/fighter/SpiderController.h"
#include "game/fighter/SpiderEquipmentRenderer.h"
#include "game/fighter/SpiderFreePartPhysic.h"
#include "game/fighter/SpiderHealthSystem.h"
#include "game/fighter/SpiderPart.h"
#include "game/fighter/SpiderParticle.h"
#include "game/fighter/SpiderSkinCustomizePSB.h"
#include "game/fighter/Stabilizer.h"
#include "game/fighter/WeaponManager.h"
#include "game/fighter/WebMaker.h"
#include "game/templates/FighterHandParts.h"
#include "game/templates/FighterLook.h"
#include "game/templates/FighterSkinParts.h"
#include "game/templates/FighterStatusParts.h"
#include "game/templates/OutfitShapes.h"
#include "game/templates/SkinMarkingShapes.h"
#include "game/templates/WeaponFighterParts.h"

namespace game {

using engine::GameObject;
using engine::JsonReader;
using engine::Rigidbody2D;
using engine::Vector2;
using EquipmentType = EquipmentProperty::EquipmentType;

namespace {

// Passed to the readers as the name of their source; the values themselves come from the caller.
constexpr const char* kFile = "content/fighter.json";

/// A point given for an upright body (x right, y up) in the main body's frame, whose +x is up.
Vector2 BodyLocal(Vector2 upright) { return {upright.y, -upright.x}; }

// Builds one fighter and is then thrown away. Its fields are the hand-over between the steps of
// Build, so a step may only use what an earlier one has filled in.
class FighterBuilder {
 public:
  FighterBuilder(engine::Scene& scene, const engine::Json& values) : scene_(scene), r_(values, kFile) {}

  // The order matters. BuildBody makes the body, health and animator that the limbs need; BuildWeb
  // takes the web arm from BuildArms; BuildController takes the web maker; BuildOutfits takes the
  // controller, the radii and the feet. The rim comes last because it collects the sprites and
  // lines that exist by then, outfit pieces included.
  GameObject* Build() {
    ReadLook();
    limbLayer_ = Layer("Limb");
    bodyLayer_ = Layer("Player");
    root_ = scene_.CreateGameObject("Fighter");
    root_->AddComponent<IgnoreSelfCollision>();
    // First, so that every body-part sprite below finds the library it resolves from.
    root_->AddComponent<engine::SpriteLibrary>()->spriteLibraryAsset = FighterSkinParts::BuildLibrary(look_);
    // Done for each fighter built, on the scene's own registry, so decals follow the catalogue as
    // it is now and not as it was when the fighter template was registered.
    FighterSkinParts::RegisterWebDecals(scene_.templates());
    BuildBody();
    BuildHead();
    BuildLegs();
    BuildArms();
    BuildWeb();
    BuildController();
    BuildBrain();
    AddFighterWeaponParts(*root_);
    BuildOutfits();
    auto* flash = root_->AddComponent<HitFlash>();
    flash->health = health_;
    flash->rim = look_.AddRim(*root_, *body_);
    return root_;
  }

 private:
  engine::AudioSource* Sound(GameObject* o, const std::string& which) {
    auto* src = o->AddComponent<engine::AudioSource>();
    src->Configure(r_.Object("sounds").Object(which), engine::AudioLibrary::Game());
    return src;
  }

  // A layer name that isn't known gives a negative number; layer 0 is used instead.
  int Layer(const char* name) {
    int l = engine::LayerMask::NameToLayer(name);
    return l < 0 ? 0 : l;
  }

  void ReadLook() {
    JsonReader l = r_.Object("look");
    look_.skin = l.ColorValue("skin");
    look_.belly = l.ColorValue("belly");
    look_.eye = l.ColorValue("eye");
    look_.web = l.ColorValue("web", engine::Color::white());
    // The outline and the sorting order fall back to the same values that FighterLook starts with.
    look_.outline = l.Float("outline", 1.8f);
    look_.rim = l.ColorValue("rim", look_.rim);
    look_.rimWidth = l.Float("rimWidth", look_.rimWidth);
    look_.rim = l.ColorValue("rim", look_.rim);
    look_.rimWidth = l.Float("rimWidth", look_.rimWidth);
    look_.order = l.Int("sortingOrder", 10);
  }

  GameObject* Sprite(GameObject* parent, const std::string& name, const std::string& shape, Vector2 local,
                     Vector2 size, engine::Color color, int orderOffset) {
    return look_.AddSprite(parent, name, shape, local, size, color, orderOffset);
  }

  /// A body-part sprite whose picture the skin decides.
  GameObject* SkinSprite(GameObject* parent, const std::string& name, const char* category, const std::string& shape,
                         Vector2 local, Vector2 size, int orderOffset) {
    // The skin colour given here doesn't last: MakeSkinnable resets the renderer to white and the
    // library's picture brings the colour.
    GameObject* o = Sprite(parent, name, shape, local, size, look_.skin, orderOffset);
    FighterSkinParts::MakeSkinnable(*o, category);
    return o;
  }

  Rigidbody2D* Body(GameObject* o, float mass) {
    auto* rb = o->AddComponent<Rigidbody2D>();
    rb->SetMass(mass);
    rb->SetAngularDrag(0.5f);
    return rb;
  }

  // Sizes, masses, ranges and speeds of the rig: above 0 and below a bound no fighter comes near
  // (an arena is a few hundred units wide), so Box2D never meets a giant part.
  float Positive(const JsonReader& r, const std::string& field) const {
    float v = r.Float(field);
    // Written as a negated comparison so that NaN is refused along with 0 and negative values; `v
    // <= 0` would let NaN through.
    if (!(v > 0.0f)) r.Fail(field, "must be greater than 0");
    if (v > kMaxRigValue) r.Fail(field, "must be at most " + std::to_string(static_cast<int>(kMaxRigValue)));
    return v;
  }
  static constexpr float kMaxRigValue = 5000.0f;

  /// A hinge on `parent` holding `child` at `anchor` (parent-local), limited to +-limit degrees
  /// around the pose it is made in.
  engine::HingeJoint2D* Hinge(GameObject* parent, Rigidbody2D* child, Vector2 anchor, float limit) {
    auto* h = parent->AddComponent<engine::HingeJoint2D>();
    h->SetConnectedBody(child);
    h->SetAnchor(anchor);
    // The same point goes from the parent's frame to the world and on into the child's, so both
    // anchors coincide at the start and the joint has nothing to pull together. For a knee at
    // {thighLen, 0}, where the shin has its origin, this gives {0, 0}. The child must therefore be
    // in its final pose before this call.
    h->SetConnectedAnchor(
        child->transform().InverseTransformPoint(parent->transform().TransformPoint(anchor)));
    // A limit of 0, or one of 180 and more, leaves the hinge free to turn all the way round.
    if (limit > 0 && limit < 180) {
      h->SetLimits({-limit, limit});
      h->SetUseLimits(true);
    }
    return h;
  }

  // Makes the main body and everything the later steps hang on it: collider, health, teleport
  // tweens, abdomen and belly, aim point and the skeleton of target nodes.
  void BuildBody() {
    JsonReader b = r_.Object("body");
    const float radius = Positive(b, "radius");
    body_ = scene_.CreateGameObject("Body", root_);
    body_->transform().SetLocalRotation(90.0f);  // the body's up axis is its local +x
    body_->SetLayer(bodyLayer_);
    bodyRb_ = Body(body_, Positive(b, "mass"));
    auto* c = body_->AddComponent<engine::CircleCollider2D>();
    c->SetRadius(radius);
    c->SetSharedMaterial({b.Float("friction", 0.2f), 0.0f});
    health_ = body_->AddComponent<SpiderHealthSystem>();
    JsonReader h = r_.Object("health");
    health_->baseHeal = h.Float("baseHeal", 100.0f);
    health_->maxVelocity = h.Float("maxVelocity", 400.0f);
    health_->rootObject = root_;
    if (JsonReader sounds = r_.Object("sounds"); sounds.Has("land")) AddWorldContactSound(body_, sounds.Object("land"));
    // One tween grows the body from a twentieth of its size to full size, the other moves it. They
    // share one duration so that both end together; the end points of the move aren't set here.
    auto* grow = body_->AddComponent<NodeTween>();
    grow->kind = NodeTween::Kind::Scale;
    grow->from = {0.05f, 0.05f};
    grow->to = {1, 1};
    grow->duration = r_.Object("teleport").Float("duration", 0.3f);
    auto* slide = body_->AddComponent<NodeTween>();
    slide->kind = NodeTween::Kind::Position;
    slide->duration = grow->duration;
    // Abdomen behind, thorax in front; local +x is up, so sizes are (height, width).
    abdomen_ = SkinSprite(body_, "Abdomen", "Body", "circle", BodyLocal({-1.5f, 0.6f}),
                          {radius * 2.0f, radius * 2.3f}, 1);
    // The marking is drawn upright over the abdomen, inside its outline.
    GameObject* marking = SkinSprite(abdomen_, "Marking", "Marking", "circle", {}, {radius * 2.0f, radius * 1.75f}, 2);
    // Cancels the body's quarter turn: 90 - 90 = 0, so the marking's picture stands upright. Its
    // size is therefore (width, height), unlike that of the abdomen.
    marking->transform().SetLocalRotation(-90.0f);
    marking->GetComponent<engine::SpriteRenderer>()->outlineWidth = 0.0f;
    SkinSprite(body_, "Belly", "Belly", "circle", BodyLocal({-1.3f, -0.4f}), {radius * 1.1f, radius * 1.3f}, 2);
    bodyRadius_ = radius;
    aim_ = scene_.CreateGameObject("AimPoint", body_);
    // The fallback {0, 1} becomes {1, 0} in the body's frame, one unit above its centre.
    aim_->transform().SetLocalPosition(BodyLocal(r_.Vec2("aimPoint", {0, 1})));
    // The skeleton's nodes have no rigidbodies. They only describe the pose wanted, which the leg
    // motors then steer the real limbs toward.
    skeleton_ = scene_.CreateGameObject("Skeleton", body_);
    animator_ = skeleton_->AddComponent<SpiderAnimator>();
    // Has to be read before BuildLegs, which places the legs by the idle pose found in here.
    animator_->tuning = SpiderAnimator::ReadTuning(r_.Object("poses"));
  }

  // Places the head on the upright body, gives it a collider and a face, and ties it to the body
  // with a sprung hinge.
  void BuildHead() {
    JsonReader h = r_.Object("head");
    const float radius = Positive(h, "radius");
    GameObject* head = scene_.CreateGameObject("Head", body_);
    head->SetLayer(limbLayer_);
    head->transform().SetLocalPosition(BodyLocal(h.Vec2("offset")));
    Rigidbody2D* rb = Body(head, Positive(h, "mass"));
    head->AddComponent<engine::CircleCollider2D>()->SetRadius(radius);
    // Marks this part as the head; the leg segments get the same component without the flag.
    head->AddComponent<SpiderPart>()->isHead = true;
    SkinSprite(head, "HeadSprite", "Head", "head", {}, {radius * 2, radius * 2}, 4);
    head_ = head;
    headRadius_ = radius;
    // Two eyes looking forward (+x of an upright body is local -y), each a white with a pupil.
    const struct {
      // Centre in the head's frame, as a share of the head's radius. The second eye lies further
      // forward, at -0.62 against -0.05, and is a little smaller.
      Vector2 at;
      float size;
    } eyes[] = {{{radius * 0.2f, -radius * 0.05f}, 0.62f}, {{radius * 0.25f, -radius * 0.62f}, 0.5f}};
    int e = 0;
    for (const auto& eye : eyes) {
      GameObject* white = SkinSprite(head, "Eye" + std::to_string(e++), "Eye", "circle", eye.at,
                                     Vector2::one() * radius * eye.size, 5);
      // The pupil is 0.45 of the eye's width and sits 0.22 of it forward. Its front edge is then
      // at 0.22 + 0.225 = 0.445 of the width, just inside the white's edge at 0.5.
      SkinSprite(white, "Pupil", "Pupil", "circle", {radius * 0.02f, -radius * eye.size * 0.22f},
                 Vector2::one() * radius * eye.size * 0.45f, 6);
    }
    // The hinge is made only now that the head has its offset, since Hinge takes the present pose
    // as the middle of the allowed range.
    auto* hinge = Hinge(body_, rb, BodyLocal(h.Vec2("pivot")), h.Float("limit", 25.0f));
    auto* motor = head->AddComponent<HingeSpringToTarget>();
    motor->hingeJoint2D = hinge;
    // The neck is given a fixed angle to hold, where the legs' motors are given a target node to
    // follow.
    motor->targetAngle = 0.0f;
    motor->motorSpeed = h.Float("motorSpeed", 200.0f);
    motor->maxMotorStrength = h.Float("maxMotorStrength", 500.0f);
  }

  // Makes one limb bone whose origin is its joint end and which runs along its own +x. The next
  // bone can therefore be placed at {length, 0}.
  GameObject* Segment(const std::string& name, GameObject* parent, Vector2 local, float rotation,
                      float length, float width, float mass, bool collider) {
    GameObject* o = scene_.CreateGameObject(name, parent);
    o->SetLayer(limbLayer_);
    o->transform().SetLocalPosition(local);
    o->transform().SetLocalRotation(rotation);
    Body(o, mass);
    if (collider) {
      auto* box = o->AddComponent<engine::BoxCollider2D>();
      // The box is thinner than the limb because the edge radius adds to both sides: with a width
      // of 2, 1.2 + 2 * 0.4 = 2.
      box->SetSize({length, width * 0.6f});
      box->SetEdgeRadius(width * 0.2f);
      box->SetOffset({length * 0.5f, 0.0f});
      o->AddComponent<SpiderPart>();
    }
    return o;
  }

  // Builds a thigh and a shin for each entry in "hips", along with a matching pair of target
  // nodes, two hinges and two motors. The number of legs is thus set by the values alone.
  void BuildLegs() {
    JsonReader legs = r_.Object("legs");
    const float thighLen = Positive(legs, "thighLength");
    const float shinLen = Positive(legs, "shinLength");
    const float width = Positive(legs, "width");
    const float friction = legs.Float("friction", 0.9f);
    JsonReader hipMotor = legs.Object("hipMotor");
    JsonReader kneeMotor = legs.Object("kneeMotor");
    const auto idle = animator_->tuning.idle;
    int index = 0;
    for (const JsonReader& hip : legs.Array("hips")) {
      const std::string id = "Leg" + std::to_string(index++);
      // Only the sign counts, and 0 counts as positive.
      const float side = hip.Float("side") >= 0 ? 1.0f : -1.0f;
      // The idle angles are given for the positive side and mirrored for the other: 30 degrees
      // becomes 150.
      const float thighDir = side > 0 ? idle.thigh : 180.0f - idle.thigh;
      const float shinDir = side > 0 ? idle.shin : 180.0f - idle.shin;
      const Vector2 hipLocal = BodyLocal(hip.Vec2("offset"));
      // The idle angles are world directions of an upright body. The body is already turned by 90
      // degrees, so a thigh that should point at 30 gets a local rotation of -60.
      GameObject* thigh = Segment(id + "Thigh", body_, hipLocal, thighDir - 90.0f, thighLen, width,
                                  Positive(legs, "thighMass"), true);
      // The shin is a child of the thigh and needs the angle between them. With a thigh at 30 and
      // a shin at -80 that is -110; on the mirrored side, 150 and 260 give +110.
      GameObject* shin =
          Segment(id + "Shin", thigh, {thighLen, 0}, engine::Mathf::DeltaAngle(thighDir, shinDir), shinLen,
                  width, Positive(legs, "shinMass"), true);
      // Only the shin gets the legs' friction; the thigh keeps the default material.
      shin->GetComponent<engine::BoxCollider2D>()->SetSharedMaterial({friction, 0.0f});
      LegLine(thigh, thighLen, width, 0);
      LegLine(shin, shinLen, width * 0.85f, 1);
      // Kept for BuildOutfits, which puts a shoe at the end of each shin.
      feet_.push_back({shin, shinLen, width});
      // Target nodes of the skeleton: hip under the skeleton root, knee under the hip.
      GameObject* hipNode = scene_.CreateGameObject(id + "HipTarget", skeleton_);
      // The target nodes copy the limbs' own local pose, so a leg starts out where its motors want
      // it and doesn't jerk on the first step.
      hipNode->transform().SetLocalPosition(hipLocal);
      hipNode->transform().SetLocalRotation(thigh->transform().localRotation());
      GameObject* kneeNode = scene_.CreateGameObject(id + "KneeTarget", hipNode);
      kneeNode->transform().SetLocalPosition({thighLen, 0});
      kneeNode->transform().SetLocalRotation(shin->transform().localRotation());
      // The animator gets the two nodes, not the limbs: it poses the nodes and the motors bring
      // the limbs after them. "phase" is optional and falls back to 0.
      animator_->legs.push_back({hipNode, kneeNode, side, hip.Float("phase", 0.0f)});
      auto* hipHinge =
          Hinge(body_, thigh->GetComponent<Rigidbody2D>(), hipLocal, legs.Float("hipLimit", 170.0f));
      auto* kneeHinge =
          Hinge(thigh, shin->GetComponent<Rigidbody2D>(), {thighLen, 0}, legs.Float("kneeLimit", 170.0f));
      Motor(thigh, hipHinge, hipNode, hipMotor);
      Motor(shin, kneeHinge, kneeNode, kneeMotor);
    }
    // Checked after the loop, so an empty "hips" array is reported here.
    if (index < 1) legs.Fail("hips", "needs at least one leg");
  }

  void LegLine(GameObject* segment, float length, float width, int orderOffset) {
    // The capsule is half a width longer than the bone and centred on it, so it reaches a quarter
    // width past each joint and covers the gap at the knee. With length 8 and width 2 it runs from
    // -0.5 to 8.5. The offset of -2 sorts thighs at -2 and shins at -1, behind the body.
    SkinSprite(segment, segment->name + "Sprite", "Leg", "capsule", {length * 0.5f, 0},
               {length + width * 0.5f, width}, orderOffset - 2);
  }

  // Drives a hinge so that the limb follows its target node. Hip and knee have separate settings
  // but share these fallbacks.
  void Motor(GameObject* limb, engine::HingeJoint2D* hinge, GameObject* target, const JsonReader& m) {
    auto* motor = limb->AddComponent<HingeSpringToTarget>();
    motor->hingeJoint2D = hinge;
    motor->targetTransform = target;
    motor->motorSpeed = m.Float("motorSpeed", 200.0f);
    motor->maxMotorStrength = m.Float("maxMotorStrength", 500.0f);
    motor->minMotorMoveThreshold = m.Float("minMotorMoveThreshold", 5.0f);
  }

  // What BuildArm hands to the later steps. `bones` holds the upper arm, the lower arm and the
  // hand in this order, and other steps rely on it, for example on index 2 being the hand.
  struct Arm {
    GameObject* upper = nullptr;
    GameObject* lower = nullptr;
    GameObject* hand = nullptr;
    IKSolver2D* ik = nullptr;
    GameObject* line = nullptr;
    GameObject* handSprite = nullptr;
    std::vector<Rigidbody2D*> bones;
  };

  // Builds one arm: three bones in a row, the joints between them, holds that keep the rest pose,
  // the drawn line and an IK chain. Sizes and masses are shared by both arms; only the shoulder
  // and rest angle come from `which`.
  Arm BuildArm(const std::string& name, const JsonReader& arms, const JsonReader& which) {
    Arm a;
    const float upperLen = Positive(arms, "upperLength");
    const float lowerLen = Positive(arms, "lowerLength");
    const float width = Positive(arms, "width");
    const float mass = Positive(arms, "mass");
    const Vector2 shoulder = BodyLocal(which.Vec2("shoulder"));
    // "rest" is a world direction and is turned into the body's frame as for the legs. The last
    // argument is false because the arm makes its own colliders further down, switched off.
    a.upper =
        Segment(name + "Upper", body_, shoulder, which.Float("rest") - 90.0f, upperLen, width, mass, false);
    // The elbow starts bent by 25 degrees, and this pose becomes the middle of its hinge's range.
    a.lower = Segment(name + "Lower", a.upper, {upperLen, 0}, -25.0f, lowerLen, width, mass, false);
    // The hand has no length: it's a point body at the end of the lower arm, with a circle for its
    // shape.
    a.hand = Segment(name + "Hand", a.lower, {lowerLen, 0}, 0.0f, 0.0f, width, mass, false);
    auto* handCollider = a.hand->AddComponent<engine::CircleCollider2D>();
    handCollider->SetRadius(arms.Float("handRadius", 1.4f));
    handCollider->SetEnabled(false);  // hands touch nothing while the fighter lives
    a.handSprite = SkinSprite(a.hand, name + "HandSprite", "Hand", "circle", {},
                              Vector2::one() * arms.Float("handRadius", 1.4f) * 2, 6);
    handRadius_ = arms.Float("handRadius", 1.4f);
    for (GameObject* o : {a.upper, a.lower, a.hand}) a.bones.push_back(o->GetComponent<Rigidbody2D>());
    // A bone's weight lies along it, as it does once its collider comes on at death; otherwise
    // it would sit on the joint and the bone would weigh nothing against a turn.
    a.bones[0]->SetCenterOfMass({upperLen * 0.5f, 0.0f});
    a.bones[1]->SetCenterOfMass({lowerLen * 0.5f, 0.0f});
    // The arm's bones touch nothing while the fighter lives (the drawn arm is a line); at death
    // these come on with the hands', so the loose arm comes to rest on the ground.
    for (auto [bone, length] : {std::pair{a.upper, upperLen}, std::pair{a.lower, lowerLen}}) {
      auto* box = bone->AddComponent<engine::BoxCollider2D>();
      box->SetSize({length, width * 0.6f});
      box->SetOffset({length * 0.5f, 0.0f});
      box->SetEnabled(false);
    }
    // A limit of 0 means none, so the shoulder can swing full circle. The elbow below may turn 120
    // degrees to either side of its bent rest pose.
    auto* shoulderHinge = Hinge(body_, a.bones[0], shoulder, 0);
    Hinge(a.upper, a.bones[1], {upperLen, 0}, 120.0f);
    // The wrist is rigid: the hand keeps its angle to the lower arm.
    auto* wrist = a.lower->AddComponent<engine::FixedJoint2D>();
    wrist->SetConnectedBody(a.bones[2]);
    wrist->SetAnchor({lowerLen, 0});
    // Each bone is held in its rest pose while the fighter stands still: a relative joint from
    // the main body to the bone. The body owns it so that the joint's point sits on the bone's
    // own pivot (which the hinge already pins) and the hold only turns the bone; held from the
    // bone, the same joint pulls the body's centre round a lever and the arm swings itself up.
    const float correction = arms.FloatIn("holdCorrection", 0.1f, 0.01f, 1.0f);
    // The hand needs no hold of its own, being fixed to the lower arm.
    for (GameObject* bone : {a.upper, a.lower}) {
      Rigidbody2D* rb = bone->GetComponent<Rigidbody2D>();
      auto* hold = body_->AddComponent<engine::RelativeJoint2D>();
      hold->SetConnectedBody(rb);
      // Both offsets are measured from the pose the arm has right now, so the hold's goal is
      // exactly the rest pose. Moving or turning a bone before this point changes what is held.
      hold->SetLinearOffset(body_->transform().InverseTransformPoint(bone->transform().position()));
      hold->SetAngularOffset(
          engine::Mathf::DeltaAngle(body_->transform().rotation(), bone->transform().rotation()));
      hold->SetMaxForce(arms.Float("holdForce", 400.0f));
      hold->SetMaxTorque(arms.Float("holdTorque", 2000.0f));
      hold->SetCorrectionScale(correction);
      // The holds and the IK solver below are built switched off, so neither acts on the arm until
      // it is enabled.
      hold->SetEnabled(false);
      auto* loose = bone->AddComponent<SpiderFreePartPhysic>();
      // Upper and lower bone are both given the shoulder hinge, the joint that ties the arm to the
      // body, but each has its own hold.
      loose->hinge = shoulderHinge;
      loose->relative = hold;
    }
    // The drawn arm: a line through shoulder, elbow and hand, and an IK chain to reach with.
    GameObject* drawn = scene_.CreateGameObject(name + "Line", root_);
    // The line's object is named "WebArmLine" or "WeaponArmLine". AddRim finds the arms by the
    // "ArmLine" in those names, so they can't be changed on their own.
    look_.AddLimbLine(drawn, width, 5);
    a.line = drawn;
    auto* limb = drawn->AddComponent<LimbLine>();
    limb->nodes = {a.upper, a.lower, a.hand};
    a.ik = body_->AddComponent<IKSolver2D>();
    IKChain2D chain;
    chain.bones = {a.upper, a.lower};
    chain.effector = a.hand;
    // The chain is filled in first and then added; it bends the upper and lower arm to bring the
    // hand to its target.
    a.ik->chains.push_back(chain);
    a.ik->SetEnabled(false);
    return a;
  }

  // Builds both arms from the same "arms" values, then the object that carries the weapon manager
  // and the pick-up vacuum. That object hangs on the main body, not on the weapon arm's hand.
  void BuildArms() {
    JsonReader arms = r_.Object("arms");
    webArm_ = BuildArm("WebArm", arms, arms.Object("web"));
    weaponArm_ = BuildArm("WeaponArm", arms, arms.Object("weapon"));
    GameObject* hand = scene_.CreateGameObject("WeaponHand", body_);
    weaponManager_ = hand->AddComponent<WeaponManager>();
    auto* vacuum = hand->AddComponent<PickUpVacuum>();
    vacuum->weaponManager = weaponManager_;
    vacuum->healthSystem = health_;
    BuildFighterVacuum(*vacuum, *body_, r_.Object("vacuum"));
  }

  // Makes the web shooter on an object of its own under the root and connects it to the web arm,
  // which must exist by now.
  void BuildWeb() {
    JsonReader w = r_.Object("web");
    GameObject* web = scene_.CreateGameObject("Web", root_);
    look_.AddWebLine(web);
    webMaker_ = web->AddComponent<WebMaker>();
    webMaker_->layerMask = engine::LayerMask::FromJson(w, "layers");
    webMaker_->pullForce = w.Float("pullForce");
    webMaker_->webRange = Positive(w, "webRange");
    // Only the template's name is stored here. It is the plain decal registered at the end of the
    // file, not one belonging to a skin.
    webMaker_->webDecals = kWebDecalTemplate;
    webMaker_->body = bodyRb_;
    webMaker_->webAudio = Sound(web, "web");
    webMaker_->spiderHealthSystem = health_;
    webMaker_->ikTayPhai = webArm_.ik;
    webMaker_->renderTayPhai = {webArm_.handSprite};
    for (Rigidbody2D* rb : webArm_.bones) webMaker_->rbsTayPhai.emplace_back(rb);
    // Health and web maker now refer to each other; health was made first, so its side of the link
    // has to be closed here.
    health_->webMaker = webMaker_;
  }

  // Adds the controller and the stabilizer to the root and connects them with the parts built so
  // far, then adds the effects, the skin handling, the marker, the arrow and the sounds.
  void BuildController() {
    JsonReader c = r_.Object("controller");
    auto* controller = root_->AddComponent<SpiderController>();
    auto* stab = root_->AddComponent<Stabilizer>();
    controller->bodyRigidbody = bodyRb_;
    controller->movementForce = c.Float("movementForce");
    controller->airControlForce = c.Float("airControlForce");
    controller->jumpForce = c.Float("jumpForce");
    controller->worldLayerMask = engine::LayerMask::FromJson(c, "worldLayers");
    controller->playerLayerMask = engine::LayerMask::FromJson(c, "playerLayers");
    controller->speedUpAmountIncreaseByTakeItem = c.Float("speedUpAmountIncreaseByTakeItem", 5.0f);
    controller->jumpAmountIncreaseByTakeItem = c.Float("jumpAmountIncreaseByTakeItem", 2.0f);
    controller->webMaker = webMaker_;
    controller->bodyAnimator = animator_;
    controller->aimPosition = aim_;
    // Index 2 is the hand, so the web starts there.
    controller->startWebRigidbody = webArm_.bones[2];
    FighterLook::LinkDrawnWebArm(*controller, webArm_.line);
    auto* particles = root_->AddComponent<SpiderParticle>();
    FighterStatusParts::BuildStatusEffects(*particles, *body_, look_.order + 12);
    controller->spiderParticle = particles;
    auto* skins = root_->AddComponent<SpiderSkinCustomizePSB>();
    for (const Arm* arm : {&webArm_, &weaponArm_})
      if (auto* line = arm->line->GetComponent<engine::LineRenderer>()) skins->limbLines.emplace_back(line);
    controller->skinCustomize = skins;
    controller_ = controller;
    // The abdomen's sprite stands for the whole fighter when the marker judges whether it is in
    // view. The "marker" values are optional: without them the reader works on an empty object and
    // BuildMarker's fallbacks apply.
    FighterStatusParts::BuildMarker(*root_, *bodyRb_, abdomen_->GetComponent<engine::SpriteRenderer>(), health_,
                                    r_.Has("marker") ? r_.Object("marker") : JsonReader(kNoValues, kFile, "marker"),
                                    look_.order + 14);
    BuildFighterArrow(*controller, *body_, r_.Object("arrow"), look_.order + 8);
    controller->jumpSound = Sound(body_, "jump");
    GameObject* equip = scene_.CreateGameObject("EquipSound", root_);
    Sound(equip, "equip");
    controller->equipEquipmentSound = equip->AddComponent<PlayRandomSound>();
    // The web maker was built before the controller existed, so its link back is set here.
    webMaker_->spiderController = controller;

    JsonReader s = r_.Object("stabilizer");
    stab->targetRigidBody = bodyRb_;
    // Taken from the controller so that both agree on what counts as ground; it has to follow the
    // line that fills the controller's mask.
    stab->worldLayers = controller->worldLayerMask;
    stab->groundedCheckRadius = Positive(s, "groundedCheckRadius");
    stab->targetHeight = Positive(s, "targetHeight");
    stab->heightOffsetTolerance = Positive(s, "heightOffsetTolerance");
    stab->drownForce = s.Float("drownForce");
    stab->groundMaxVelocity = Positive(s, "groundMaxVelocity");
    stab->airMaxVelocity = Positive(s, "airMaxVelocity");
    stab->maxIdleVelocity = s.Float("maxIdleVelocity");
    stab->idleStabilizeForce = s.Float("idleStabilizeForce");
    stab->gravityScaleOnGround = s.Float("gravityScaleOnGround");
    stab->gravitiyScaleMidAir = s.Float("gravitiyScaleMidAir");
    stab->rotationForce = s.Float("rotationForce");
    stab->groundTracker = kGroundTrackerTemplate;
    // The ground check has to reach at least as far as the highest standing height allowed. With a
    // target height of 8 and a tolerance of 1, a radius of 9 passes and 8.5 is refused.
    if (stab->groundedCheckRadius < stab->targetHeight + stab->heightOffsetTolerance)
      s.Fail("groundedCheckRadius", "must reach targetHeight + heightOffsetTolerance");
  }

  // The outfit pieces drawn on the body: the hat on the head, the coat over the abdomen, a
  // glove on each hand and a shoe on each foot. Pictures are upright (y up) and face +x; the
  // parts' frames have their up axis along +x, hence the quarter turns.
  void BuildOutfits() {
    using Placement = FighterSkinParts::Placement;
    const float outline = look_.outline;
    // The controller gets one renderer per worn place, so gloves add two and shoes add one for
    // each leg, all of the same type.
    auto add = [this](GameObject* part, EquipmentType type, const Placement& p) {
      controller_->equipmentRenderers.emplace_back(FighterSkinParts::AddEquipmentRenderer(*part, type, p));
    };
    // The pictures scale with the part they cover. For a head radius of 2 the hat's centre is at
    // (0.2, 2.6) upright, which is (2.6, -0.2) in the head's frame. Its order of +7 lies above the
    // pupils at +6.
    const float h = headRadius_;
    add(head_, EquipmentType::Hat,
        {BodyLocal({0.1f * h, 1.3f * h}), -90.0f, {h * 2.3f, h * 1.7f}, look_.order + 7, outline});
    const float b = bodyRadius_;
    // An order of +3 puts the coat over the belly and marking at +2 but under the head at +4.
    add(body_, EquipmentType::Coat,
        {BodyLocal({-0.05f * b, -0.2f * b}), -90.0f, {b * 2.0f, b * 1.55f}, look_.order + 3, outline});
    for (const Arm* arm : {&webArm_, &weaponArm_})
      add(arm->hand, EquipmentType::Gloves, {{}, -90.0f, Vector2::one() * handRadius_ * 2.7f, look_.order + 7, outline});
    // The sole toward the tip of the shin (the shin's +x), the toe across it.
    for (const Foot& foot : feet_)
      add(foot.shin, EquipmentType::Shoes,
          {{foot.length - foot.width * 0.2f, 0}, 90.0f, Vector2::one() * foot.width * 2.6f, look_.order, outline});
  }

  // The brain and its movement planner; the match switches them on for computer fighters.
  void BuildBrain() {
    JsonReader b = r_.Object("brain");
    GameObject* brain = scene_.CreateGameObject("Brain", root_);
    // The brain first: it sets the move target that the planner turns into input in the same step.
    auto* ai = brain->AddComponent<SpiderAI>();
    ai->platformLayerMask = engine::LayerMask::FromJson(b, "platformLayers");
    auto* planner = brain->AddComponent<SpiderMoveHelper>();
    planner->worldLayerMask = engine::LayerMask::FromJson(b, "worldLayers");
    // The component's own starting value is the fallback, so leaving the field out changes
    // nothing.
    planner->angleErrorWebMaker = b.Float("angleErrorWebMaker", planner->angleErrorWebMaker);
    planner->webMakerCooldown = b.Float("webMakerCooldown", planner->webMakerCooldown);
  }

  engine::Scene& scene_;
  JsonReader r_;
  FighterLook look_;
  int limbLayer_ = 0;
  int bodyLayer_ = 0;
  GameObject* root_ = nullptr;
  GameObject* body_ = nullptr;
  Rigidbody2D* bodyRb_ = nullptr;
  SpiderHealthSystem* health_ = nullptr;
  GameObject* aim_ = nullptr;
  GameObject* skeleton_ = nullptr;
  SpiderAnimator* animator_ = nullptr;
  Arm webArm_;
  Arm weaponArm_;
  // A shin with the length and width that BuildOutfits needs to place and scale its shoe.
  struct Foot {
    GameObject* shin;
    float length;
    float width;
  };
  std::vector<Foot> feet_;
  GameObject* abdomen_ = nullptr;
  GameObject* head_ = nullptr;
  // The radii are stored by the steps that read them and used again in BuildOutfits to size the
  // hat, coat and gloves.
  float bodyRadius_ = 1.0f;
  float headRadius_ = 1.0f;
  float handRadius_ = 1.0f;
  SpiderController* controller_ = nullptr;
  // An empty object for reading optional sections; being static, it outlives any reader made on
  // it.
  inline static const engine::Json kNoValues = engine::Json::object();
  WeaponManager* weaponManager_ = nullptr;
  WebMaker* webMaker_ = nullptr;
};

// A weightless body with a fixed joint that isn't connected to anything yet. The stabilizer is
// given this template by name.
GameObject* BuildGroundTracker(engine::Scene& scene, const engine::Json&) {
  GameObject* o = scene.CreateGameObject("GroundTracker");
  auto* rb = o->AddComponent<Rigidbody2D>();
  rb->SetMass(1.0f);
  rb->SetGravityScale(0.0f);
  o->AddComponent<engine::FixedJoint2D>();
  return o;
}

// The default decal, a plain star. It ignores its values, unlike the function of the same name in
// FighterSkinParts, which draws a skin's own shape and colour.
GameObject* BuildWebDecal(engine::Scene& scene, const engine::Json&) {
  GameObject* o = scene.CreateGameObject("WebDecal");
  FighterLook::AddWebDecalLook(o);
  return o;
}

}  // namespace

GameObject* BuildFighter(engine::Scene& scene, const engine::Json& values) {
  return FighterBuilder(scene, values).Build();
}

// Stores the values with the fighter's template, so BuildFighter receives them whenever one is
// created. If no catalogue is loaded yet, the last call registers nothing; the skins' decals are
// then registered when a fighter is built.
void RegisterFighterTemplates(const engine::Json& values) {
  auto& reg = engine::TemplateRegistry::Global();
  reg.Register(kFighterTemplate, BuildFighter, values);
  reg.Register(kGroundTrackerTemplate, BuildGroundTracker);
  reg.Register(kWebDecalTemplate, BuildWebDecal);
  RegisterSkinMarkingShapes();
  RegisterOutfitShapes();
  FighterSkinParts::RegisterWebDecals(reg);
}

// Reads the values from the content folder and passes them to the overload above, which also
// accepts values from elsewhere.
void RegisterFighterTemplates() {
  RegisterFighterTemplates(engine::Content::LoadJson(engine::Content::Path("fighter.json")));
}

}  // namespace game
