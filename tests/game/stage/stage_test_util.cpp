/*
 * Builds the world the stage tests run in and the simple opponents and screens that stand in it.
 * The StageWorld constructor resets shared state, then creates the pool, the tables and the
 * service hooks; a test adjusts rows or adds templates and drives the world with Frames or
 * FrameWithPointer. Targets and bullets are created inactive, configured, activated and only then
 * handed to the Cleaner for set-up. The recording doubles count or store each call so that tests
 * can check what the stage asked for.
 */
#include "tests/game/stage/stage_test_util.h"

#include "engine/core/prefab.h"
#include "engine/core/time.h"
#include "engine/physics/physics_world.h"
#include "game/content/master/master_data_manager.h"
#include "game/content/master/parameter_tables.h"
#include "game/content/master/skin_table.h"
#include "game/content/master/stage_table.h"
#include "game/content/save/save_data_holder.h"
#include "game/frame/routine/co.h"
#include "game/frame/routine/wait.h"
#include "game/frame/settings/game_settings.h"
#include "game/stage/camera_shaker.h"
#include "game/stage/cleaner.h"
#include "game/stage/main_camera_controller.h"
#include "game/stage/slasher_base.h"

namespace Orvane::stagetest {

// Registration lets a JSON document create these types by name, as the stage documents do with
// "Orvane.stagetest.TestGun".
ENG_REGISTER(TestDefeatable)
ENG_REGISTER(TestBullet)
ENG_REGISTER(TestGun)
ENG_REGISTER(TestHud)
ENG_REGISTER(TestDamageOverlay)

constexpr int kCutLayer = int(GameSettings::eLayer::CutObject);

// Clears the state of an earlier use, so an object set up again can be defeated again. The
// counters are left running across set-ups.
void TestDefeatable::_SetUp(const CleanerSetUpInfo* info) {
  StageObjectBase::_SetUp(info);
  defeated = false;
  canSlash = true;
}

void TestDefeatable::Defeat(const DefeatObjectInfo&) {
  defeated = true;
  // Counted without a guard, so a target defeated twice shows 2. Disabling the collider below
  // takes it out of further physics contacts; a target without one is accepted.
  ++defeats;
  if (auto* c = GetComponent<eng::Collider>()) c->setEnabled(false);
}

void TestBullet::_Update() {
  if (defeated) return;
  // Moves the transform directly, as the body is kinematic. At speed 4 and scale 0.3 a 1/60 s
  // frame advances 4 x 0.3 / 60 = 0.02 units; at scale 0 the bullet hangs still.
  transform()->setPosition(transform()->position() + transform()->forward() * speed * _slow_scale * eng::Time::deltaTime());
}

Routine TestGun::Shoot(int32_t) {
  // With a delay of 0 the loop never yields and the bullet appears in the routine's first step.
  // The wait counts plain frame time, so the gun's own slow scale does not stretch it.
  for (float t = 0; t < delay; t += eng::Time::deltaTime()) co_yield nullptr;
  eng::GameObject* g = eng::GameObject::Create("Bullet");
  // Inactive while it is assembled, so the components wake with layer, tag, collider and speed
  // already in place.
  g->SetActive(false);
  g->setLayer(kCutLayer);
  g->setTag("SlowObject");
  g->transform()->SetPositionAndRotation(transform()->position(), transform()->rotation());
  auto* rb = g->AddComponent<eng::Rigidbody>();
  rb->setIsKinematic(true);
  rb->setUseGravity(false);
  auto* col = g->AddComponent<eng::SphereCollider>();
  col->setRadius(0.3f);
  col->setIsTrigger(true);
  auto* b = g->AddComponent<TestBullet>();
  b->speed = bulletSpeed;
  g->SetActive(true);
  Cleaner::instance()->SetUp(b);
  // Holds the latest bullet only, and is what bullet() returns to the stage.
  lastBullet = g;
  ++shots;
}

// This and the other recording routines finish without yielding, so a stage that waits for them is
// not held up by a screen effect.
Routine TestHud::GetCoin(int32_t amount) {
  coins.push_back(amount);
  co_return;
}
Routine TestHud::OnFinishGameEvent() {
  ++finishEvents;
  co_return;
}
Routine TestHud::ProdBossSlash() {
  ++bossSlashes;
  co_return;
}
// The routine overload counts hit markers, apart from the bool overload, which counts damages and
// deaths.
Routine TestDamageOverlay::PlayDamage(eHitImageType, eng::Vector3) {
  ++hitMarkers;
  co_return;
}

CameraRig MakeCameraRig() {
  eng::GameObject* rigObject = eng::GameObject::Create("CameraRig");
  eng::GameObject* neck = eng::GameObject::Create("Neck");
  // Passing false keeps the local pose, so neck and camera sit exactly at their parent's origin.
  neck->transform()->SetParent(rigObject->transform(), false);
  eng::GameObject* cam = eng::GameObject::Create("MainCamera");
  cam->setTag("MainCamera");
  cam->transform()->SetParent(neck->transform(), false);
  CameraRig made;
  made.camera = cam->AddComponent<eng::Camera>();
  made.camera->fieldOfView = 60;
  auto* shaker = cam->AddComponent<CameraShaker>();
  made.rig = rigObject->AddComponent<MainCameraController>();
  // Neck and shaker are wired before the Cleaner sets the controller up, so set-up finds both in
  // place.
  made.rig->_neck = neck->transform();
  made.rig->_shaker = shaker;
  Cleaner::instance()->SetUp(made.rig);
  return made;
}

TestDefeatable* MakeTarget(eng::Vector3 at, const std::string& tag, bool defeat_object, float radius) {
  eng::GameObject* g = eng::GameObject::Create("Target");
  g->SetActive(false);
  g->setLayer(kCutLayer);
  g->setTag(tag);
  g->transform()->setPosition(at);
  // A solid collider without a rigidbody, unlike the bullet's trigger sphere on a kinematic body.
  g->AddComponent<eng::SphereCollider>()->setRadius(radius);
  auto* d = g->AddComponent<TestDefeatable>();
  d->defeatObject = defeat_object;
  g->SetActive(true);
  Cleaner::instance()->SetUp(d);
  return d;
}

// ---- the world ----------------------------------------------------------------

StageWorld::StageWorld() {
  // The slow mode and the whole scale are static and outlive a test; they are reset here and in
  // the destructor, so neither an earlier nor a later test sees a leftover slow-down.
  StageObjectBase::ResetClassState();
  GameConstant::ResetSettings();
  // Called for its effect, not its result: the physics scene has to be there before the first
  // collider is made.
  eng::PhysicsWorld::Get();
  eng::GameObject* packObject = eng::GameObject::Create("ResourcePack");
  pack = packObject->AddComponent<ResourcePack>();
  // Idle objects are inactive themselves; the pool's parent is not.
  eng::GameObject* root = eng::GameObject::Create("PoolRoot");
  poolRoot = root->transform();
  InstallTables();
  auto& hooks = StageServices::current();
  // The hooks capture this fixture, so sounds and vibrations land in its own vectors; the next
  // StageWorld installs its own in their place.
  hooks.playSE = [this](GameConstant::eSE se) { sounds.push_back(se); };
  hooks.vibrate = [this](StageServices::eVibration v) { vibrations.push_back(v); };

  // The stage looks these screens up under the names their interfaces define, so the templates
  // must carry exactly those names. The component goes on before the pool is registered, so every
  // copy has it.
  eng::GameObject* hud = MakeTemplate(IInGameHud::kPoolName);
  hud->AddComponent<TestHud>();
  AddPool(hud, false);
  eng::GameObject* overlay = MakeTemplate(IDamageOverlay::kPoolName);
  overlay->AddComponent<TestDamageOverlay>();
  AddPool(overlay, false);
}

StageWorld::~StageWorld() { StageObjectBase::ResetClassState(); }

// The table manager and the save record are shared by all tests. Installing fresh tables and a
// blank record for each fixture undoes whatever rows or skins an earlier test changed.
void StageWorld::InstallTables() {
  MasterDataManager* m = MasterDataManager::instance();
  auto stages = std::make_unique<MasterData_StageTable>();
  MasterData_StageTable::StageTable row;
  row.id = 1;
  row.finish_game_type = eFinishGameType::None;
  row.total_get_coin = 100;
  row.slow_scale = 0.3f;
  row.min_deco_obj_drop_coin = 1;
  row.max_deco_obj_drop_coin = 3;
  stages->stageTable.push_back(row);
  m->Set(std::move(stages));
  auto reaction = std::make_unique<MasterData_ParameterReactionRate>();
  // The only row, which SetReactionRate later overwrites; the health table works the same way with
  // SetHealth.
  reaction->rows().push_back(ParameterLevelRow{1, 1, 0.0f, 0, 0, 0});
  m->Set(std::move(reaction));
  auto health = std::make_unique<MasterData_ParameterHealth>();
  health->rows().push_back(ParameterLevelRow{1, 1, 0.0f, 0, 0, 0});
  m->Set(std::move(health));
  auto skins = std::make_unique<MasterData_Skin>();
  for (eSkinType t : {eSkinType::SlashEffect, eSkinType::SpecialSkill, eSkinType::Environment, eSkinType::Character,
                      eSkinType::Weapon}) {
    MasterData_Skin::Skin s;
    // The id follows from the type, giving each type its own. The loop further down equips by the
    // same formula, so a change here must be made there too, or a skin without a row would be
    // worn.
    s.id = 1 + int32_t(t);
    s.type = t;
    s.resource_id = 1;
    skins->skin.push_back(s);
  }
  m->Set(std::move(skins));
  SystemSaveData& data = SaveDataHolder::instance()->system_data;
  // Wipes the previous test's progress, including its stage number, before the default skins are
  // put on.
  data = SystemSaveData{};
  for (eSkinType t : {eSkinType::SlashEffect, eSkinType::SpecialSkill, eSkinType::Environment, eSkinType::Character,
                      eSkinType::Weapon})
    data.SetSkinId(t, 1 + int32_t(t));
  data.world.currentWorldId = 0;
}

// Returns the live row, so writing to it changes what the stage reads from then on.
MasterData_StageTable::StageTable& StageWorld::stageRow() {
  return MasterDataManager::instance()->Get<MasterData_StageTable>()->stageTable.front();
}

void StageWorld::SetReactionRate(float value) {
  MasterDataManager::instance()->Get<MasterData_ParameterReactionRate>()->rows().front().value = value;
}

void StageWorld::SetHealth(float value) {
  MasterDataManager::instance()->Get<MasterData_ParameterHealth>()->rows().front().value = value;
}

void StageWorld::AddSkinRow(int32_t id, eSkinType type, int32_t resource_id, int32_t power) {
  MasterData_Skin::Skin s;
  s.id = id;
  s.type = type;
  s.resource_id = resource_id;
  s.power = power;
  MasterDataManager::instance()->Get<MasterData_Skin>()->skin.push_back(s);
}

void StageWorld::EquipLegendary(eSkinType type, int32_t id, bool legendary) {
  // A row that already exists keeps its values, so a test that needs a certain resource or power
  // calls AddSkinRow first; otherwise one with resource 1 and power 0 is added.
  if (!MasterDataManager::instance()->Get<MasterData_Skin>()->Find(id)) AddSkinRow(id, type, 1);
  SystemSaveData& data = SaveDataHolder::instance()->system_data;
  data.SetSkinId(type, id);
  // The flag lives in the saved entry, which is looked up after the skin is put on. If there is no
  // entry, the flag is silently not set.
  if (SaveData_Skin* entry = data.FindSkin(id)) entry->setSkinFlag(SaveData_Skin::eSkinFlag::LegendarySkill, legendary);
}

void StageWorld::Frames(int n, float dt) {
  for (int i = 0; i < n; ++i) {
    world.input().BeginFrame();
    // The pointer is lifted but stays where it was, so a hold begun with FrameWithPointer ends in
    // the first of these frames without a jump.
    world.input().SetPointer(false, world.input().mousePosition);
    world.Frame(dt);
  }
}

void StageWorld::FrameWithPointer(bool down, eng::Vector2 pos, float dt) {
  world.input().BeginFrame();
  // One call is one frame; a drag is made of several calls with the button down and a moving
  // position.
  world.input().SetPointer(down, pos);
  world.Frame(dt);
}

eng::GameObject* StageWorld::MakeTemplate(const std::string& name) {
  eng::GameObject* g = eng::GameObject::Create(name);
  // Left inactive for good, so components added to the template do not wake in it.
  g->SetActive(false);
  return g;
}

void StageWorld::AddPool(eng::GameObject* prefab, bool multi) {
  ResourcePack::ObjectPool pool;
  pool.prefab = prefab;
  // Copies hang under the shared root, which stays active, so whether a copy is live depends on
  // its own flag alone.
  pool.parent = poolRoot;
  pool.is_enable_multi_instance = multi;
  pack->_resource_table.push_back(std::move(pool));
}

eng::GameObject* StageWorld::TemplateFromJson(const std::string& name, const eng::Json& doc) {
  return world.service<eng::PrefabLibrary>().Add(name, doc, name);
}

eng::Camera* StageWorld::MakeMainCamera(eng::Vector3 at) {
  eng::GameObject* g = eng::GameObject::Create("MainCamera");
  g->setTag("MainCamera");
  g->transform()->setPosition(at);
  auto* cam = g->AddComponent<eng::Camera>();
  cam->fieldOfView = 60;
  return cam;
}

eng::GameObject* StageWorld::PlayerTemplate(const std::string& player_type, const std::string& slasher_type) {
  // References are paths from the template's root, and an empty one means the root itself. The
  // slow field is 6 deep around z = 5, so it reaches from 2 to 8 units ahead and 4 to each side,
  // and it hangs under View so that it turns with the look direction. The sword's tween starts
  // disabled, so it does not play merely because a copy wakes.
  std::string text = R"({
    "name": "Player", "tag": "Player", "layer": 21,
    "components": [
      { "$type": "eng.Rigidbody", "isKinematic": true, "useGravity": false },
      { "$type": "eng.CapsuleCollider", "isTrigger": true, "radius": 0.3, "height": 1.8, "center": [0, 0.9, 0] },
      { "$type": "Orvane.PlayableMovement", "_look_at_trans": { "ref": "View", "component": "eng.Transform" }, "_rot_trans": { "ref": "Turn", "component": "eng.Transform" } },
      { "$type": "Orvane.Player",
        "_move": { "ref": "", "component": "Orvane.PlayableMovement" },
        "_slasher_origin": { "ref": "Slasher", "component": "Orvane.SlasherBase" },
        "_slow_field": { "ref": "View/SlowField", "component": "Orvane.PlayerSlowField" },
        "_game_over": { "ref": "HitBox", "component": "Orvane.PlayerGameOver" },
        "_sword_anim": { "ref": "View/Sword", "component": "Orvane.SwordAnimation" },
        "_camera_point": { "ref": "View/CameraPoint", "component": "eng.Transform" },
        "_model_root": { "ref": "Turn/ModelRoot", "component": "eng.Transform" } } ],
    "children": [
      { "name": "Turn", "children": [ { "name": "ModelRoot" } ] },
      { "name": "View", "children": [
        { "name": "CameraPoint", "transform": { "localPosition": [0, 1.5, 0] } },
        { "name": "SlowField", "layer": 21, "components": [
          { "$type": "eng.Rigidbody", "isKinematic": true, "useGravity": false },
          { "$type": "eng.BoxCollider", "isTrigger": true, "size": [8, 6, 6], "center": [0, 1.5, 5] },
          { "$type": "Orvane.PlayerSlowField" } ] },
        { "name": "Sword", "components": [
          { "$type": "Orvane.SwordAnimation" },
          { "$type": "Orvane.Tween_Scale", "$enabled": false, "_group_name": "InSword",
            "_from": [0.8, 0.8, 0.8], "_to": [1, 1, 1], "_duration": 0.1 } ] } ] },
      { "name": "HitBox", "layer": 21, "components": [
        { "$type": "eng.Rigidbody", "isKinematic": true, "useGravity": false },
        { "$type": "eng.BoxCollider", "isTrigger": true, "size": [1, 2, 1], "center": [0, 1, 0] },
        { "$type": "Orvane.PlayerGameOver" } ] },
      { "name": "Slasher", "components": [ { "$type": "Orvane.SlasherBase" } ] } ] })";
  // The search resumes behind the inserted text. With the default arguments the replacement equals
  // what was searched for, and starting again at the same place would find it forever.
  auto swap = [&text](const std::string& from, const std::string& to) {
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
      text.replace(at, from.size(), to);
  };
  // Types and the references to them, quoted so that "Orvane.PlayerSlowField" stays.
  swap("\"Orvane.Player\"", "\"" + player_type + "\"");
  // The slasher's type occurs twice, on its component and in the player's reference to it, and
  // both have to change together for the reference to name the type that is really there.
  swap("\"Orvane.SlasherBase\"", "\"" + slasher_type + "\"");
  const eng::Json doc = eng::Json::parse(text);
  eng::GameObject* t = TemplateFromJson("Player", doc);
  AddPool(t, false);
  return t;
}

}  // namespace Orvane::stagetest
