/*
 * Assembles the player, the camera rig and a wind effect as live object trees, then turns each
 * into a JSON document. Components are joined by plain pointers, so a part has to exist before
 * another component's field can refer to it. SaveAndDestroy ends the life of the tree, and no
 * object pointer may be used after it. The animator controller and the animation clip are written
 * into the finished document as path strings.
 */
#include "tools/stagegen/player_rig.h"

#include "engine/anim/animation.h"
#include "engine/anim/animator.h"
#include "engine/core/camera.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/default_assets.h"
#include "engine/render/particle_system.h"
#include "game/cutting/mesh_slicer.h"
#include "game/cutting/slasher.h"
#include "game/frame/settings/game_settings.h"
#include "game/skins/sword_animation.h"
#include "game/stage/camera_shaker.h"
#include "game/stage/main_camera_controller.h"
#include "game/stage/particle_emitter.h"
#include "game/stage/playable_movement.h"
#include "game/stage/player.h"
#include "game/stage/player_game_over.h"
#include "game/stage/player_slow_field.h"
#include "game/stage/slow_particle.h"
#include "game/ui/tween/tween_position.h"
#include "game/ui/tween/tween_rotation.h"
#include "game/ui/tween/tween_scale.h"
#include "game/ui/widgets/camera_scaler.h"

