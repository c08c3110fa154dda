// One frame of stage logic without rendering: the character running its
// path with a held stroke sampling 20 rays, three waves, 20 enemies standing
// along the path and 30 bullets in flight through the slow field, with the
// physics steps, triggers and routines a frame runs. Bullets that have
// passed the character start over ahead of it, so every frame does the same
// work.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/core/camera.h"
#include "engine/core/log.h"
#include "engine/core/prefab.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "game/content/master/master_data_manager.h"
#include "game/content/master/stage_table.h"
#include "game/content/save/save_data_holder.h"
#include "game/frame/pool/resource_pack.h"
#include "game/frame/routine/co.h"
#include "game/stage/cleaner.h"
#include "game/stage/defeatable.h"
#include "game/stage/main_camera_controller.h"
#include "game/stage/player.h"
#include "game/stage/slow_objects_holder.h"
#include "game/stage/stage.h"
#include "game/stage/stage_gun.h"

namespace Orvane::bench {

// A defeatable that stands still (an enemy) or flies toward the character
// (a bullet) and wraps around once past it.
class BenchTarget : public StageObjectBase, public IDefeatable, public IBullet {
  ENG_COMPONENT(BenchTarget, StageObjectBase)
 public:
  // Units per second toward -z before slowing; zero makes _Update return at once.
  float speed = 0.0f;
  // The transform a bullet wraps around; without one it flies on and never starts over.
  eng::Ref<eng::Transform> runner;
  // The answers below are fixed and the reactions empty, so a stroke that reaches a target changes
  // nothing in it and the load stays even.
  bool IsDefeated() const override { return false; }
  bool IsDefeatObject() const override { return true; }
  bool CanSlash() const override { return false; }
  void SetCanSlash(bool) override {}
  eng::Collider* Collider() const override { return GetComponent<eng::Collider>(); }
  void Defeat(const DefeatObjectInfo&) override {}
  void DefeatReaction(const DefeatObjectInfo&) override {}
  void FailureReaction() override {}

 protected:
  void _Update() override {
    if (speed == 0.0f) return;
    eng::Vector3 p = transform()->position();
    // At speed 3 and a slow scale of 0.3, a frame of 1/60 s moves the bullet 0.015 units instead
    // of 0.05.
    p.z -= speed * _slow_scale * eng::Time::deltaTime();
    // With the character at z = 10, a bullet that drops below 8 is put at 24, ahead of it again.
    if (const eng::Transform* r = runner.get(); r && p.z < r->position().z - 2.0f) p.z = r->position().z + 14.0f;
    transform()->setPosition(p);
  }
};
ENG_REGISTER(BenchTarget)

// A gun that never fires: the waves only need something to count.
class BenchGun : public StageObjectBase, public IGun {
  ENG_COMPONENT(BenchGun, StageObjectBase)
 public:
  // Ends on its first step, so a wave that starts the gun has nothing to wait for.
  Routine Shoot(int32_t) override { co_return; }
  int32_t GetBulletCount() const override { return 1; }
  void SetKeyChange(int32_t) override {}
  eng::GameObject* bullet() const override { return nullptr; }
};
// StageDocument names this type as Orvane.bench.BenchGun, so a new name or namespace has to be
// carried over there.
ENG_REGISTER(BenchGun)

const char* kPlayer = R"({
  "name": "Player", "tag": "Player", "layer": 21,
  "components": [
    { "$type": "eng.Rigidbody", "isKinematic": true, "useGravity": false },
    { "$type": "eng.CapsuleCollider", "isTrigger": true, "radius": 0.3, "height": 1.8, "center": [0, 0.9, 0] },
    { "$type": "Orvane.PlayableMovement",
      "_look_at_trans": { "ref": "View", "component": "eng.Transform" },
      "_rot_trans": { "ref": "Turn", "component": "eng.Transform" } },
    { "$type": "Orvane.Player",
      "_move": { "ref": "", "component": "Orvane.PlayableMovement" },
      "_slasher_origin": { "ref": "Slasher", "component": "Orvane.SlasherBase" },
      "_slow_field": { "ref": "View/SlowField", "component": "Orvane.PlayerSlowField" },
      "_game_over": { "ref": "HitBox", "component": "Orvane.PlayerGameOver" },
      "_camera_point": { "ref": "View/CameraPoint", "component": "eng.Transform" },
      "_model_root": { "ref": "Turn/ModelRoot", "component": "eng.Transform" } } ],
  "children": [
    { "name": "Turn", "children": [ { "name": "ModelRoot" } ] },
    { "name": "View", "children": [
      { "name": "CameraPoint", "transform": { "localPosition": [0, 1.5, 0] } },
      { "name": "SlowField", "layer": 21, "components": [
        { "$type": "eng.Rigidbody", "isKinematic": true, "useGravity": false },
        { "$type": "eng.BoxCollider", "isTrigger": true, "size": [8, 6, 6], "center": [0, 1.5, 5] },
        { "$type": "Orvane.PlayerSlowField" } ] } ] },
    { "name": "HitBox", "layer": 21, "components": [
      { "$type": "eng.Rigidbody", "isKinematic": true, "useGravity": false },
      { "$type": "eng.BoxCollider", "isTrigger": true, "size": [1, 2, 1], "center": [0, 1, 0] },
      { "$type": "Orvane.PlayerGameOver" } ] },
    { "name": "Slasher", "components": [ { "$type": "Orvane.SlasherBase" } ] } ] })";

