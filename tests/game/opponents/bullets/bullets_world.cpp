/*
 * Builds bullet templates, groups and guns in code, fires them to the end of their shot and lists
 * the bullets left live, so a test needs no authored prefab. A gun gets its bullet either
 * directly, as its origin, or by an id that SetRegistry has filled in. Fire then steps the world
 * while the gun's routine runs and hands back what the gun holds. The registry is a singleton that
 * outlives a single test, so it is emptied when the world is made and again when it goes.
 */
#include "tests/game/opponents/bullets/bullets_world.h"

#include <filesystem>

#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/primitives.h"
#include "game/cutting/cut_target.h"
#include "game/frame/routine/co.h"
#include "game/stage/cleaner.h"

namespace Orvane::bullettest {

BulletsWorld::BulletsWorld() { BulletResourcesHolder::instance()->BulletResourceList.clear(); }

BulletsWorld::~BulletsWorld() {
  // The holder may already be gone at teardown, so it is asked for only while it is available.
  if (BulletResourcesHolder::IsAvailable()) BulletResourcesHolder::instance()->BulletResourceList.clear();
}

eng::GameObject* BulletsWorld::BulletObject(const std::string& name, const std::string& tag) {
  eng::GameObject* g = MakeTemplate(name);
  g->setLayer(int(GameSettings::eLayer::CutObject));
  g->setTag(tag);
  auto mesh = eng::Primitives::Box();
  g->AddComponent<eng::MeshFilter>()->setMesh(mesh);
  g->AddComponent<eng::MeshRenderer>()->sharedMaterials = {bodyMaterial};
  auto* sphere = g->AddComponent<eng::SphereCollider>();
  sphere->setRadius(0.5f);
  sphere->setIsTrigger(true);
  auto* body = g->AddComponent<eng::Rigidbody>();
  body->setUseGravity(false);
  g->AddComponent<CutTarget>()->Set(g->transform(), capMaterial);
  return g;
}

BulletGroup* BulletsWorld::GroupTemplate(const std::string& name, const std::vector<int32_t>& ids, BulletBase* origin) {
  eng::GameObject* g = MakeTemplate(name);
  auto* group = g->AddComponent<BulletGroup>();
  for (size_t i = 0; i < ids.size(); ++i) {
    eng::GameObject* p = eng::GameObject::Create("Point" + std::to_string(i));
    p->transform()->SetParent(g->transform(), false);
    // Points start at x = -1.5 and step by 1.5: three ids give -1.5, 0 and 1.5, while two give
    // -1.5 and 0, off centre.
    p->transform()->localPosition = {-1.5f + 1.5f * float(i), 0, 0};
    BulletGroup::GroupInfo info;
    info.bulletID = ids[i];
    info.bulletOrigin = origin;
    info.point = p->transform();
    group->_groups_info.push_back(info);
  }
  return group;
}

void BulletsWorld::SetRegistry(const std::vector<BulletBase*>& templates) {
  auto& list = BulletResourcesHolder::instance()->BulletResourceList;
  // Ids start at 1, so slot 0 stays null: two templates make a list of three, with the templates
  // at 1 and 2.
  list.assign(templates.size() + 1, nullptr);
  for (size_t i = 0; i < templates.size(); ++i) list[i + 1] = templates[i];
}

Gun* BulletsWorld::MakeGun(eng::Vector3 at, BulletBase* origin, int32_t bullet_id) {
  eng::GameObject* g = eng::GameObject::Create("Gun");
  // Held inactive until origin and id are set, so the gun does not go live half configured.
  g->SetActive(false);
  g->transform()->SetPositionAndRotation(at, eng::Quat::Euler(0, 180, 0));
  auto* gun = g->AddComponent<Gun>();
  gun->_bullet_origin = origin;
  gun->_bullet_id = bullet_id;
  g->SetActive(true);
  Cleaner::instance()->SetUp(gun);
  return gun;
}

BulletBase* BulletsWorld::Fire(Gun* gun, int32_t difficulty_level, int max_frames) {
  Routine shot = Co::Run(gun->Shoot(difficulty_level));
  // The limit keeps a shot that does not end from hanging the test. Such a shot fails the
  // expectation below, yet the function still returns, possibly with null, so callers check the
  // result before using it.
  for (int i = 0; i < max_frames && Co::IsRun(shot); ++i) Frames(1);
  EXPECT_FALSE(Co::IsRun(shot)) << "the shot ended";
  return gun->bulletComponent();
}

void BulletsWorld::SetDifficulties(const std::vector<GameSettings::Difficulty>& table) {
  // Works on a copy and writes it back whole, so the settings other than the difficulty table keep
  // their values.
  GameSettings s = GameConstant::settings();
  s.difficulties = table;
  GameConstant::SetSettings(s);
}

bool HasGeneratedBullets() {
  return std::filesystem::exists(std::filesystem::path(ORVANE_GENERATED_ASSETS) /
                                 "AssetBundles/InApp/Part/Bullet/Kind/Bullet001.prefab.json");
}

std::vector<BulletBase*> LiveBullets() {
  std::vector<BulletBase*> out;
  // Templates are inactive and drop out here. A fired group is itself a BulletBase, so it is
  // listed beside its members.
  for (eng::GameObject* g : eng::World::current().objects())
    if (g && g->activeInHierarchy())
      if (auto* b = g->GetComponent<BulletBase>()) out.push_back(b);
  return out;
}

}  // namespace Orvane::bullettest