namespace stagegen {

namespace {

using L = Orvane::GameSettings::eLayer;

// A kinematic body without gravity is moved by code and not by forces, which suits the trigger
// volumes below.
eng::Rigidbody* Kinematic(eng::GameObject* g) {
  auto* rb = g->AddComponent<eng::Rigidbody>();
  rb->setIsKinematic(true);
  rb->setUseGravity(false);
  return rb;
}

// Adds one tween and leaves it disabled, so that it does not run on its own. Tweens that must move
// together carry the same group name and duration, as the two InSword ones do with 0.18.
template <class T>
T* Tween(eng::GameObject* g, const char* group, eng::Vector3 from, eng::Vector3 to, float duration,
         Orvane::Tween::ePlayType play = Orvane::Tween::ePlayType::PlayOnce) {
  auto* t = g->AddComponent<T>();
  t->_group_name = group;
  t->_from = from;
  t->_to = to;
  t->_duration = duration;
  t->_play_type = play;
  t->setEnabled(false);
  return t;
}

// A short burst of sparks, played when the sword is put away.
void Sparks(eng::GameObject* g, Color color, int count) {
  auto* ps = g->AddComponent<eng::ParticleSystem>();
  ps->main.loop = false;
  ps->main.duration = 0.3f;
  ps->main.playOnAwake = false;
  ps->main.startLifetime = eng::RangeF(0.25f, 0.5f);
  ps->main.startSpeed = eng::RangeF(1.5f, 3.5f);
  ps->main.startSize = eng::RangeF(0.04f, 0.09f);
  ps->main.startColor = color;
  ps->main.startColor2 = Hex(0xffffff);
  // World space leaves the sparks where they were born while the runner moves on.
  ps->main.simulationSpace = eng::ParticleSystemSimulationSpace::World;
  // No steady flow: the single burst at time 0 is the whole effect.
  ps->emission.rateOverTime = 0;
  ps->emission.bursts = {eng::ParticleBurst{0, count, 1, 0.1f}};
  ps->shape.shapeType = eng::ParticleSystemShapeType::Sphere;
  ps->shape.radius = 0.1f;
  ps->overLifetime.sizeEnabled = true;
  ps->overLifetime.size = eng::LinearCurve(1, 0);
  ps->sharedMaterials = {eng::DefaultAssets::FindMaterial("Default-Particle")};
}

}  // namespace

// The root's origin is at the feet. Turn holds the model and View holds the eyes, the sword and
// the slow field, so body and gaze can rotate apart; the movement component gets both transforms.
eng::Json PlayerTemplate(Library& lib) {
  using eng::PrimitiveType;
  eng::GameObject* root = Root("Player");
  root->setTag("Player");
  root->setLayer(int(L::Player));
  Kinematic(root);
  // With height 1.8 and centre 0.9 the capsule reaches from the ground to 1.8. As a trigger it
  // detects overlaps and blocks nothing.
  auto* body = root->AddComponent<eng::CapsuleCollider>();
  body->setIsTrigger(true);
  body->setRadius(0.35f);
  body->setHeight(1.8f);
  body->setCenter({0, 0.9f, 0});

  eng::GameObject* turn = Child(root, "Turn");
  eng::GameObject* model = Child(turn, "ModelRoot");
  eng::GameObject* view = Child(root, "View");
  eng::GameObject* eyes = Child(view, "CameraPoint", {0, 1.55f, 0});

  // What the runner sees of its sword when it draws and stores it.
  eng::GameObject* swordRoot = Child(eyes, "SwordRoot", {0.42f, -0.42f, 0.95f});
  // The end values repeat SwordRoot's own resting position; change them together, or the drawn
  // sword comes to rest somewhere else than where it was placed.
  Tween<Orvane::Tween_Position>(swordRoot, "InSword", {0.55f, -1.1f, 0.8f}, {0.42f, -0.42f, 0.95f}, 0.18f);
  Tween<Orvane::Tween_Rotation>(swordRoot, "InSword", {0, 0, -40}, {0, 0, 0}, 0.18f);
  eng::GameObject* sword = Child(swordRoot, "Sword");
  eng::GameObject* blade = Child(sword, "Blade");
  auto steel = lib.Mat("Materials/Player/Blade", Hex(0xe6eef7), Hex(0x1a1e26));
  auto gold = lib.Mat("Materials/Player/Guard", Hex(0xf2b52a), Hex(0x2a1a00));
  auto wrap = lib.Mat("Materials/Player/Wrap", Hex(0x2a2230));
  Part(blade, "Grip", PrimitiveType::Cylinder, wrap, {0, 0, 0}, {0.06f, 0.14f, 0.06f});
  Part(blade, "Guard", PrimitiveType::Cylinder, gold, {0, 0.16f, 0}, {0.18f, 0.02f, 0.18f});
  // Centred at 0.85 and 1.35 long, the blade runs from 0.175 to 1.525, a little short of the tip's
  // centre at 1.6.
  Part(blade, "Edge", PrimitiveType::Cube, steel, {0, 0.85f, 0}, {0.04f, 1.35f, 0.09f});
  Part(blade, "Tip", lib.Shape("Tip", eng::Primitives::Cone(0.5f, 1.0f, 4)), steel, {0, 1.6f, 0}, {0.04f, 0.16f, 0.09f}, {0, 45, 0});
  // Gets no controller here; walk writes its path into the saved document.
  sword->AddComponent<eng::Animator>();
  auto* swordAnim = sword->AddComponent<Orvane::SwordAnimation>();
  swordAnim->_animator = sword->GetComponent<eng::Animator>();
  eng::GameObject* putEffect = Child(eyes, "PutSwordEffect", {0.3f, -0.5f, 0.9f});
  Sparks(putEffect, Hex(0xfff1b8), 24);
  auto* putEmitter = putEffect->AddComponent<Orvane::ParticleEmitter>();
  putEmitter->_particle = putEffect->GetComponent<eng::ParticleSystem>();

  // The slow field: a volume ahead of the runner, at the height bullets fly.
  eng::GameObject* field = Child(view, "SlowField");
  field->setLayer(int(L::Player));
  Kinematic(field);
  auto* fieldBox = field->AddComponent<eng::BoxCollider>();
  fieldBox->setIsTrigger(true);
  // Together with the centre this covers 4.5 to each side, heights from -1.5 to 4.5 and distances
  // from 2 to 9 ahead. As a child of View it turns with the gaze.
  fieldBox->setSize({9, 6, 7});
  fieldBox->setCenter({0, 1.5f, 5.5f});
  auto* slowField = field->AddComponent<Orvane::PlayerSlowField>();

  // A separate object and body from the root's capsule, so the game-over component has a shape of
  // its own.
  eng::GameObject* hit = Child(root, "HitBox");
  hit->setLayer(int(L::Player));
  Kinematic(hit);
  auto* hitBox = hit->AddComponent<eng::BoxCollider>();
  hitBox->setIsTrigger(true);
  hitBox->setSize({0.9f, 1.8f, 0.9f});
  hitBox->setCenter({0, 0.9f, 0});
  auto* gameOver = hit->AddComponent<Orvane::PlayerGameOver>();

  eng::GameObject* slasherObject = Child(root, "Slasher");
  // The real slasher, with its slicer beside it: strokes cut meshes apart.
  auto* cutter = slasherObject->AddComponent<Orvane::MeshSlicer>();
  auto* slasher = slasherObject->AddComponent<Orvane::Slasher>();
  slasher->_cutter = cutter;

  auto* move = root->AddComponent<Orvane::PlayableMovement>();
  move->_self_rb = root->GetComponent<eng::Rigidbody>();
  move->_ctrl_trans = root->transform();
  move->_look_at_trans = view->transform();
  move->_rot_trans = turn->transform();
  auto* player = root->AddComponent<Orvane::Player>();
  player->_sword_anim = swordAnim;
  player->_put_sword_effect = putEmitter;
  player->_move = move;
  player->_slasher_origin = slasher;
  player->_slow_field = slowField;
  player->_game_over = gameOver;
  player->_camera_point = eyes->transform();
  player->_model_root = model->transform();

  eng::Json doc = SaveAndDestroy(root);
  // Find the sword and give it its controller by name.
  std::function<void(eng::Json&)> walk = [&walk](eng::Json& o) {
    // Every Animator in the tree gets this controller. The sword's is the only one added above; a
    // second one would need its own test here.
    for (auto& c : o["components"])
      if (c["$type"] == "eng.Animator") c["controller"] = "Controllers/Sword";
    for (auto& ch : o["children"]) walk(ch);
  };
  walk(doc);
  return doc;
}

// Each motion is given to its own level of the chain, so several can play at once and their
// offsets add up. The order matters, because a level moves in the space of the one above it: the
// boss fight's -2.5 goes straight back along whatever direction the arm faces at that moment.
eng::Json CameraRig() {
  eng::GameObject* root = Root("MainCameraController");
  // Arm: the title and end-of-stage view ("in" played forward) and the
  // runner's eyes ("in" played back); Menu: the skin list's side view;
  // Boss: the boss fight's pull-back; Sway: the title's idle sway; Neck:
  // turned by the controller; the camera itself shakes.
  eng::GameObject* arm = Child(root, "Arm");
  // Ends 3.6 ahead of the eyes, while the next tween turns the arm by 192 degrees, so the camera
  // looks back at the runner. Both last 0.7 and arrive together.
  Tween<Orvane::Tween_Position>(arm, "in", {0, 0, 0}, {0.6f, 0.15f, 3.6f}, 0.7f);
  Tween<Orvane::Tween_Rotation>(arm, "in", {0, 0, 0}, {6, 192, 0}, 0.7f);
  eng::GameObject* menu = Child(arm, "Menu");
  Tween<Orvane::Tween_Position>(menu, "skin_select", {0, 0, 0}, {-0.9f, 0.1f, 0.4f}, 0.5f);
  eng::GameObject* boss = Child(menu, "Boss");
  Tween<Orvane::Tween_Position>(boss, "BossFight", {0, 0, 0}, {0, 0.8f, -2.5f}, 0.6f);
  eng::GameObject* sway = Child(boss, "Sway");
  Tween<Orvane::Tween_Position>(sway, "in_loop", {0, -0.03f, 0}, {0, 0.04f, 0}, 2.2f, Orvane::Tween::ePlayType::PingPong);
  eng::GameObject* neck = Child(sway, "Neck");
  eng::GameObject* cam = Child(neck, "MainCamera");
  cam->setTag("MainCamera");
  Tween<Orvane::Tween_Rotation>(cam, "in_camera", {8, 0, 0}, {0, 0, 0}, 0.4f);
  auto* camera = cam->AddComponent<eng::Camera>();
  camera->fieldOfView = 80;
  camera->nearClipPlane = 0.1f;
  camera->farClipPlane = 260;
  // Clears the one bit of the UI layer, so this camera leaves that layer out and keeps the others.
  camera->cullingMask = ~(1 << int(L::UI));
  auto* scaler = cam->AddComponent<Orvane::CameraScaler>();
  scaler->_camera = camera;
  scaler->_target_resolution = {1080, 1920};
  // The same value as fieldOfView above; keep the two in step.
  scaler->_default_size = 80;
  auto* shaker = cam->AddComponent<Orvane::CameraShaker>();
  auto* clips = root->AddComponent<eng::Animation>();
  // The clip waits until something plays it; otherwise it would run at the start.
  clips->playAutomatically = false;
  auto* ctrl = root->AddComponent<Orvane::MainCameraController>();
  ctrl->_camera_animation = clips;
  ctrl->_neck = neck->transform();
  ctrl->_shaker = shaker;
  ctrl->_scaler = scaler;
  ctrl->_skin_select_rot = {4, -24, 0};
  eng::Json doc = SaveAndDestroy(root);
  // The Animation sits on the root, so the root's own component list is enough and the children
  // need no walk.
  for (auto& c : doc["components"])
    if (c["$type"] == "eng.Animation") {
      c["clip"] = "Clips/DeadAnimation_01";
      c["clips"] = eng::Json::array({"Clips/DeadAnimation_01"});
    }
  return doc;
}

eng::Json WindEffect() {
  eng::GameObject* root = Root("EffectTrails01");
  // Streaks from ahead of the camera rushing past it; turned so the cone
  // of the emitter points back at the eyes.
  eng::GameObject* streaks = Child(root, "Streaks", {0, 0, 9}, {0, 180, 0});
  auto* ps = streaks->AddComponent<eng::ParticleSystem>();
  ps->main.loop = true;
  ps->main.duration = 1;
  ps->main.playOnAwake = false;
  // At 14 to 22 units per second a streak covers between 4.9 and 13.2 units in its life. Starting
  // 9 ahead, the slowest die before they reach the eyes and the fastest pass behind them.
  ps->main.startLifetime = eng::RangeF(0.35f, 0.6f);
  ps->main.startSpeed = eng::RangeF(14, 22);
  ps->main.startSize = eng::RangeF(0.015f, 0.035f);
  ps->main.startColor = Color(1, 1, 1, 0.55f);
  ps->main.startColor2 = Color(0.85f, 0.93f, 1, 0.3f);
  ps->main.simulationSpace = eng::ParticleSystemSimulationSpace::World;
  // Leaves room to spare: 60 per second for at most 0.6 s is about 36 alive at once.
  ps->main.maxParticles = 120;
  ps->emission.rateOverTime = 60;
  ps->shape.shapeType = eng::ParticleSystemShapeType::Cone;
  ps->shape.radius = 3.2f;
  ps->shape.angle = 4;
  ps->renderMode = eng::ParticleSystemRenderMode::Stretch;
  ps->lengthScale = 0.05f;
  ps->overLifetime.colorEnabled = true;
  // Alpha rises to full at 30% of life and falls back to zero, so streaks do not pop in or out.
  ps->overLifetime.color.SetKeys({{Color::white(), 0}, {Color::white(), 1}}, {{0, 0}, {1, 0.3f}, {0, 1}});
  ps->sharedMaterials = {eng::DefaultAssets::FindMaterial("Default-Particle")};
  auto* slow = root->AddComponent<Orvane::SlowParticle>();
  slow->_particle = ps;
  return SaveAndDestroy(root);
}

}  // namespace stagegen
