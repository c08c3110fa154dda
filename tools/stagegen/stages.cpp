#include "tools/stagegen/stages.h"

#include <cmath>
#include <fstream>
#include <set>

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "game/frame/settings/game_settings.h"
#include "game/stage/playable_movement.h"
#include "game/stage/stage.h"
#include "game/stage/stage_wave.h"
#include "game/opponents/boss/stage_boss.h"
#include "tools/stagegen/aim.h"
#include "tools/stagegen/bosses.h"
#include "tools/stagegen/bullets.h"
#include "tools/stagegen/props.h"
#include "tools/stagegen/worlds.h"

namespace stagegen {

std::vector<StageRow> ReadStageRows(const std::filesystem::path& table) {
  std::vector<StageRow> rows;
  std::ifstream f(table);
  eng::Json doc = eng::Json::parse(f, nullptr, false);
  std::set<int> seen;
  if (!doc.is_discarded() && doc.contains("stageTable"))
    for (const auto& r : doc["stageTable"]) {
      StageRow row;
      row.prefabId = r.value("prefab_id", 1);
      row.stageType = r.value("stage_type", 0);
      row.world = std::max(0, r.value("environment_skin_id", 16) - 16);
      row.finishGame = r.value("finish_game_type", -1);
      row.difficulty = r.value("difficultylevel", 0);
      if (seen.insert(row.prefabId).second) rows.push_back(row);
    }
  if (rows.empty()) {
    eng::Log::Warning("stagegen: no stage table at {}; making 30 plain layouts", table.string());
    for (int i = 1; i <= 30; ++i) rows.push_back({i, 0, (i - 1) / 6, 0});
  }
  return rows;
}

namespace {

using L = Orvane::GameSettings::eLayer;

// An enemy holding a gun, facing -z, its muzzle at (0.25, 1.1, -0.75).
std::string EnemyMesh(Library& lib, const WorldLook& look, int variant) {
  const std::string path = fmt::format("Meshes/{}/Enemy{}", look.name, variant);
  if (lib.FindMesh(path)) return path;
  MeshBuilder b;
  using eng::PrimitiveType;
  const Color cloth = variant == 0 ? Hex(0x2b2b3a) : variant == 1 ? Shade(look.accent, 0.8f) : Hex(0x5a4a6a);
  const Color sash = variant == 2 ? Hex(0xffc928) : look.accent2;
  const Color skin = Hex(0xf0c8a0), dark = Hex(0x1d1d26), metal = Hex(0x5f6b7a);
  for (float s : {-1.0f, 1.0f}) {
    b.Add(PrimitiveType::Capsule, {0.17f * s, 0.4f, 0}, {0.24f, 0.32f, 0.24f}, {0, 0, 0}, Shade(cloth, 0.8f));
    b.Add(PrimitiveType::RoundedCube, {0.17f * s, 0.06f, -0.05f}, {0.26f, 0.14f, 0.36f}, {0, 0, 0}, dark);
  }
  b.Add(PrimitiveType::RoundedCube, {0, 1.05f, 0}, {0.7f, 0.66f, 0.46f}, {0, 0, 0}, cloth);
  b.Add(PrimitiveType::RoundedCube, {0, 0.8f, 0}, {0.72f, 0.1f, 0.48f}, {0, 0, 0}, sash);
  b.Add(PrimitiveType::Sphere, {0, 1.72f, 0}, {0.74f, 0.7f, 0.7f}, {0, 0, 0}, skin);
  // A mask or a hood by variant, angry brows and eyes.
  if (variant == 0) b.Add(PrimitiveType::Sphere, {0, 1.78f, 0.03f}, {0.78f, 0.68f, 0.74f}, {0, 0, 0}, cloth);
  if (variant == 1) b.Add(PrimitiveType::Cylinder, {0, 2.05f, 0}, {0.9f, 0.05f, 0.9f}, {0, 0, 0}, sash);
  if (variant == 2) b.Add(PrimitiveType::Sphere, {0, 1.85f, 0.05f}, {0.8f, 0.5f, 0.76f}, {0, 0, 0}, Hex(0x2a2230));
  b.Add(PrimitiveType::RoundedCube, {0, 1.72f, -0.3f}, {0.56f, 0.16f, 0.12f}, {0, 0, 0}, skin);
  for (float s : {-1.0f, 1.0f}) {
    b.Add(PrimitiveType::Sphere, {0.14f * s, 1.73f, -0.35f}, {0.08f, 0.09f, 0.05f}, {0, 0, 0}, dark);
    b.Add(PrimitiveType::Cube, {0.15f * s, 1.85f, -0.35f}, {0.16f, 0.03f, 0.03f}, {0, 0, -20 * s}, dark);
  }
  // Arms forward around the gun.
  b.Add(PrimitiveType::Capsule, {0.38f, 1.1f, -0.28f}, {0.18f, 0.24f, 0.18f}, {-75, 0, 0}, cloth);
  b.Add(PrimitiveType::Capsule, {-0.22f, 1.1f, -0.3f}, {0.18f, 0.24f, 0.18f}, {-75, 0, 25}, cloth);
  b.Add(PrimitiveType::Cube, {0.25f, 1.1f, -0.55f}, {0.14f, 0.16f, 0.5f}, {0, 0, 0}, metal);
  b.Add(PrimitiveType::Cube, {0.25f, 0.98f, -0.42f}, {0.1f, 0.2f, 0.12f}, {15, 0, 0}, Hex(0x6b4a2a));
  b.Jitter(0.06f, uint32_t(variant + 3));
  lib.AddMesh(path, b);
  return path;
}

// A finish line: two posts and a banner over the path.
std::string GoalMesh(Library& lib, const WorldLook& look) {
  const std::string path = fmt::format("Meshes/{}/GoalGate", look.name);
  if (lib.FindMesh(path)) return path;
  MeshBuilder b;
  using eng::PrimitiveType;
  for (float s : {-1.0f, 1.0f}) {
    b.Add(PrimitiveType::Cylinder, {3.4f * s, 1.8f, 0}, {0.3f, 1.8f, 0.3f}, {0, 0, 0}, Hex(0xffffff));
    b.Add(PrimitiveType::Sphere, {3.4f * s, 3.75f, 0}, Vector3(0.5f), {0, 0, 0}, look.accent2);
  }
  for (int i = 0; i < 10; ++i)
    b.Add(PrimitiveType::Cube, {-3.05f + 0.68f * float(i), 3.3f, 0}, {0.68f, 0.55f, 0.08f}, {0, 0, 0},
          i % 2 ? Hex(0x1d1d26) : Hex(0xffffff));
  b.Add(PrimitiveType::Cube, {0, 3.65f, 0}, {6.9f, 0.14f, 0.12f}, {0, 0, 0}, look.accent);
  lib.AddMesh(path, b);
  return path;
}

struct Segment {
  Orvane::PlayableMovement::eMoveType type;
  Vector3 to;
  float duration;
  float gravity;
};

// Turns the figure to face where its shot meets the runner and points the
// gun there from the muzzle. Bullets fly along the gun's forward axis and a
// shuriken along the figure's, so both are turned; a figure off to the side
// that fired straight down the path would never threaten the runner.
void AimAtRunner(eng::GameObject* enemy, eng::GameObject* point, const Orvane::Gun& gun, const RunTimeline& run,
                 float trigger, int difficulty) {
  const bool group = CutsOfId(gun._bullet_id) > 1;
  // A formation always flies at the easiest level's speed.
  const float speed = ShotSpeed(gun._speed, group ? 0 : difficulty);
  const float shotAt = run.TimeAtZ(trigger) + std::max(0.0f, gun._shoot_delay);
  const Vector3 at = enemy->transform()->position();
  Vector3 target{};
  // The muzzle moves as the figure turns: settle the two together.
  for (int i = 0; i < 4; ++i) {
    target = MeetingPoint(run, point->transform()->position(), speed, shotAt);
    const Vector3 flat{target.x - at.x, 0, target.z - at.z};
    if (flat.x * flat.x + flat.z * flat.z > 1e-6f) enemy->transform()->setRotation(eng::Quat::LookRotation(flat));
  }
  const Vector3 d = target - point->transform()->position();
  if (d.x * d.x + d.y * d.y + d.z * d.z > 1e-6f) point->transform()->setRotation(eng::Quat::LookRotation(d));
}

}  // namespace

eng::Json StageLayout(Library& lib, const StageRow& row) {
  const WorldLook look = Look(row.world, 1);
  Rng r(uint32_t(row.prefabId * 977 + 13));
  const bool bonus = row.stageType == 2;
  const bool boss = row.stageType == 1 || row.stageType == 3;
  const int waves = bonus ? 3 : boss ? 4 : 3 + (row.prefabId % 3 == 0 ? 1 : 0) + (row.prefabId > 12 ? 1 : 0);

  // The run: straight stretches at about 4.5 units a second with hops over
  // logs and crates, one segment after another.
  std::vector<Segment> path;
  float z = 0, x = 0;
  const float length = 24.0f + 17.0f * float(waves);
  std::vector<float> hops;
  while (z < length) {
    const bool hop = path.size() % 3 == 2 && z > 10 && z < length - 12;
    if (hop) {
      const float d = r.Range(6.5f, 8.0f);
      hops.push_back(z + d * 0.5f);
      z += d;
      path.push_back({Orvane::PlayableMovement::eMoveType::Parabola, {x, 0, z}, 1.4f, -11.0f});
    } else {
      const float d = r.Range(9.0f, 14.0f);
      z += d;
      // A gentle weave keeps the view turning a little.
      x = (path.size() % 2 ? 1.0f : -1.0f) * r.Range(0.0f, 0.6f);
      path.push_back({Orvane::PlayableMovement::eMoveType::Lerp, {x, 0, z}, d / 4.5f, -1.8f});
    }
  }
  const float goalZ = z;
  std::vector<RunSegment> run;
  for (const Segment& s : path)
    run.push_back({s.type == Orvane::PlayableMovement::eMoveType::Parabola, s.to, s.duration, s.gravity});
  const RunTimeline timeline({0, 0, 0}, std::move(run));

  eng::GameObject* root = Root(fmt::format("Stage{:02}", row.prefabId));
  eng::GameObject* start = Child(root, "Start");
  eng::GameObject* points = Child(root, "Path");
  // A boss stage ends in the fight: its last wave is the boss's.
  Orvane::StageBase* stage = boss ? static_cast<Orvane::StageBase*>(root->AddComponent<Orvane::StageBoss>())
                                  : root->AddComponent<Orvane::Stage>();
  stage->_player_start_point = start->transform();
  for (size_t i = 0; i < path.size(); ++i) {
    const Segment& s = path[i];
    eng::GameObject* p = Child(points, fmt::format("P{}", i), s.to);
    Orvane::StageBase::PlayerMovementInfo info;
    info.moveType = s.type;
    info.point = p->transform();
    info.moveDuration = s.duration;
    info.parabolaGravity = s.gravity;
    stage->_player_movement_points.push_back(info);
  }

  auto material = lib.VertexLit();
  eng::GameObject* waveRoot = Child(root, "Waves");
  for (int w = 0; w < waves; ++w) {
    const float trigger = 6.0f + 17.0f * float(w);
    eng::GameObject* waveObject = Child(waveRoot, fmt::format("Wave{}", w));
    auto* wave = waveObject->AddComponent<Orvane::StageWave>();
    wave->_wave_info.passingTrans = Child(waveObject, "Trigger", {0, 0, trigger})->transform();
    const bool bossWave = boss && w == waves - 1;
    const int enemies = bonus ? 3 : bossWave ? 0 : 1 + r.Int(0, 2);
    int bullets = 0;
    for (int e = 0; e < enemies; ++e) {
      const float ex = enemies == 1 ? r.Range(-1.5f, 1.5f) : -2.6f + 5.2f * float(e) / float(enemies - 1);
      const float ez = trigger + r.Range(17.0f, 21.0f);
      const float ey = GroundHeight(look.theme, ex, ez);
      // The figure faces the runner; its model (built facing -z) is turned
      // back under the part its animator moves.
      eng::GameObject* enemy = Child(waveObject, fmt::format("Enemy{}", e), {ex, ey, ez}, {0, 180, 0});
      eng::GameObject* model = Child(enemy, "Model");
      Part(model, "Mesh", lib.FindMesh(EnemyMesh(lib, look, r.Int(0, 2))), material, {0, 0, 0}, Vector3(1.0f),
           {0, 180, 0});
      stage->_slashables.emplace_back(ArmEnemy(lib, enemy));
      // Where the wave's gun fires from: the muzzle.
      eng::GameObject* point = Child(enemy, "GunPoint", {-0.25f, 1.1f, 0.85f});
      const int id = ChooseBulletId(row.prefabId, row.stageType, w, e);
      Orvane::Gun* gun = AddGun(point, enemy, id, 0.35f * float(e), 3.0f);
      AimAtRunner(enemy, point, *gun, timeline, trigger, row.difficulty);
      wave->_wave_info.guns.emplace_back(gun);
      bullets += CutsOfId(id);
    }
    wave->_max_defeat_num = bullets;
    if (bossWave) {
      // Every weapon cut, then the first cut of the body clears it.
      wave->_max_defeat_num = BossWeaponCuts(BossKindOf(row)) + 1;
      eng::GameObject* core = AddBossCore(lib, waveObject, row, {0, 0, goalZ - 8.0f});
      static_cast<Orvane::StageBoss*>(stage)->_enemy_boss = core->GetComponent<Orvane::BossCore>();
    }
    stage->_stage_waves.emplace_back(wave);
  }

  // Props beside the path and the obstacles the runner hops over. They are
  // scenery until the slashable props exist: on the default layer, so that
  // touch rays pass them to reach the bullets.
  eng::GameObject* props = Child(root, "Props");
  const Prop sideProps[] = {Prop::Crate, Prop::Barrel, Prop::Rock};
  int n = 0;
  for (float pz = 8; pz < goalZ - 6; pz += r.Range(6, 11)) {
    const float side = r.Next() < 0.5f ? -1.0f : 1.0f;
    const float px = side * r.Range(2.3f, 3.4f);
    const Prop kind = sideProps[r.Int(0, 2)];
    eng::GameObject* p = Part(props, fmt::format("Prop{}", n++), lib.FindMesh(PropMesh(lib, look, kind, 0)), material,
                              {px, GroundHeight(look.theme, px, pz), pz}, Vector3(r.Range(0.8f, 1.1f)),
                              {0, r.Range(0, 360), 0});
    (void)p;
  }
  for (float hz : hops) {
    eng::GameObject* p = Part(props, fmt::format("Obstacle{}", n++),
                              lib.FindMesh(PropMesh(lib, look, r.Next() < 0.5f ? Prop::Log : Prop::Crate, 0)),
                              material, {0, 0, hz}, Vector3(1.0f), {0, r.Next() < 0.5f ? 0.0f : 90.0f, 0});
    (void)p;
  }

  eng::GameObject* goal = Child(root, "GoalArea", {0, 1.5f, goalZ});
  goal->setTag("GoalArea");
  goal->setLayer(int(L::GoalArea));
  auto* box = goal->AddComponent<eng::BoxCollider>();
  box->setIsTrigger(true);
  box->setSize({10, 4, 1.5f});
  Part(root, "GoalGate", lib.FindMesh(GoalMesh(lib, look)), material, {0, 0, goalZ}, Vector3(1));
  stage->_goal_point = goal->transform();
  stage->_finish_game_locator = Child(root, "FinishGameLocator", {0, 0, goalZ + 6})->transform();
  eng::Json doc = SaveAndDestroy(root);
  FinishGuns(doc);
  return doc;
}

}  // namespace stagegen
