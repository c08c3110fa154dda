/*
 * Sets up what the finish-game tests play in, along two separate paths. One path points the asset
 * loader at the source and generated assets and hands the prefabs of the generated pool list to a
 * caller's callback. The other builds small bamboo, firewood and door templates and whole games
 * out of primitives, and needs no generated content. Template builders add their own pool before
 * they return, while game builders return a game that is still inactive and that the caller has to
 * switch on. MovableStandIn takes the place of a moving character and notes what it was asked to
 * do, so that a test can read it afterwards.
 */
#include "tests/game/opponents/finish/finish_world.h"

#include <filesystem>

#include "engine/assets/assets.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/image.h"
#include "engine/canvas/rect_transform.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/primitives.h"
#include "game/cutting/door_cutter.h"
#include "game/cutting/mesh_combine_child_object.h"
#include "game/frame/routine/co.h"
#include "game/frame/settings/game_settings.h"
#include "tests/support/read_file.h"

namespace Orvane::finishtest {

ENG_REGISTER(ScoreHud)
ENG_REGISTER(MovableStandIn)

namespace {
constexpr int kCutLayer = int(GameSettings::eLayer::CutObject);
}

// The curve is ignored, so the movement is linear. The request is noted before the first step and
// therefore stays in the list even when the routine is stopped halfway.
Routine MovableStandIn::LerpMovement(eng::Vector3 to, float duration, std::optional<eng::AnimationCurve>) {
  moves.push_back({to, duration, false});
  const eng::Vector3 from = transform()->position();
  // With a duration of 1 and frames of 0.25 the loop sets the position at t = 0, 0.25, 0.5 and
  // 0.75, and the line after it does the last step. A duration of zero or less skips the loop, so
  // there is no division by zero and the object jumps straight to its goal.
  for (float t = 0; t < duration; t += eng::Time::deltaTime()) {
    transform()->setPosition(eng::Vec3::Lerp(from, to, t / duration));
    co_yield nullptr;
  }
  // The loop ends before t / duration reaches 1, so this line is what puts the object exactly on
  // the target.
  transform()->setPosition(to);
}

// Moves in a straight line like LerpMovement and ignores the middle argument; only the true flag
// in the noted move tells the two apart.
Routine MovableStandIn::ParabolaMovement(eng::Vector3 to, float, float duration) {
  moves.push_back({to, duration, true});
  const eng::Vector3 from = transform()->position();
  for (float t = 0; t < duration; t += eng::Time::deltaTime()) {
    transform()->setPosition(eng::Vec3::Lerp(from, to, t / duration));
    co_yield nullptr;
  }
  transform()->setPosition(to);
}

// Only notes the target and leaves the transform as it was, so a test must look at rotations and
// not at the object. The co_return makes this a coroutine that ends without waiting a frame.
Routine MovableStandIn::SlerpRotate(eng::Quaternion target, float) {
  rotations.push_back(target);
  co_return;
}

Routine MovableStandIn::ResetLookAt(float) {
  ++lookResets;
  co_return;
}

// The call is counted first, so calls without a target or for another axis count as well. Only the
// height is copied; x and z keep their values, which leaves movement along the ground to the
// routines above.
void MovableStandIn::UpdateFollowTarget(const eng::Transform* target, float, eAxis update_axis) {
  ++follows;
  if (!target || update_axis != eAxis::Y) return;
  eng::Vector3 p = transform()->position();
  p.y = target->position().y;
  transform()->setPosition(p);
}

void InstallScoreHud(ResourcePack* pack) {
  eng::GameObject* t = eng::GameObject::Create(IInGameHud::kPoolName);
  t->SetActive(false);
  t->AddComponent<ScoreHud>();
  // A pack without this pool is left as it is, and the template then stays unused.
  if (ResourcePack::ObjectPool* pool = pack->FindPool(IInGameHud::kPoolName)) pool->prefab = t;
}

void UseContentAssets() {
  eng::AssetSettings s;
  s.resourcesRoot = std::filesystem::path(ORVANE_SOURCE_DIR) / "assets";
  const std::filesystem::path generated = ORVANE_GENERATED_ASSETS;
  // The generated folder is added only when it exists, so tests that need just the source assets
  // also run without a content build.
  if (std::filesystem::exists(generated)) s.extraResourceRoots = {generated};
  eng::Assets::current().Configure(s);
}

// Looks for the pool list itself and not just its folder, because GeneratedFinishPools reads this
// very file.
bool HasGeneratedContent() {
  return std::filesystem::exists(std::filesystem::path(ORVANE_GENERATED_ASSETS) / "Prefabs/Finish/FinishPools.json");
}

std::vector<GeneratedPool> GeneratedFinishPools() {
  const eng::Json doc =
      eng::test::ReadJson(std::filesystem::path(ORVANE_GENERATED_ASSETS) / "Prefabs/Finish/FinishPools.json");
  std::vector<GeneratedPool> pools;
  // A document that could not be parsed gives an empty list without failing the test here. One
  // that parses but lists no pools does fail, through the EXPECT below.
  if (doc.is_discarded()) return pools;
  for (const auto& p : doc["pools"])
    pools.push_back({p["prefab"].get<std::string>(), p.value("is_enable_multi_instance", false)});
  EXPECT_FALSE(pools.empty()) << "the generated finish content lists no pool";
  return pools;
}

// An empty keep takes every prefab. A prefab that does not load fails the test and ends the
// function, so the pools listed after it are not added.
void PoolGeneratedFinishGames(const std::function<void(eng::GameObject*, bool multi)>& add_pool,
                              const std::function<bool(const std::string& prefab)>& keep) {
  for (const GeneratedPool& p : GeneratedFinishPools()) {
    if (keep && !keep(p.prefab)) continue;
    eng::GameObject* t = eng::Assets::current().LoadPrefab(p.prefab);
    ASSERT_NE(t, nullptr) << p.prefab;
    add_pool(t, p.multi);
  }
}

// Done in the constructor, which gtest runs before SetUp, so the score display is in its pool
// before a derived fixture or a test body can rent it.
FinishWorld::FinishWorld() { InstallScoreHud(pack); }

ScoreHud* FinishWorld::hud() const { return StagePool::Rent<ScoreHud>(IInGameHud::kPoolName); }

MovableStandIn* FinishWorld::MakeMovable(eng::Vector3 at) {
  eng::GameObject* g = eng::GameObject::Create("Character");
  g->transform()->setPosition(at);
  return g->AddComponent<MovableStandIn>();
}

// A copy under a switched-off parent does not count, even if it is active itself.
int FinishWorld::ActiveCopies(const std::string& name) {
  int n = 0;
  for (eng::GameObject* g : cuttingtest::ObjectsNamed(name))
    if (g->activeInHierarchy()) ++n;
  return n;
}

// Steps a frame itself only when no callback is given; a callback has to advance the frames on its
// own, or the loop uses up max_frames with no time passing. The limit stops a routine that never
// ends from hanging the test. A routine that has already ended returns true without a step.
bool FinishWorld::RunUntilDone(const Routine& routine, int max_frames, const std::function<void()>& each) {
  for (int i = 0; i < max_frames && Co::IsRun(routine); ++i) {
    if (each) each();
    else Frames(1);
  }
  return !Co::IsRun(routine);
}

eng::GameObject* FinishWorld::BambooGroupTemplate(const std::string& name, int n) {
  eng::GameObject* root = MakeTemplate(name);
  root->AddComponent<BambooGroup>();
  for (int i = 0; i < n; ++i) {
    eng::GameObject* s = eng::GameObject::Create("Stalk" + std::to_string(i));
    s->transform()->SetParent(root->transform(), false);
    // The integer division centres an odd row: 5 stalks stand at x = -0.8, -0.4, 0, 0.4 and 0.8.
    // An even row sits half a step to the left, as 4 stalks go from -0.8 to 0.4.
    s->transform()->localPosition = {0.4f * float(i - n / 2), 0, 0};
    s->setLayer(kCutLayer);
    auto* capsule = s->AddComponent<eng::CapsuleCollider>();
    // With a height of 2 and its centre at 1 the capsule reaches from the ground to y = 2. A
    // radius of 0.12 leaves 0.16 free between neighbours that stand 0.4 apart.
    capsule->setCenter({0, 1, 0});
    capsule->setHeight(2);
    capsule->setRadius(0.12f);
    s->AddComponent<MeshCombineObject>();
    auto* piece = s->AddComponent<MeshCombineChildObject>();
    piece->_collider = capsule;
    piece->SetBambooType(MeshCombineChildObject::kBonusType, kStalkRate);
  }
  AddPool(root, true);
  return root;
}

BambooSlashGame* FinishWorld::MakeBambooGame(int waves) {
  eng::GameObject* g = eng::GameObject::Create("BambooSlashGame");
  // Inactive while the wave points are filled in, so the game does not run with a half-built list.
  g->SetActive(false);
  auto* game = g->AddComponent<BambooSlashGame>();
  for (int i = 0; i < waves; ++i) {
    eng::GameObject* w = eng::GameObject::Create("Wave" + std::to_string(i));
    w->transform()->SetParent(g->transform(), false);
    w->transform()->localPosition = {0, 0, 5.0f * float(i)};
    BambooSlashGame::BambooSlashWavePoint point;
    eng::GameObject* player = eng::GameObject::Create("PlayerPoint");
    player->transform()->SetParent(w->transform(), false);
    eng::GameObject* objects = eng::GameObject::Create("Objects");
    objects->transform()->SetParent(w->transform(), false);
    // The objects stand 3 in front of the player's place and the waves are 5 apart. In wave 1 the
    // player is at z = 5 and the objects at z = 8, while those of wave 0 are at z = 3.
    objects->transform()->localPosition = {0, 0, 3};
    eng::GameObject* blocker = eng::GameObject::Create("Blocker");
    blocker->transform()->SetParent(w->transform(), false);
    point.playerPoint = player->transform();
    point.objectRoot = objects->transform();
    point.blockingCollider = blocker->AddComponent<eng::BoxCollider>();
    game->_wave_points.push_back(point);
  }
  return game;
}

eng::GameObject* FinishWorld::FirewoodGroupTemplate(const std::string& name, int blocks) {
  eng::GameObject* root = MakeTemplate(name);
  auto* group = root->AddComponent<FirewoodGroup>();
  for (int k = 0; k < blocks; ++k) {
    auto mesh = eng::Primitives::Box({2.0f, 0.4f, 0.6f});
    eng::GameObject* b = eng::GameObject::Create("Block" + std::to_string(k));
    b->transform()->SetParent(root->transform(), false);
    // The blocks hang down from the root, with centres at y = -0.22, -0.66, -1.10 and so on. Each
    // is 0.4 high on a step of 0.44, which leaves a gap of 0.04 so that neighbours do not touch.
    b->transform()->localPosition = {0, -0.44f * (0.5f + float(k)), 0};
    b->setLayer(kCutLayer);
    b->AddComponent<eng::MeshFilter>()->setMesh(mesh);
    auto* renderer = b->AddComponent<eng::MeshRenderer>();
    renderer->sharedMaterials = {bodyMaterial};
    auto* box = b->AddComponent<eng::BoxCollider>();
    // Taken from the mesh, so collider and visible block stay the same size if the box above is
    // changed.
    box->setSize(mesh->bounds().size());
    b->AddComponent<CutTarget>()->Set(b->transform(), capMaterial);
    auto* combine = b->AddComponent<MeshCombineObject>();
    auto* piece = b->AddComponent<MeshCombineChildObject>();
    piece->_collider = box;
    piece->_renderer = renderer;
    piece->SetBambooType(MeshCombineChildObject::kBonusType, 0.05f);
    // The list runs from the top block to the bottom one, in the order the blocks are made.
    group->_mesh_combine_objs.emplace_back(combine);
  }
  AddPool(root, true);
  return root;
}

FirewoodSlashGame* FinishWorld::MakeFirewoodGame() {
  eng::GameObject* g = eng::GameObject::Create("FirewoodSlashGame");
  g->SetActive(false);
  auto* game = g->AddComponent<FirewoodSlashGame>();
  auto child = [](eng::GameObject* parent, const char* name, eng::Vector3 at) {
    eng::GameObject* c = eng::GameObject::Create(name);
    c->transform()->SetParent(parent->transform(), false);
    c->transform()->localPosition = at;
    return c;
  };
  // Floor, backboard and weapon hang under this root, so they move along when it is moved. The
  // start point is a child of the game itself and stays where it is.
  eng::GameObject* root = child(g, "FirewoodRoot", {0, 5, 0});
  game->_firewood_root = root->transform();
  game->_floor = child(root, "Floor", {0, 0, 0})->transform();
  game->_collider = child(root, "Backboard", {0, 0, 0.5f})->transform();
  // A block 0.6 deep centred on the root reaches from z = -0.3 to 0.3, so the weapon in front at
  // -0.75 and the backboard behind at 0.5 both clear it.
  eng::GameObject* anchor = child(root, "WeaponAnchor", {0, 0, -0.75f});
  eng::GameObject* weapon_root = child(anchor, "WeaponRoot", {0, 0, 0});
  game->_weapon_root = weapon_root->transform();
  game->_weapon_parent = child(weapon_root, "WeaponParent", {0, 0, 0})->transform();
  game->_start_point = child(g, "StartPoint", {0, 5, -4})->transform();
  game->_cutter = g->AddComponent<MeshSlicer>();
  game->_cutter->_result_wait_ms = 5000.0f;
  game->_cutter->_thread_num = 2;
  return game;
}

eng::GameObject* FinishWorld::DoorTemplate(const std::string& name, int locators) {
  eng::GameObject* root = MakeTemplate(name);
  auto* door = root->AddComponent<ConnectSlashDoor>();
  auto* slicer = root->AddComponent<MeshSlicer>();
  slicer->_result_wait_ms = 5000.0f;
  slicer->_thread_num = 2;
  door->_cutter = slicer;
  auto mesh = eng::Primitives::Box({2.0f, 2.6f, 0.16f});
  eng::GameObject* model = eng::GameObject::Create("Door");
  model->transform()->SetParent(root->transform(), false);
  // Half of the height of 2.6, so the door stands on the ground with its lower edge at y = 0.
  model->transform()->localPosition = {0, 1.3f, 0};
  model->AddComponent<eng::MeshFilter>()->setMesh(mesh);
  auto* renderer = model->AddComponent<eng::MeshRenderer>();
  renderer->sharedMaterials = {bodyMaterial};
  auto* target = model->AddComponent<CutTarget>();
  target->Set(model->transform(), capMaterial);
  // The root of the pieces is a sibling of the door model and not its child, so switching the
  // model off does not hide them.
  eng::GameObject* pieces = eng::GameObject::Create("Pieces");
  pieces->transform()->SetParent(root->transform(), false);
  auto* cutter = model->AddComponent<DoorCutter>();
  cutter->_cut_target = target;
  cutter->_cutted_root = pieces->transform();
  cutter->_mesh_renderer = renderer;
  door->_door_cutter = cutter;
  door->_cutted_root = pieces->transform();

  // The canvas, the circle and the places are all created with a RectTransform, because the casts
  // below use the result without a check.
  eng::GameObject* canvas = eng::World::current().CreateObject("Canvas", nullptr, &eng::RectTransform::StaticType());
  canvas->transform()->SetParent(root->transform(), false);
  // The door is 0.16 thick, so its front face is at z = -0.08 and the canvas lies 0.04 in front of
  // it.
  canvas->transform()->localPosition = {0, 1.3f, -0.12f};
  // At this scale the canvas of 200 by 260 units covers 2.0 by 2.6 in the world, exactly the face
  // of the door.
  canvas->transform()->localScale = eng::Vector3(0.01f);
  auto* canvasRect = dynamic_cast<eng::RectTransform*>(canvas->transform());
  canvasRect->anchoredPosition = {0, 1.3f};
  canvasRect->sizeDelta = {200, 260};
  auto* c = canvas->AddComponent<eng::Canvas>();
  c->renderMode = eng::RenderMode::WorldSpace;
  door->_canvas = c;
  eng::GameObject* origin = eng::World::current().CreateObject("Target", nullptr, &eng::RectTransform::StaticType());
  origin->transform()->SetParent(canvas->transform(), false);
  dynamic_cast<eng::RectTransform*>(origin->transform())->sizeDelta = {50, 50};
  auto* image = origin->AddComponent<eng::Image>();
  auto* connect = origin->AddComponent<ConnectTarget>();
  connect->_image = image;
  door->_target_origin = connect;
  for (int i = 0; i < locators; ++i) {
    eng::GameObject* l = eng::World::current().CreateObject("Locator" + std::to_string(i), nullptr,
                                                            &eng::RectTransform::StaticType());
    l->transform()->SetParent(canvas->transform(), false);
    // The places zigzag downwards: (-60, 90), (60, 30), (-60, -30), (60, -90). Neighbours are
    // about 134 apart and places on the same side 120, so circles 50 wide do not overlap.
    dynamic_cast<eng::RectTransform*>(l->transform())->anchoredPosition = {i % 2 ? 60.0f : -60.0f, 90.0f - 60.0f * float(i)};
    door->_target_locators.emplace_back(l->transform());
  }
  AddPool(root, true);
  return root;
}

// Laid out like the bamboo game but without a blocking collider. The waves are 6 apart with the
// objects 3.4 ahead, so wave 1 has its player at z = 6 and its objects at z = 9.4.
ConnectSlashGame* FinishWorld::MakeConnectGame(int waves) {
  eng::GameObject* g = eng::GameObject::Create("ConnectSlashGame");
  g->SetActive(false);
  auto* game = g->AddComponent<ConnectSlashGame>();
  for (int i = 0; i < waves; ++i) {
    eng::GameObject* w = eng::GameObject::Create("Wave" + std::to_string(i));
    w->transform()->SetParent(g->transform(), false);
    w->transform()->localPosition = {0, 0, 6.0f * float(i)};
    ConnectSlashGame::ConnectSlashWavePoint point;
    eng::GameObject* player = eng::GameObject::Create("PlayerPoint");
    player->transform()->SetParent(w->transform(), false);
    eng::GameObject* objects = eng::GameObject::Create("Objects");
    objects->transform()->SetParent(w->transform(), false);
    objects->transform()->localPosition = {0, 0, 3.4f};
    point.playerPoint = player->transform();
    point.objectRoot = objects->transform();
    game->_wave_points.push_back(point);
  }
  return game;
}

}  // namespace Orvane::finishtest
