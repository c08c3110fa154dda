// Offscreen previews of a stage as a player would see it: the scenery of
// its world, the layout, the character with its skins and the camera rig.
#include <fstream>

#include <fmt/format.h>

#include "engine/assets/assets.h"
#include "engine/core/log.h"
#include "engine/core/prefab.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/render/default_assets.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/offscreen.h"
#include "engine/render/particle_system.h"
#include "engine/render/primitives.h"
#include "engine/render/render_system.h"
#include "engine/render/trail_renderer.h"
#include "game/content/master/master_data_manager.h"
#include "game/content/master/skin_table.h"
#include "game/content/master/stage_table.h"
#include "game/content/save/save_data_holder.h"
#include "game/frame/pool/resource_pack.h"
#include "game/frame/routine/co.h"
#include "game/stage/cleaner.h"
#include "game/stage/main_camera_controller.h"
#include "game/stage/player.h"
#include "game/stage/stage.h"
#include "game/stage/stage_atmosphere.h"
#include "tools/stagegen/generate.h"
#include "tools/stagegen/kit.h"

namespace stagegen {

namespace {

// A thrown knife flying at the runner, for the pictures of a wave.
class PreviewKnife : public eng::Component {
  ENG_COMPONENT(PreviewKnife, eng::Component)
 public:
  float speed = 3;
  float spin = 540;
  // Moves along world -z, toward the runner, and rolls about its own z axis. Both steps scale with
  // deltaTime, so at 60 frames per second 540 degrees become 9 a frame. Setting the world position
  // keeps the roll from bending the path.
  void Update() override {
    transform()->setPosition(transform()->position() + eng::Vector3(0, 0, -speed * eng::Time::deltaTime()));
    transform()->Rotate({0, 0, spin * eng::Time::deltaTime()});
  }
};
ENG_REGISTER(PreviewKnife)

template <class T>
bool LoadTable(const std::filesystem::path& file) {
  // A missing file or bad JSON does not throw: with exceptions off the parse yields a discarded
  // value and the function returns false. Preview ignores that result, so an asset folder may lack
  // the tables.
  std::ifstream f(file);
  eng::Json doc = eng::Json::parse(f, nullptr, false);
  if (doc.is_discarded()) return false;
  auto t = std::make_unique<T>();
  eng::LoadContext ctx(file.string());
  eng::FromJson(*t, doc, ctx);
  Orvane::MasterDataManager::instance()->Set(std::move(t));
  return true;
}

// A shuriken spinning toward the runner, with a short trail.
void Knife(eng::Vector3 at, float speed) {
  // Built on the first call and shared by the later ones.
  static std::shared_ptr<eng::Mesh> mesh = [] {
    MeshBuilder b;
    const auto cone = eng::Primitives::Cone(0.5f, 1.0f, 4);
    for (int i = 0; i < 4; ++i) {
      // Each blade is placed and turned by the same angle, so its point faces outward: at 90
      // degrees the centre moves from (0, 0.22) to (-0.22, 0).
      const float a = 90.0f * float(i);
      b.Add(*cone, eng::Quat::Euler(0, 0, a) * Vector3(0, 0.22f, 0), {0.22f, 0.45f, 0.05f}, {0, 0, a}, Hex(0xdfe6ee));
    }
    b.Add(*eng::Primitives::Cylinder(0.5f, 2.0f, 10), {0, 0, 0}, {0.2f, 0.04f, 0.2f}, {90, 0, 0}, Hex(0xd8383a));
    return b.Build("Shuriken");
  }();
  eng::GameObject* g = eng::GameObject::Create("Shuriken");
  g->transform()->setPosition(at);
  g->AddComponent<eng::MeshFilter>()->sharedMesh = mesh;
  g->AddComponent<eng::MeshRenderer>()->sharedMaterials = {eng::DefaultAssets::FindMaterial("Default-Material")};
  auto* trail = g->AddComponent<eng::TrailRenderer>();
  trail->time = 0.35f;
  trail->startWidth = 0.18f;
  trail->colorGradient = eng::Gradient(Color(1, 0.55f, 0.45f, 0.7f), Color(1, 1, 1, 0));
  trail->sharedMaterials = {eng::DefaultAssets::FindMaterial("Default-Line")};
  g->AddComponent<PreviewKnife>()->speed = speed;
}

// Returns an active copy of the named prefab, or null after printing its name. Preview gives up
// when the rig or the stage comes back null.
eng::GameObject* Spawn(const std::string& name) {
  eng::GameObject* t = eng::Assets::current().LoadPrefab(name);
  if (!t) {
    fmt::print(stderr, "preview: no prefab \"{}\"\n", name);
    return nullptr;
  }
  eng::GameObject* g = eng::Instantiate(t);
  g->SetActive(true);
  return g;
}

// The pack of the stage's pools, from the generated list.
void MakePools(const std::filesystem::path& list) {
  std::ifstream f(list);
  eng::Json doc = eng::Json::parse(f, nullptr, false);
  // The pack is created before the parse is checked, so it exists even when the list is unreadable
  // and then stays empty.
  auto* pack = eng::GameObject::Create("ResourcePack")->AddComponent<Orvane::ResourcePack>();
  eng::Transform* parent = eng::GameObject::Create("Pools")->transform();
  if (doc.is_discarded()) return;
  for (const auto& p : doc["pools"]) {
    Orvane::ResourcePack::ObjectPool pool;
    pool.prefab = eng::Assets::current().LoadPrefab(p["prefab"].get<std::string>());
    pool.parent = parent;
    pool.is_enable_multi_instance = p.value("is_enable_multi_instance", false);
    // Entries whose prefab does not load are left out.
    if (pool.prefab) pack->_resource_table.push_back(std::move(pool));
  }
}

}  // namespace

// Returns 2 for missing options, 1 when something cannot be created, found or saved, and 0 once
// the picture is written. Later steps lean on earlier ones: context, world, asset roots, renderer,
// tables and save record, pools, camera rig, then the stage.
int Preview(const Options& o) {
  if (o.out.empty() || o.assets.empty()) {
    fmt::print(stderr, "preview needs --assets and --out\n");
    return 2;
  }
  std::string why;
  // Declared before the world and the target and so destroyed after them, since locals go in
  // reverse order.
  auto context = eng::OffscreenContext::Create(&why);
  if (!context) {
    fmt::print(stderr, "preview: no offscreen context: {}\n", why);
    return 1;
  }
  eng::World world;
  eng::AssetSettings settings;
  settings.resourcesRoot = o.assets.front();
  for (size_t i = 1; i < o.assets.size(); ++i) settings.extraResourceRoots.push_back(o.assets[i]);
  eng::Assets::current().Configure(settings);
  eng::RenderSystem& renderer = eng::RenderSystem::Install(world);
  // Half of 1080 by 1920, the target resolution of the rig's camera scaler, so the shape of the
  // view is kept.
  const int W = 540, H = 960;
  eng::OffscreenTarget target(W, H, 4);
  renderer.SetTarget(target.framebuffer(), W, H);

  // Tables and the progress record: the chosen stage and skins.
  for (const auto& root : o.assets) {
    LoadTable<Orvane::MasterData_StageTable>(root / "AssetBundles/InApp/Parameter/stage_table.json");
    LoadTable<Orvane::MasterData_Skin>(root / "AssetBundles/InApp/Parameter/skin.json");
  }
  auto* stages = Orvane::MasterDataManager::instance()->Get<Orvane::MasterData_StageTable>();
  Orvane::SystemSaveData& save = Orvane::SaveDataHolder::instance()->system_data;
  // Without a matching row the first one is used; if several rows match, the last wins.
  int index = 0;
  if (stages)
    for (size_t i = 0; i < stages->stageTable.size(); ++i)
      if (stages->stageTable[i].prefab_id == o.stage) index = int(i);
  // Stored before GetCurrentStageTable asks for the current row.
  save.stage = index;
  const auto* row = save.GetCurrentStageTable();
  // An explicit world wins. Otherwise it comes from the row, for example 19 - 16 = 3, with
  // anything below 16 held at 0, and without a row it is 0.
  save.world.currentWorldId = o.world >= 0 ? o.world : row ? std::max(0, row->environment_skin_id - 16) : 0;
  // Changes the loaded table in memory, ahead of the stage's SetUp. A value of 0 or less leaves
  // the row's own environment.
  if (stages && row && o.env > 0) stages->stageTable[size_t(index)].environment_id = o.env;
  if (stages) stages->stageTable[size_t(index)].finish_game_type = Orvane::eFinishGameType::None;
  // Skins by resource id: the skin of that type showing that model.
  if (auto* skins = Orvane::MasterDataManager::instance()->Get<Orvane::MasterData_Skin>())
    for (const auto& s : skins->skin) {
      // The options name models while the save record names skins: if skin 12 shows model 5,
      // asking for character 5 stores 12.
      if (s.type == Orvane::eSkinType::Character && s.resource_id == o.character) save.SetSkinId(s.type, s.id);
      if (s.type == Orvane::eSkinType::Weapon && s.resource_id == o.weapon) save.SetSkinId(s.type, s.id);
    }
  save.stage = index;

  for (const auto& root : o.assets)
    if (std::filesystem::exists(root / "Prefabs/Stage/StagePools.json")) MakePools(root / "Prefabs/Stage/StagePools.json");
  eng::GameObject* rigObject = Spawn("MainCameraController");
  if (!rigObject) return 1;
  auto* rig = rigObject->GetComponent<Orvane::MainCameraController>();
  Orvane::Cleaner::instance()->SetUp(rig);

  eng::GameObject* stageObject = Spawn(fmt::format("Stage{:02}", o.stage));
  if (!stageObject) return 1;
  auto* stage = stageObject->GetComponent<Orvane::Stage>();
  stage->SetUp();
  Orvane::Player* player = stage->player();
  if (!player) {
    fmt::print(stderr, "preview: the stage has no character\n");
    return 1;
  }
  auto frames = [&world](int n) {
    // Time advances by a fixed 1/60 s per step however long the drawing takes, so 150 frames are
    // 2.5 s of play.
    for (int i = 0; i < n; ++i) world.Frame(1.0f / 60.0f);
  };

  // The title screen puts the rig at the runner's eyes (the camera settings'
  // look-at point); "in" then holds it out in front for the title's view.
  rig->FixedCamera({player->CameraPoint()->position(), {0, 0, 0}, {1, 1, 1}});
  if (o.view == "title") {
    if (auto* anim = player->characterModel() ? player->characterModel()->Anim() : nullptr) anim->SetState(1);
    frames(40);
  } else {
    Orvane::StageObjectBase::WholeSlowScale = 1;
    // The stage is passed as a parameter, which the coroutine's frame keeps a copy of. A capture
    // would live in the temporary lambda, which is gone by the time the routine resumes.
    Orvane::Co::Run([](Orvane::Stage* s) -> Orvane::Routine {
      co_yield s->StartGame();
      co_yield s->Run(false);
    }(stage));
    frames(o.view == "run" ? 150 : 120);
    if (o.view == "run") {
      // Five knives from left to right, x from -1.2 to 1.2, each 1.5 farther off than the last,
      // from 9 to 15, with every second one 0.25 higher.
      for (int i = 0; i < 5; ++i)
        Knife(player->transform()->position() + Vector3(-1.2f + 0.6f * float(i), 1.3f + 0.25f * float(i % 2), 9.0f + 1.5f * float(i)), 2.5f);
      // A third of a second moves them about 0.83 and is just within the trail's 0.35 s, so the
      // trail still covers the whole flight.
      frames(20);
    } else if (o.view == "wave") {
      // A chase view behind the runner's shoulder, the model shown.
      player->SetActiveModel(true);
      // Parented first, because the local pose set next is measured from the runner.
      rig->transform()->SetParent(player->transform(), false);
      rig->transform()->localPosition = {0.7f, 2.3f, -3.6f};
      rig->transform()->localRotation = eng::Quat::Euler(14, -6, 0);
      for (int i = 0; i < 4; ++i)
        Knife(player->transform()->position() + Vector3(-1.0f + 0.7f * float(i), 1.3f, 8.0f + 2.0f * float(i)), 2.0f);
      frames(12);
    } else {
      // Any other view name ends up here, not only "end".
      player->SetActiveModel(true);
      Orvane::Co::Run(rig->PlayEndLevelTween());
      frames(60);
    }
  }
  frames(1);
  if (std::getenv("STAGEGEN_DEBUG"))
    if (auto* model = player->characterModel()) {
      auto* a = model->Anim() ? model->Anim()->animator() : nullptr;
      eng::Transform* arm = model->transform()->Find("Body/Torso/ArmR");
      fmt::print("model {} animator {} controller {} state {} arm {}\n", model->gameObject()->name(), a != nullptr,
                 a && a->controller ? a->controller->name() : "-",
                 a ? a->GetCurrentAnimatorStateInfo(0).IsName("SwordReady") : false,
                 arm ? arm->localEulerAngles().x : -1.0f);
      if (auto* w = player->_GetWeapon(Orvane::eAttachmentType::RightHand)) {
        const auto p = w->transform()->position();
        fmt::print("weapon {} at {:.2f},{:.2f},{:.2f} active {} parent {}\n", w->gameObject()->name(), p.x, p.y, p.z,
                   w->gameObject()->activeInHierarchy(), w->transform()->parent()->gameObject()->name());
      } else {
        fmt::print("no weapon\n");
      }
    }
  // Has to run while the context is alive; it writes what the last frame left in the target.
  if (!target.SavePNG(o.out.string(), &why)) {
    fmt::print(stderr, "preview: {}\n", why);
    return 1;
  }
  fmt::print("preview: {}\n", o.out.string());
  return 0;
}

}  // namespace stagegen
