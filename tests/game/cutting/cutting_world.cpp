/*
 * Builds the scene that the cutting tests share: real content in pools, a slicer, and boxes it can
 * cut. The constructor points the asset system at the game's folders first, since the pool helpers
 * load prefabs by name from there. A test then makes a slicer and a cuttable object, requests a
 * cut with the callback from Record, and runs frames until the answer has been stored. The last
 * two functions inspect the outcome, by volume or by the names of live objects.
 */
#include "tests/game/cutting/cutting_world.h"

#include <chrono>
#include <filesystem>
#include <thread>

#include "engine/assets/assets.h"
#include "engine/core/log.h"
#include "engine/core/prefab.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/render/default_assets.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/primitives.h"
#include "engine/slice/mesh_adapter.h"
#include "engine/slice/mesh_stats.h"
#include "game/frame/settings/game_settings.h"
#include "game/skins/skin_weapon.h"

namespace Orvane::cuttingtest {

namespace fs = std::filesystem;

CuttingWorld::CuttingWorld() {
  UseGameAssets();
  bodyMaterial = eng::Material::Create("Body", "Orvane/Flat", eng::Color(0.2f, 0.5f, 0.9f, 1));
  capMaterial = eng::Material::Create("Cap", "Orvane/Flat", eng::Color(1.0f, 0.9f, 0.7f, 1));
}

CuttingWorld::~CuttingWorld() = default;

void CuttingWorld::UseGameAssets() {
  eng::AssetSettings s;
  s.resourcesRoot = fs::path(ORVANE_SOURCE_DIR) / "assets";
  const fs::path generated = ORVANE_GENERATED_ASSETS;
  // The generated folder is added only if it exists, so tests also run on a build that has not
  // produced it.
  if (fs::exists(generated)) s.extraResourceRoots = {generated};
  eng::Assets::current().Configure(s);
}

// A failed ASSERT leaves only this function: the names after a missing prefab are not pooled, yet
// the calling test carries on.
void CuttingWorld::PoolContent(const std::vector<std::string>& names, bool multi) {
  for (const std::string& name : names) {
    eng::GameObject* t = eng::Assets::current().LoadPrefab(name);
    ASSERT_NE(t, nullptr) << name;
    AddPool(t, multi);
  }
}

void CuttingWorld::PoolTestWeapon() {
  eng::GameObject* weapon = MakeTemplate("SkinWeapon01");
  weapon->AddComponent<SkinWeapon>();
  eng::GameObject* blade = eng::GameObject::Create("Blade");
  blade->transform()->SetParent(weapon->transform(), false);
  blade->AddComponent<eng::MeshFilter>()->setMesh(eng::Primitives::Get(eng::PrimitiveType::Cube));
  // By name, so that the pool's copies find it.
  blade->AddComponent<eng::MeshRenderer>()->sharedMaterials = {eng::DefaultAssets::FindMaterial("Default-Material")};
  AddPool(weapon, false);
}

// The object stays inactive until the wait time and thread count are set, and Initialize and SetUp
// follow activation in that order. Setting the two fields later would be too late for a slicer
// that reads them while starting.
MeshSlicer* CuttingWorld::MakeSlicer(float wait_ms, int threads) {
  eng::GameObject* g = eng::GameObject::Create("Cutter");
  g->SetActive(false);
  auto* slicer = g->AddComponent<MeshSlicer>();
  slicer->_result_wait_ms = wait_ms;
  slicer->_thread_num = threads;
  g->SetActive(true);
  slicer->Initialize();
  slicer->SetUp();
  return slicer;
}

eng::GameObject* CuttingWorld::MakeCuttable(const std::string& name, eng::Vector3 at, std::shared_ptr<eng::Mesh> mesh,
                                            std::shared_ptr<eng::Material> cut_material) {
  eng::GameObject* g = eng::GameObject::Create(name);
  // Kept inactive until the mesh, collider and cut target are in place, so the object never
  // becomes active half built.
  g->SetActive(false);
  g->setLayer(int(GameSettings::eLayer::CutObject));
  g->transform()->setPosition(at);
  if (!mesh) mesh = eng::Primitives::Box();
  g->AddComponent<eng::MeshFilter>()->setMesh(mesh);
  g->AddComponent<eng::MeshRenderer>()->sharedMaterials = {bodyMaterial};
  auto* box = g->AddComponent<eng::BoxCollider>();
  // Size and centre come from the mesh bounds, so the collider also fits a mesh that is not
  // centred on its origin.
  box->setCenter(mesh->bounds().center);
  box->setSize(mesh->bounds().size());
  g->AddComponent<CutTarget>()->Set(g->transform(), cut_material ? cut_material : capMaterial);
  g->SetActive(true);
  return g;
}

// The callback refers to the vector, which must therefore outlive the request. Frame and thread
// are noted inside the call, so a test can tell when and where the answer arrived.
CutCallback CuttingWorld::Record(std::vector<Answer>& answers) {
  return [&answers](bool success, const std::vector<eng::Ref<eng::GameObject>>& pieces, const CutPlane& plane,
                    eng::Object* user_data) {
    Answer a;
    a.success = success;
    a.pieces = pieces;
    a.plane = plane;
    a.userData = user_data;
    a.frame = eng::Time::frameCount();
    a.thread = std::this_thread::get_id();
    answers.push_back(std::move(a));
  };
}

// Stops at whichever comes first: the condition, the frame limit or ten seconds. The condition is
// evaluated several times per frame, so it must be free of side effects.
bool CuttingWorld::FramesUntil(const std::function<bool()>& done, int max_frames) {
  // Frames of an empty world take microseconds; the cutting threads are
  // given real time too (a thread may take a while to start).
  const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  for (int i = 0; i < max_frames && !done() && std::chrono::steady_clock::now() < give_up; ++i) {
    Frames(1);
    if (!done()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  // Asked once more, so a condition met by the very last frame still counts as success.
  return done();
}

double MeshVolume(const eng::Mesh& mesh) { return eng::MeasureMesh(eng::SliceInputOf(mesh)).volume; }

// Matches a part of the name, so "Crate" also finds "Crate2". Objects in a hidden scene are left
// out; those without a scene are kept.
std::vector<eng::GameObject*> ObjectsNamed(const std::string& part) {
  std::vector<eng::GameObject*> out;
  for (eng::GameObject* g : eng::World::current().objects())
    if (g && g->name().find(part) != std::string::npos && !(g->scene() && g->scene()->hidden())) out.push_back(g);
  return out;
}

}  // namespace Orvane::cuttingtest