// The JSON form of a reference: an object path below the stage root, such as Waves/Wave1/Gun, and
// the type of component wanted there.
eng::Json Ref(const std::string& path, const char* type = "eng.Transform") {
  return {{"ref", path}, {"component", type}};
}

// Three waves of one gun each along a 2000-unit straight path.
eng::Json StageDocument() {
  using eng::Json;
  // Each wave goes into both lists: as a child object under Waves, and as a reference in the
  // stage's _stage_waves. The paths are built from the same name, so they stay matched.
  Json waves = Json::array(), waveRefs = Json::array();
  for (int w = 0; w < 3; ++w) {
    const std::string name = "Wave" + std::to_string(w);
    // The passing triggers lie at z = 0, 5 and 10 for waves 0, 1 and 2.
    waves.push_back(
        {{"name", name},
         {"components", Json::array({{{"$type", "Orvane.StageWave"},
                                      {"_max_defeat_num", 100},
                                      {"_wave_info",
                                       {{"guns", Json::array({Ref("Waves/" + name + "/Gun", "Orvane.bench.BenchGun")})},
                                        {"passingTrans", Ref("Waves/" + name + "/Trigger")}}}}})},
         {"children",
          Json::array({{{"name", "Trigger"}, {"transform", {{"localPosition", {0, 0, 5.0 * w}}}}},
                       {{"name", "Gun"}, {"components", Json::array({{{"$type", "Orvane.bench.BenchGun"}}})}}})}});
    waveRefs.push_back(Ref("Waves/" + name, "Orvane.StageWave"));
  }
  // The single move covers 2000 units in a duration of 500, an average of 4 per unit of duration,
  // which keeps the character on its way long after the warm-up.
  return {{"name", "BenchStage"},
          {"components", Json::array({{{"$type", "Orvane.Stage"},
                                       {"_stage_waves", waveRefs},
                                       {"_player_start_point", Ref("Start")},
                                       {"_player_movement_points",
                                        Json::array({{{"moveType", 0}, {"point", Ref("End")}, {"moveDuration", 500}}})}}})},
          {"children", Json::array({{{"name", "Start"}},
                                    {{"name", "End"}, {"transform", {{"localPosition", {0, 0, 2000}}}}},
                                    {{"name", "Waves"}, {"children", waves}}})}};
}

// Returns the object inactive, so the caller can add its BenchTarget and set the fields before
// switching it on. A moving body gets a rigidbody and a trigger collider, a standing one just a
// solid collider.
eng::GameObject* Body(const char* name, eng::Vector3 at, float radius, bool moving) {
  eng::GameObject* g = eng::GameObject::Create(name);
  g->SetActive(false);
  g->setLayer(22);
  g->setTag("SlowObject");
  g->transform()->setPosition(at);
  if (moving) {
    auto* rb = g->AddComponent<eng::Rigidbody>();
    // Kinematic and free of gravity because _Update sets the position itself, and forces would
    // work against it.
    rb->setIsKinematic(true);
    rb->setUseGravity(false);
  }
  auto* c = g->AddComponent<eng::SphereCollider>();
  c->setRadius(radius);
  c->setIsTrigger(moving);
  return g;
}

// Builds a complete running stage in code, with no bundle or save file read here. The world is
// declared first, so it is constructed before the other members and destroyed after them, the
// run's handle included.
struct StageScene {
  eng::World world;
  // A plain pointer to a component that lives in the world; not owned here.
  Stage* stage = nullptr;
  // Kept so that the benchmark can ask Co::IsRun whether the run is still going.
  Routine run;
  // Frames run so far, warm-up included; the pointer position is worked out from it.
  int frame = 0;

