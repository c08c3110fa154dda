/*
 * Builds the object trees a boss test plays with by hand and steps frames until a condition holds.
 * The pooling methods create an inactive object under the name the boss code computes for it, wire
 * its components and pass it to PoolLive as their last step, so it has to be pooled before
 * anything rents that name. MakeCore then creates the core, whose data points at the gauges and
 * timing made in the constructor, and stores it in `core`. The controller and animator speed are
 * read back through that pointer.
 */
#include "tests/game/opponents/boss/boss_world.h"

#include <fmt/format.h>

#include "engine/canvas/image.h"
#include "engine/core/json.h"
#include "engine/core/time.h"
#include "engine/core/type.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/primitives.h"
#include "game/cutting/cut_target.h"
#include "game/frame/settings/game_settings.h"
#include "game/stage/stage_services.h"
#include "tests/game/stage/stage_test_util.h"

namespace Orvane::bosstest {

namespace {

constexpr int kCutLayer = int(GameSettings::eLayer::CutObject);

// Parenting with false keeps the child's local values, so `at` is an offset from the parent and
// not a world position.
eng::GameObject* ChildOf(eng::GameObject* parent, const std::string& name, eng::Vector3 at = {0, 0, 0}) {
  eng::GameObject* g = eng::GameObject::Create(name);
  g->transform()->SetParent(parent->transform(), false);
  g->transform()->localPosition = at;
  return g;
}

}  // namespace

// The pool entry takes its name from `live`, so the object must carry its final name before the
// call. Entries are appended without looking for an earlier one, so pooling the same name twice
// leaves two entries in the table.
void BossWorld::PoolLive(eng::GameObject* live) {
  // The template is a bare stand-in of the same name: the pool hands out the
  // live object and takes it back under the pool root, as it does a copy.
  eng::GameObject* stand_in = MakeTemplate(live->name());
  live->transform()->SetParent(poolRoot, false);
  ResourcePack::ObjectPool pool;
  pool.prefab = stand_in;
  pool.parent = poolRoot;
  pool.is_enable_multi_instance = false;
  pool.list.emplace_back(live);
  pack->_resource_table.push_back(std::move(pool));
}

// The hooks go into the shared stage services and capture `this`. A test can therefore flip
// tutorialPlaying or tutorialWaiting at any time and the next call sees the new value, but the
// hooks must not be called once this world is gone.
BossWorld::BossWorld() {
  auto& hooks = StageServices::current();
  hooks.isTutorialPlaying = [this] { return tutorialPlaying; };
  hooks.isWaitTutorial = [this] { return tutorialWaiting; };
  hpGauge = MakeGauge("HPGauge");
  tapGauge = MakeGauge("TapGauge");
  timing = std::make_shared<BossDataSettingsAsset>("TestTiming");
}

// The clips have a length but no tracks: they take up time, so state changes can be timed, without
// moving any part of the model.
std::shared_ptr<eng::AnimatorController> BossWorld::BossAnimController(float seconds) {
  eng::Json states = eng::Json::array();
  const char* names[] = {"Idle",
                         "Ready",
                         "Shoot",
                         "Falter",
                         "Run",
                         "AttackSwordRight",
                         "AttackSwordRightPattern01",
                         "AttackSwordRightPattern02",
                         "AttackSwordLeft",
                         "Cutin00",
                         "Cutin01",
                         "AttackStab",
                         "AttackParring"};
  // A state's number is its index in `names`, so the order of the names matters. The bound has to
  // match the array: a name added without raising it is left out, and a bound raised alone reads
  // past the end.
  for (int i = 0; i < 13; ++i) {
    // Index 0 is Idle and 4 is Run; the other states play once.
    const bool loop = i == 0 || i == 4;
    eng::Json clip = {{"length", seconds}, {"tracks", eng::Json::array()}};
    if (loop) clip["wrapMode"] = "loop";
    states.push_back({{"name", names[i]}, {"number", i}, {"clip", clip}});
  }
  // AnimSpeed reads the "Speed" parameter declared here, which starts at 1.
  const eng::Json doc = {{"parameters", eng::Json::array({{{"name", "State"}, {"type", "int"}, {"default", 0}},
                                                           {{"name", "Speed"}, {"type", "float"}, {"default", 1}}})},
                         {"blend", 0.05},
                         {"layers", eng::Json::array({{{"name", "Base Layer"}, {"defaultState", "Idle"}, {"states", states}}})}};
  return eng::AnimatorController::FromJson(doc, "TestBoss", "test");
}

Item_HPGauge* BossWorld::MakeGauge(const std::string& name) {
  eng::GameObject* g = eng::GameObject::Create(name);
  auto* gauge = g->AddComponent<Item_HPGauge>();
  gauge->_back_gauge = ChildOf(g, "Back")->AddComponent<eng::Image>();
  gauge->_front_gauge = ChildOf(g, "Front")->AddComponent<eng::Image>();
  return gauge;
}

// `type` is the registered name of the controller class, looked up at run time, so one builder
// serves every controller class. The object is switched off before its first component is added
// and pooled only when fully wired.
eng::GameObject* BossWorld::PoolController(eBossKind kind, const std::string& type) {
  const std::string name = BossCore::ControllerName(kind);
  eng::GameObject* g = eng::GameObject::Create(name);
  g->SetActive(false);
  g->setTag("Character");
  g->setLayer(kCutLayer);
  auto* rb = g->AddComponent<eng::Rigidbody>();
  rb->setDrag(8.0f);
  // With Y and all rotation frozen, the body can only slide along X and Z and never tips over.
  rb->setConstraints(eng::RigidbodyConstraints::FreezePositionY | eng::RigidbodyConstraints::FreezeRotation);
  auto* box = g->AddComponent<eng::BoxCollider>();
  box->setSize({1.4f, 2.4f, 0.9f});
  // Half of the 2.4 height, so the box spans 0 to 2.4 and the object's origin lies at the feet.
  box->setCenter({0, 1.2f, 0});
  g->AddComponent<CutTarget>()->setCutMaterial(capMaterial);
  const eng::TypeInfo* info = eng::TypeRegistry::Find(type);
  EXPECT_NE(info, nullptr) << type;
  // An unknown type, or one that is no BossController, ends as null here. EXPECT is used because
  // ASSERT cannot return from a function with a result; the early return below then hands back an
  // object that was never pooled.
  auto* ctrl = dynamic_cast<BossController*>(info ? g->AddComponent(*info) : nullptr);
  EXPECT_NE(ctrl, nullptr) << type;
  if (!ctrl) return g;
  ctrl->_self_rb = rb;
  ctrl->_collider = box;

  eng::GameObject* attack = ChildOf(g, "AttackCollider");
  attack->setTag("BossWeapon");
  auto* arb = attack->AddComponent<eng::Rigidbody>();
  // The attack part has a body of its own, which would otherwise fall away from the boss.
  arb->setUseGravity(false);
  auto* sphere = attack->AddComponent<eng::SphereCollider>();
  sphere->setIsTrigger(true);
  sphere->setRadius(0.5f);
  auto* collider = attack->AddComponent<BossAttackCollider>();
  collider->_self_rb = arb;
  ctrl->_attack_collider = collider;

  // Both senders share this shape and differ in name and action type. The lambda holds `g` and
  // `ctrl` by reference, so it is usable only inside this call and after `ctrl` is set.
  auto sender = [&](const char* n, BossActionSender::eActionType t) {
    eng::GameObject* s = ChildOf(g, n);
    auto* trigger = s->AddComponent<eng::BoxCollider>();
    trigger->setIsTrigger(true);
    trigger->setSize({6, 3, 0.5f});
    auto* a = s->AddComponent<BossActionSender>();
    a->_boss = ctrl;
    a->_action_type = t;
    return a;
  };
  ctrl->_move_action_sender = sender("MoveSender", BossActionSender::eActionType::Move);
  ctrl->_attack_action_sender = sender("AttackSender", BossActionSender::eActionType::Attack);
  eng::GameObject* effect = ChildOf(g, "FalterEffect");
  ctrl->_falter_effect_obj = effect;

  PoolLive(g);
  return g;
}

// The name depends on both the world and the stage type, so a test must pass the pair its stage
// row will ask for.
eng::GameObject* BossWorld::PoolModel(int world, bool boss_stage, int weapons) {
  const std::string name = BossModel::TemplateName(world, boss_stage ? eStageType::Boss : eStageType::MiddleBoss);
  eng::GameObject* root = eng::GameObject::Create(name);
  root->SetActive(false);
  root->setLayer(int(GameSettings::eLayer::Char));
  auto* animator = root->AddComponent<eng::Animator>();
  animator->controller = BossAnimController();
  auto* anim = root->AddComponent<BossAnimation>();
  anim->_animator = animator;
  root->AddComponent<SkinAttachment>();

  // Position and scale repeat the centre and size of the collider box in PoolController, so the
  // visible body fills what can be hit. Change them together.
  eng::GameObject* body = ChildOf(root, "body", {0, 1.2f, 0});
  body->transform()->localScale = {1.4f, 2.4f, 0.9f};
  auto* skinned = body->AddComponent<eng::SkinnedMeshRenderer>();
  skinned->sharedMesh = eng::Primitives::Box();
  skinned->sharedMaterials = {bodyMaterial};
  ChildOf(root, "HandPoint", {0.6f, 1.4f, 0.4f});
  eng::GameObject* gunPart = ChildOf(root, "BossGun", {0.6f, 1.4f, 0.5f});
  ChildOf(gunPart, "Gun")->AddComponent<stagetest::TestGun>();
  eng::GameObject* swordPoint = ChildOf(root, "SwordPoint", {0.7f, 1.4f, 0.6f});

  auto* model = root->AddComponent<BossModel>();
  model->AuthoringDefaults();
  for (int kind = 0; kind < BossModel::kWeaponKindCount; ++kind) {
    // `weapons` sets the number of swords alone. With 0, the sword list stays empty while each
    // other kind still gets two.
    const int count = kind == int(BossCore::eWeaponKind::Sword) ? weapons : 2;
    for (int i = 0; i < count; ++i) {
      // Weapons of a kind are stacked 0.4 apart: number 0 at height 0, number 1 at 0.4. Their
      // colliders are 1.2 high, so neighbours overlap.
      eng::GameObject* w = ChildOf(swordPoint, fmt::format("Weapon{}_{}", kind, i), {0, 0.4f * float(i), 0.3f});
      w->AddComponent<eng::MeshFilter>()->setMesh(eng::Primitives::Box());
      w->AddComponent<eng::MeshRenderer>()->sharedMaterials = {bodyMaterial};
      auto* c = w->AddComponent<eng::BoxCollider>();
      c->setSize({0.3f, 1.2f, 0.2f});
      w->AddComponent<CutTarget>()->Set(w->transform(), capMaterial);
      auto* weapon = w->AddComponent<CommonDefeatObject>();
      weapon->_collider = c;
      weapon->_renderer = w->GetComponent<eng::MeshRenderer>();
      model->_weapon_infos[size_t(kind)].weapons.emplace_back(weapon);
    }
  }

  PoolLive(root);
  return root;
}

// Fills in the core's data but does not start it. It stands at z 20, turned to face back towards
// the origin. A second call replaces `core`, and Controller and AnimSpeed then follow the new one.
BossCore* BossWorld::MakeCore(eBossKind kind, BossCore::eWeaponKind weapon) {
  eng::GameObject* g = eng::GameObject::Create("BossCore");
  g->transform()->setPosition({0, 0, 20});
  g->transform()->setLocalEulerAngles({0, 180, 0});
  core = g->AddComponent<BossCore>();
  core->_boss_root = g->transform();
  core->_data.bossKind = kind;
  core->_data.weaponKind = weapon;
  core->_data.hpGauge = hpGauge;
  core->_data.tapGauge = tapGauge;
  core->_data.moveSenderPoint.Pos = {0, 0, 12};
  core->_data.attackSenderPoint.Pos = {0, 0, 3};
  core->_data.bossData = timing;
  return core;
}

// The condition is tested before each frame, so one that already holds costs no frames. It may be
// called max_frames + 1 times and should have no side effects.
bool BossWorld::Until(const std::function<bool()>& done, int max_frames) {
  for (int i = 0; i < max_frames; ++i) {
    if (done()) return true;
    Frames(1);
  }
  // Looks once more, since the last frame stepped may be the one that fulfilled it.
  return done();
}

// Gives 0 when the condition already holds and -1 on a timeout, so a caller can tell the two
// apart.
float BossWorld::TimeUntil(const std::function<bool()>& done, int max_frames) {
  const float start = eng::Time::time();
  if (!Until(done, max_frames)) return -1.0f;
  return eng::Time::time() - start;
}

// Gives -1 while the core, controller, animation or animator is still absent, so it can be polled
// from the start.
float BossWorld::AnimSpeed() const {
  const BossController* c = Controller();
  BossAnimation* anim = c ? c->anim() : nullptr;
  eng::Animator* a = anim ? anim->animator() : nullptr;
  return a ? a->GetFloat("Speed") : -1.0f;
}

DefeatObjectInfo BossWorld::Pieces(int n, eng::Vector3 at, eng::Vector3 normal) {
  DefeatObjectInfo info;
  eng::GameObject* container = eng::GameObject::Create("Body_Cutterd");
  container->transform()->setPosition(at);
  for (int i = 0; i < n; ++i) {
    // Even pieces sit at x -0.3 and odd ones at 0.3, on either side of a plane with the default
    // normal. From the third piece on, positions repeat: 0 and 2 share a spot.
    eng::GameObject* p = ChildOf(container, fmt::format("body_piece{}", i), {i % 2 ? 0.3f : -0.3f, 0, 0});
    p->setLayer(kCutLayer);
    p->AddComponent<eng::MeshFilter>()->setMesh(eng::Primitives::Box());
    p->AddComponent<eng::MeshRenderer>()->sharedMaterials = {bodyMaterial};
    p->AddComponent<CutTarget>()->setTarget(p->transform());
    info.cutObjects.emplace_back(p);
  }
  info.plane = CutPlane{at, normal};
  return info;
}

}  // namespace Orvane::bosstest
