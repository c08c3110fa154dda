// The boss controller templates, the boss data the cut-in reads, the effect
// of the stabbing weapons, and the boss's place in a boss stage.
#include "tools/stagegen/bosses.h"

#include <fmt/format.h>

#include <array>
#include <cmath>
#include <map>

#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/mesh_renderer.h"
#include "game/cutting/cut_target.h"
#include "game/frame/settings/boss_settings.h"
#include "game/frame/settings/game_settings.h"
#include "game/opponents/boss/boss_core.h"
#include "game/opponents/boss/parring_boss_controller.h"
#include "game/opponents/boss/shield_boss_controller.h"
#include "game/opponents/boss/stab_boss_controller.h"
#include "game/opponents/boss/summons_boss_controller.h"

namespace stagegen {

namespace {

using eng::PrimitiveType;
using L = Orvane::GameSettings::eLayer;
using Kind = Orvane::eBossKind;
using WK = Orvane::eBossWeaponKind;
constexpr int kWorlds = 7;

// The boss of each boss stage in turn: the plain one first, then a boss of
// each variant.
const Kind kKindCycle[] = {Kind::Normal, Kind::Environment, Kind::ObstacleSplash, Kind::Shield, Kind::Stab};

WK WeaponOf(Kind kind) {
  switch (kind) {
    case Kind::Environment: return WK::Hammer;
    case Kind::ObstacleSplash: return WK::Chainsaw;
    case Kind::Shield: return WK::TwoSword;
    default: return WK::Sword;
  }
}

bool IsBossRow(const StageRow& r) { return r.stageType == 1 || r.stageType == 3; }

// Which boss a row's stage holds: its place among the boss rows of the
// table, noted when the bosses are written (before the layouts).
std::map<int, int>& Ordinals() {
  static std::map<int, int> byPrefab;
  return byPrefab;
}
int BossOrdinal(const StageRow& row) {
  const auto it = Ordinals().find(row.prefabId);
  return it != Ordinals().end() ? it->second : row.prefabId / 6;
}

template <class T>
T* AddController(eng::GameObject* g) {
  return g->AddComponent<T>();
}

eng::Json ControllerDocument(Library& lib, Kind kind) {
  eng::GameObject* root = Root(Orvane::BossCore::ControllerName(kind));
  root->setTag("Character");
  root->setLayer(int(L::CutObject));
  auto* rb = root->AddComponent<eng::Rigidbody>();
  rb->setMass(5.0f);
  // Heavy drag keeps the charge at a run; the boss stays on its feet.
  rb->setDrag(8.0f);
  rb->setConstraints(eng::RigidbodyConstraints::FreezePositionY | eng::RigidbodyConstraints::FreezeRotation);
  auto* body = root->AddComponent<eng::BoxCollider>();
  body->setCenter({0, 1.7f, 0});
  body->setSize({2.4f, 3.4f, 1.6f});
  auto* target = root->AddComponent<Orvane::CutTarget>();
  target->_cut_material = lib.Mat("Materials/Boss/BodyCut", Hex(0xff8a8a), Hex(0x401010));

  Orvane::BossController* ctrl = nullptr;
  switch (kind) {
    case Kind::Environment: {
      auto* s = AddController<Orvane::SummonsBossController>(root);
      s->MAX = 4;
      ctrl = s;
      break;
    }
    case Kind::ObstacleSplash: {
      auto* p = AddController<Orvane::ParringBossController>(root);
      p->rate = {9.0f, 0.3f};
      eng::GameObject* effect = Child(root, "SwordEffect", {0.9f, 1.6f, 1.4f});
      Part(effect, "Spark", PrimitiveType::Sphere, lib.Mat("Materials/Boss/Spark", Hex(0xfff2a0), Hex(0xffc928)),
           {0, 0, 0}, Vector3(0.5f));
      effect->SetActive(false);
      p->_sword_effect = effect;
      ctrl = p;
      break;
    }
    case Kind::Shield: {
      auto* s = AddController<Orvane::ShieldBossController>(root);
      eng::GameObject* shields = Child(root, "Shields");
      eng::GameObject* shield = Part(shields, "Shield0", PrimitiveType::Cylinder,
                                     lib.Mat("Materials/Boss/Shield", Hex(0x8fd0ff), Hex(0x1a3050)), {0, 1.2f, 0.2f},
                                     {0.9f, 0.05f, 0.9f}, {90, 0, 0});
      s->_shield_origins = {shield};
      ctrl = s;
      break;
    }
    case Kind::Stab: {
      auto* s = AddController<Orvane::StabBossController>(root);
      eng::GameObject* row = Child(root, "StabLocators");
      for (int i = 0; i < 5; ++i) {
        // A wall of upright blades ahead of the boss; each slides along its
        // locator's forward, which is the boss's, at the character.
        eng::GameObject* l = Child(row, fmt::format("Locator{}", i), {-2.0f + float(i), 0.2f + 0.25f * float(i % 2), 1.5f});
        s->_stab_weapon_locators.emplace_back(l->transform());
      }
      ctrl = s;
      break;
    }
    default: ctrl = AddController<Orvane::BossController>(root); break;
  }
  ctrl->_self_rb = rb;
  ctrl->_collider = body;

  // The blow of an unanswered attack flies from the boss's chest.
  eng::GameObject* attack = Child(root, "AttackCollider");
  attack->setTag("BossWeapon");
  auto* arb = attack->AddComponent<eng::Rigidbody>();
  arb->setUseGravity(false);
  auto* sphere = attack->AddComponent<eng::SphereCollider>();
  sphere->setIsTrigger(true);
  sphere->setRadius(0.8f);
  sphere->setCenter({0, 1.5f, 0});
  auto* collider = attack->AddComponent<Orvane::BossAttackCollider>();
  collider->_self_rb = arb;
  ctrl->_attack_collider = collider;

  auto sender = [&](const char* name, Orvane::BossActionSender::eActionType type) {
    eng::GameObject* s = Child(root, name);
    auto* trigger = s->AddComponent<eng::BoxCollider>();
    trigger->setIsTrigger(true);
    trigger->setCenter({0, 1, 0});
    trigger->setSize({9, 3, 0.6f});
    auto* a = s->AddComponent<Orvane::BossActionSender>();
    a->_boss = ctrl;
    a->_action_type = type;
    return a;
  };
  ctrl->_move_action_sender = sender("MoveSender", Orvane::BossActionSender::eActionType::Move);
  ctrl->_attack_action_sender = sender("AttackSender", Orvane::BossActionSender::eActionType::Attack);

  // Stars circling the stunned boss's head.
  eng::GameObject* falter = Child(root, "FalterEffect", {0, 3.9f, 0});
  auto star = lib.Mat("Materials/Boss/Star", Hex(0xffe04a), Hex(0x806000));
  for (int i = 0; i < 5; ++i) {
    const float a = 6.2832f * float(i) / 5.0f;
    Part(falter, fmt::format("Star{}", i), PrimitiveType::Cone, star, {0.8f * std::cos(a), 0.1f * float(i % 2), 0.8f * std::sin(a)},
         {0.22f, 0.22f, 0.22f}, {0, 0, 180});
  }
  falter->SetActive(false);
  ctrl->_falter_effect_obj = falter;
  return SaveAndDestroy(root);
}

eng::Json SportsBallEffect() {
  using eng::Json;
  auto burst = [](const char* name, std::array<float, 4> c1, std::array<float, 4> c2, int count, float speed,
                  float size) {
    return Json{{"$type", "eng.ParticleSystem"},
                {"sharedMaterials", {"Default-Particle"}},
                {"main", {{"duration", 0.5},
                          {"loop", false},
                          {"startDelay", 0},
                          {"startLifetime", {{"min", 0.3}, {"max", 0.5}}},
                          {"startSpeed", {{"min", speed * 0.6f}, {"max", speed}}},
                          {"startSize", {{"min", size * 0.6f}, {"max", size}}},
                          {"startRotation", {{"min", 0}, {"max", 0}}},
                          {"startColor", c1},
                          {"startColor2", c2},
                          {"gravityModifier", 0.0},
                          {"simulationSpeed", 1},
                          {"maxParticles", 200},
                          {"playOnAwake", false},
                          {"useUnscaledTime", false},
                          {"simulationSpace", 0}}},
                {"emission", {{"enabled", true}, {"rateOverTime", 0},
                              {"bursts", Json::array({{{"time", 0}, {"count", count}, {"cycles", 1}, {"repeatInterval", 0.1}}})}}},
                {"shape", {{"enabled", true}, {"shapeType", 0}, {"radius", 0.15}, {"angle", 25}, {"boxSize", {1, 1, 1}}}},
                {"overLifetime", {{"colorEnabled", true},
                                  {"color", {{"colorKeys", Json::array({{{"color", {1, 1, 1, 1}}, {"time", 0}},
                                                                        {{"color", {1, 1, 1, 1}}, {"time", 1}}})},
                                             {"alphaKeys", Json::array({{{"alpha", 1}, {"time", 0}}, {{"alpha", 0}, {"time", 1}}})}}},
                                  {"sizeEnabled", true},
                                  {"size", {{"keys", Json::array({Json::array({0, 0.5}), Json::array({1, 1.4})})}}},
                                  {"rotationSpeed", 0.0},
                                  {"drag", 3}}},
                {"renderMode", 0},
                {"lengthScale", 2.0},
                {"randomSeed", 733}};
    (void)name;
  };
  // A pop of white smoke with bright flecks, as when a ball is kicked in.
  return {{"name", "EffectSportsBall00"},
          {"components", Json::array({{{"$type", "Orvane.ParticleEmitter"}, {"_particle", CRef("Visual", "eng.ParticleSystem")}}})},
          {"children", Json::array({{{"name", "Visual"},
                                     {"components", Json::array({burst("Smoke", {1, 1, 1, 0.9f}, {0.85f, 0.88f, 0.95f, 0.9f}, 16, 2.2f, 0.5f)})},
                                     {"children", Json::array({{{"name", "Flecks"},
                                                                {"components", Json::array({burst("Flecks", {1, 0.85f, 0.3f, 1}, {1, 0.5f, 0.3f, 1}, 22, 4.0f, 0.14f)})}}})}}})}};
}

}  // namespace

int BossKindOf(const StageRow& row) {
  const int n = int(sizeof(kKindCycle) / sizeof(kKindCycle[0]));
  return int(kKindCycle[BossOrdinal(row) % n]);
}

int BossWeaponKindOf(const StageRow& row) { return int(WeaponOf(Kind(BossKindOf(row)))); }

int BossWeaponCuts(int boss_kind) {
  switch (Kind(boss_kind)) {
    case Kind::Environment: return 4;     // the summons' attacks
    case Kind::ObstacleSplash: return 1;  // the duel
    case Kind::Stab: return 5;            // the row of blades
    default: return 2;
  }
}

eng::GameObject* AddBossCore(Library&, eng::GameObject* stage_root, const StageRow& row, const Vector3& at) {
  eng::GameObject* g = Child(stage_root, "BossCore", at, {0, 180, 0});
  auto* core = g->AddComponent<Orvane::BossCore>();
  core->_boss_root = g->transform();
  core->_data.bossKind = Kind(BossKindOf(row));
  core->_data.weaponKind = WK(BossWeaponKindOf(row));
  core->_data.attackSwordPattern = Orvane::BossCore::eAttackSwordPattern(BossOrdinal(row) % 3);
  // Senders ahead of the boss, along its facing: the charge starts far off,
  // the attack when the two meet.
  core->_data.moveSenderPoint.Pos = {0, 0, 14};
  core->_data.attackSenderPoint.Pos = {0, 0, 3.2f};
  return g;
}

void WriteBosses(Library& lib, const std::vector<StageRow>& rows, const PoolFn& pool) {
  int ordinal = 0;
  for (const StageRow& r : rows)
    if (IsBossRow(r)) Ordinals()[r.prefabId] = ordinal++;
  for (Kind kind : kKindCycle) {
    const std::string name = Orvane::BossCore::ControllerName(kind);
    lib.Write(fmt::format("Prefabs/Boss/{}.prefab.json", name), ControllerDocument(lib, kind));
    pool(name, false);
  }
  for (int w = 0; w < kWorlds; ++w)
    for (bool boss : {false, true}) {
      const std::string name =
          Orvane::BossModel::TemplateName(w, boss ? Orvane::eStageType::Boss : Orvane::eStageType::MiddleBoss);
      lib.Write(fmt::format("Prefabs/Boss/{}.prefab.json", name), BossModelDocument(lib, w, boss));
      // The title's cut-in shows the boss of the stage already built behind
      // it: each rents a copy of its own, or the cut-in would take the
      // stage's boss away from it when it hands the model back.
      pool(name, true);
    }
  lib.Write("Controllers/Boss.controller.json", BossAnimatorController());
  lib.Write("Prefabs/Boss/EffectSportsBall00.prefab.json", SportsBallEffect());
  pool("EffectSportsBall00", true);
  // The fight's gauges on the screen (authored with the other boss canvases).
  pool(Orvane::BossCore::kGaugePoolName, false);

  // What the cut-in announces: a model for every boss stage, by table index.
  eng::Json datas = eng::Json::array();
  for (size_t i = 0; i < rows.size(); ++i) {
    const StageRow& r = rows[i];
    if (!IsBossRow(r)) continue;
    const int model_type = 2 * (r.world % kWorlds) + (r.stageType == 1 ? 1 : 0);
    datas.push_back({{"stageId", int(i)},
                     {"weaponKind", BossWeaponKindOf(r)},
                     {"modelType", model_type},
                     {"itemNames", eng::Json::array()}});
  }
  lib.Write("AssetBundles/InApp/Parameter/BossData.json", {{"modelDatas", datas}});
}

}  // namespace stagegen