  StageScene() {
    eng::Log::SetLevel(eng::LogLevel::Warning);
    // The benchmark library may call the benchmark function several times in one process, so state
    // held by the class must not carry over from an earlier scene.
    StageObjectBase::ResetClassState();
    eng::PhysicsWorld::Get();
    // A single hand-made row takes the place of the designer table, and is handed to the manager
    // before the stage is set up.
    auto stages = std::make_unique<MasterData_StageTable>();
    MasterData_StageTable::StageTable row;
    row.finish_game_type = eFinishGameType::None;
    row.slow_scale = 0.3f;
    row.total_get_coin = 100;
    stages->stageTable.push_back(row);
    MasterDataManager::instance()->Set(std::move(stages));
    SaveDataHolder::instance()->system_data.stage = 1;  // no first-stage sword draw

    auto* pack = eng::GameObject::Create("ResourcePack")->AddComponent<ResourcePack>();
    ResourcePack::ObjectPool pool;
    pool.prefab = world.service<eng::PrefabLibrary>().Add("Player", eng::Json::parse(kPlayer), "bench");
    pool.parent = eng::GameObject::Create("Pool")->transform();
    // push_back stores a copy, so the prefab and parent have to be filled in first.
    pack->_resource_table.push_back(pool);

    eng::GameObject* rigObject = eng::GameObject::Create("CameraRig");
    eng::GameObject* cam = eng::GameObject::Create("MainCamera");
    cam->transform()->SetParent(rigObject->transform(), false);
    cam->AddComponent<eng::Camera>();
    MainCameraController* rig = rigObject->AddComponent<MainCameraController>();
    rig->_neck_rot_duration = 0.0f;
    // The cleaner gets the camera rig before the stage is created, and each target once it is
    // active.
    Cleaner::instance()->SetUp(rig);

    eng::GameObject* t = world.service<eng::PrefabLibrary>().Add("BenchStage", StageDocument(), "bench");
    eng::GameObject* g = eng::Instantiate(t);
    g->SetActive(true);
    stage = g->GetComponent<Stage>();
    // Must come before player() is asked for, since the bullets take that transform as their
    // runner.
    stage->SetUp();
    eng::Transform* runner = stage->player()->transform();
    for (int i = 0; i < 20; ++i) {
      // Enemies alternate between x = -3 and 3, three units apart along the path, from z = 6 for
      // the first to z = 63 for the last.
      eng::GameObject* e = Body("Enemy", {float(i % 2 ? 3 : -3), 0.9f, 6.0f + 3.0f * float(i)}, 0.5f, false);
      auto* d = e->AddComponent<BenchTarget>();
      e->SetActive(true);
      Cleaner::instance()->SetUp(d);
    }
    for (int i = 0; i < 30; ++i) {
      // Bullet 7 flies at x = 1.6; the offsets run from 1.4 to 1.8 on either side. With a radius
      // of 0.3 the nearest edge is at 1.1, clear of the character's hit box, which reaches 0.5.
      const float x = (i % 2 ? 1.0f : -1.0f) * (1.4f + 0.1f * float(i % 5));
      // The bullets start between z = 2 and 13.6, so they are spread out and do not all wrap on
      // the same frame.
      eng::GameObject* b = Body("Bullet", {x, 1.5f, 2.0f + 0.4f * float(i)}, 0.3f, true);
      auto* d = b->AddComponent<BenchTarget>();
      d->speed = 3.0f;
      d->runner = runner;
      b->SetActive(true);
      Cleaner::instance()->SetUp(d);
    }
    run = Co::Run(Go());
    // Two simulated seconds of warm-up, so that the start of the game is not part of the measured
    // frames.
    for (int i = 0; i < 120; ++i) Frame();
  }
  // Waits for StartGame to finish before Run begins. The slow scale shared by the whole class is
  // set to 1 first, so the game starts at full speed.
  Routine Go() {
    StageObjectBase::WholeSlowScale = 1.0f;
    co_yield stage->StartGame();
    co_yield stage->Run(false);
  }
  void Frame() {
    // A stroke held and moving across the middle of the screen.
    world.input().BeginFrame();
    // Moves 37 pixels a frame and jumps back on passing the end: frame 10 gives x = 710, frame 11
    // gives 347. The new pointer position is set before world.Frame, so that frame's logic sees
    // it.
    const float x = 340.0f + float((frame * 37) % 400);
    world.input().SetPointer(true, {x, 960.0f + float(frame % 7) * 10.0f});
    world.Frame(1.0f / 60.0f);
    ++frame;
  }
};

void BM_StageFrame(benchmark::State& state) {
  StageScene scene;
  // The scene has already run its warm-up here, so this also catches a run that started and ended
  // early.
  if (!Co::IsRun(scene.run)) state.SkipWithError("the run did not start");
  for (auto _ : state) scene.Frame();
  state.counters["slow_objects"] = double(SlowObjectsHolder::instance()->SlowObjectList.size());
  // Zero means the run ended while being measured, so the later frames had less to do and the time
  // is not comparable.
  state.counters["running"] = Co::IsRun(scene.run) ? 1 : 0;
}
BENCHMARK(BM_StageFrame)->Unit(benchmark::kMicrosecond);

}  // namespace Orvane::bench

BENCHMARK_MAIN();
