/*
 * Builds a boss stage, by hand or from generated content, and plays it frame by frame with a bot.
 * Build or LoadGenerated has to come before Fight, which relies on the stage being set up and on
 * `core` and `camera` belonging to it. On each pass Fight turns the class-wide slow mode into one
 * move: a tap during a duel, a stroke at what Target picks, or a plain frame. The moves are
 * pointer input at projected screen positions, so cuts come from the game's own slasher and not
 * from calls into the boss.
 */
#include "tests/game/opponents/boss/boss_stage_world.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>

#include <fmt/format.h>

#include "engine/assets/assets.h"
#include "engine/core/fields.h"
#include "engine/core/game_object.h"
#include "engine/core/json.h"
#include "engine/core/prefab.h"
#include "engine/physics/collider.h"
#include "game/cutting/common_defeat_object.h"
#include "game/content/master/master_data_manager.h"
#include "game/content/master/world_bullet_table.h"
#include "game/cutting/slasher.h"
#include "game/frame/routine/co.h"
#include "game/opponents/boss/parring_boss_controller.h"
#include "game/opponents/bullets/bullet_resources_holder.h"
#include "game/stage/cleaner.h"
#include "game/stage/main_camera_controller.h"
#include "game/stage/play_data.h"
#include "game/stage/player.h"
#include "game/stage/slow_objects_holder.h"
#include "game/stage/stage_object_base.h"

namespace Orvane::bosstest {

namespace fs = std::filesystem;

BossStageWorld::BossStageWorld() {
  camera = MakeMainCamera({0, 1.5f, 0});
  PoolContent({"EffectSlash00"});
  PoolContent({"EffectMiss00", "SlashSword"}, false);
  PoolTestWeapon();
  PlayerTemplate("Orvane.Player", "Orvane.Slasher");
  stageRow().stage_type = eStageType::Boss;
  timing->settings.info.waitSlowAttacks = {0.3f, 0.2f};
  // Long enough for the bot to answer an attack before its blow goes live. A test that wants the
  // blow to land shortens this.
  timing->settings.info.waitActivateAttack = 6.8f;
}

StageBoss* BossStageWorld::Build(eBossKind kind, BossCore::eWeaponKind weapon) {
  eng::GameObject* root = eng::GameObject::Create("Stage06");
  // Inactive until the whole tree is wired, so that no component starts on a half-filled stage.
  // Objects that carry components are parented under the root first for the same reason.
  root->SetActive(false);
  auto* s = root->AddComponent<StageBoss>();
  eng::GameObject* start = eng::GameObject::Create("Start");
  start->transform()->SetParent(root->transform(), false);
  s->_player_start_point = start->transform();
  eng::GameObject* end = eng::GameObject::Create("P0");
  end->transform()->SetParent(root->transform(), false);
  end->transform()->localPosition = {0, 0, 30};
  StageBase::PlayerMovementInfo move;
  move.point = end->transform();
  move.moveDuration = 6.0f;
  s->_player_movement_points = {move};
  eng::GameObject* waveObject = eng::GameObject::Create("Wave0");
  waveObject->transform()->SetParent(root->transform(), false);
  auto* wave = waveObject->AddComponent<StageWave>();
  wave->_max_defeat_num = 3;
  s->_stage_waves = {wave};
  // Inserts at the front while counting down, so the waves end up in order. With two, WaveBefore1
  // (quota 0) goes in first and WaveBefore0 (quota 5) then lands ahead of it: WaveBefore0,
  // WaveBefore1, Wave0.
  for (int i = wavesBeforeTheFight; i > 0; --i) {
    eng::GameObject* before = eng::GameObject::Create(fmt::format("WaveBefore{}", i - 1));
    before->transform()->SetParent(root->transform(), false);
    auto* w = before->AddComponent<StageWave>();
    // The first counts the fight; any after it ask for nothing.
    w->_max_defeat_num = i == 1 ? 5 : 0;
    s->_stage_waves.insert(s->_stage_waves.begin(), w);
  }
  eng::GameObject* goal = eng::GameObject::Create("GoalArea");
  goal->transform()->SetParent(root->transform(), false);
  goal->transform()->localPosition = {0, 1, 30};
  goal->setTag("GoalArea");
  auto* box = goal->AddComponent<eng::BoxCollider>();
  box->setIsTrigger(true);
  // Centred on z = 30, the box covers z 29.5 to 30.5, so the path's last point lies inside the
  // trigger and the run cannot stop just short of it.
  box->setSize({10, 4, 1});
  s->_goal_point = goal->transform();
  BossCore* c = MakeCore(kind, weapon);
  c->transform()->SetParent(waveObject->transform(), false);
  c->transform()->localPosition = {0, 0, 14};
  // The charge sender's distance is larger than the attack sender's, 9 against 3, because the boss
  // has to charge before it strikes.
  c->_data.moveSenderPoint.Pos = {0, 0, 9};
  c->_data.attackSenderPoint.Pos = {0, 0, 3};
  s->_enemy_boss = c;
  // Cleared before the stage is activated and set up, so that set-up already finds the boss's data
  // without gauges of its own.
  if (sharedGauges) {
    c->_data.hpGauge.reset();
    c->_data.tapGauge.reset();
  }
  root->SetActive(true);
  s->SetUp();
  // The slasher comes with the character, which set-up brings in, so the cutter's wait can be
  // changed only after SetUp.
  if (auto* slasher = dynamic_cast<Slasher*>(s->player()->slasher()))
    if (slasher->cutter()) slasher->cutter()->_result_wait_ms = 5000.0f;
  return s;
}

// The pool list stands for the generated content as a whole. LoadGenerated opens it without
// checking, so callers ask here first and skip the test when it is absent.
bool BossStageWorld::HasGeneratedStages() {
  return fs::exists(fs::path(ORVANE_GENERATED_ASSETS) / "Prefabs/Stage/StagePools.json");
}

StageBoss* BossStageWorld::LoadGenerated(int index) {
  std::ifstream table(fs::path(ORVANE_SOURCE_DIR) / "assets/AssetBundles/InApp/Parameter/stage_table.json");
  const eng::Json row = eng::Json::parse(table)["stageTable"][size_t(index)];
  // Skin ids run 16 ahead of world numbers: 16 is world 0 and 17 is world 1. The result chooses
  // both the current world and the bullets registered below.
  const int world = row["environment_skin_id"].get<int>() - 16;
  // The row and the world are filled in before the stage is instantiated, since the boss's model
  // is named by world and stage type.
  stageRow().stage_type = eStageType(row["stage_type"].get<int>());
  stageRow().environment_id = row["environment_id"].get<int>();
  stageRow().environment_skin_id = row["environment_skin_id"].get<int>();
  stageRow().difficultylevel = row["difficultylevel"].get<int>();
  PlayData::System().world.currentWorldId = world;
  std::ifstream f(fs::path(ORVANE_GENERATED_ASSETS) / "Prefabs/Stage/StagePools.json");
  const eng::Json pools = eng::Json::parse(f)["pools"];
  for (const auto& p : pools)
    if (!pack->FindPool(p["prefab"].get<std::string>()))
      PoolContent({p["prefab"].get<std::string>()}, p["is_enable_multi_instance"].get<bool>());
  // The manager takes ownership of the table and must have it before the holder is asked to
  // register this world's bullets.
  auto bullets = std::make_unique<MasterData_WorldBulletTable>();
  std::ifstream bf(fs::path(ORVANE_SOURCE_DIR) / "assets/AssetBundles/InApp/Parameter/world_bullet_table.json");
  eng::LoadContext ctx("world_bullet_table");
  eng::FromJson(*bullets, eng::Json::parse(bf), ctx);
  MasterDataManager::instance()->Set(std::move(bullets));
  BulletResourcesHolder::instance()->ResisterWorldBullet(world);
  // The rig's camera is the one the stage flies and the bot aims with.
  eng::Destroy(camera->gameObject());
  // Destruction waits for the end of a frame, so one is run to be rid of the old camera before the
  // rig brings its own. `camera` is not usable again until it is reassigned from the rig.
  Frames(1);
  eng::GameObject* rigObject = eng::Instantiate(eng::Assets::current().LoadPrefab("MainCameraController"));
  auto* rig = rigObject ? rigObject->GetComponent<MainCameraController>() : nullptr;
  if (!rig) {
    ADD_FAILURE() << "no camera rig";
    return nullptr;
  }
  rigObject->SetActive(true);
  Cleaner::instance()->SetUp(rig);
  camera = rig->mainCamera();
  const std::string name = fmt::format("Stage{:02}", row["prefab_id"].get<int>());
  eng::GameObject* g = eng::Instantiate(eng::Assets::current().LoadPrefab(name));
  auto* stage = g ? g->GetComponent<StageBoss>() : nullptr;
  if (!camera || !stage) {
    ADD_FAILURE() << "no camera or no boss stage " << name;
    return nullptr;
  }
  g->SetActive(true);
  stage->SetUp();
  if (!stage->player()) {
    ADD_FAILURE() << name << " has no character";
    return nullptr;
  }
  if (auto* slasher = dynamic_cast<Slasher*>(stage->player()->slasher()))
    if (slasher->cutter()) slasher->cutter()->_result_wait_ms = 5000.0f;
  // Needs the character, whose camera point gives the position, so it comes after the check above.
  rig->FixedCamera({stage->player()->CameraPoint()->position(), {0, 0, 0}, {1, 1, 1}});
  core = stage->boss();
  return stage;
}

// `max_frames` limits passes of the loop. A stroke takes four frames and a tap two, so 6000 passes
// can run for up to 24000 frames of game time.
BossStageWorld::Outcome BossStageWorld::Fight(StageBoss* stage, int max_frames) {
  Outcome out;
  StageObjectBase::WholeSlowScale = 1.0f;
  Routine start = Co::Run(stage->StartGame());
  // A start that does not finish returns the outcome with all its flags false, which fails the
  // caller's expectations instead of hanging.
  if (!Until([&] { return !Co::IsRun(start); })) return out;
  Routine run = Co::Run(stage->Run(false));
  for (int frame = 0; frame < max_frames && Co::IsRun(run); ++frame) {
    if (onFightFrame) onFightFrame();
    // Sampled once per pass and latched, because the modes come and go during the fight.
    out.sawWeaponMode |= StageObjectBase::SlowMode == eSlowMode::BossWeapon;
    out.sawBossMode |= StageObjectBase::SlowMode == eSlowMode::Boss;
    // The boss is fought in the last wave.
    if (stage->CurrentWave() == int(stage->_stage_waves.size()) - 1 && core->IsDead()) out.deadBeforeClear = true;
    // Strokes wait until the character is in its None state; taps in a duel do not.
    const bool ready = stage->player() && stage->player()->state() == Player::eState::None;
    if (DuelRunning()) {
      Tap();
      ++out.taps;
    } else if (eng::Collider* t = ready ? Target() : nullptr) {
      Stroke(t);
      ++out.strokes;
    } else {
      Frames(1);
    }
  }
  // Read before Co::End, which stops the routine and would make an unfinished run look ended.
  out.runEnded = !Co::IsRun(run);
  Co::End(run);
  return out;
}

// Depth is dropped, so a point behind the camera still yields a position. Target's Normal branch
// checks depth itself.
eng::Vector2 BossStageWorld::Screen(eng::Vector3 world) const {
  const eng::Vector3 p = camera->WorldToScreenPoint(world);
  return {p.x, p.y};
}

// False for the other boss variants and for no controller at all, since the cast then gives null.
bool BossStageWorld::DuelRunning() const {
  const auto* duel = dynamic_cast<const ParringBossController*>(Controller());
  const Item_HPGauge* gauge = duel ? duel->tapGauge() : nullptr;
  return gauge && StageObjectBase::SlowMode == eSlowMode::BossWeapon && duel->counter() > 0.0f &&
         gauge->gameObject()->activeSelf();
}

eng::Collider* BossStageWorld::Target() const {
  const eng::Vector3 eye = camera->transform()->position();
  eng::Collider* best = nullptr;
  float best_score = 0;
  if (StageObjectBase::SlowMode == eSlowMode::BossWeapon) {
    // The nearest weapon that may be cut now: the attacking one, or the
    // stabbing copies as they close in.
    SlowObjectsHolder::instance()->ForEach([&](ISlowable& s) {
      auto* w = dynamic_cast<CommonDefeatObject*>(&s);
      if (!w || w->IsDefeated() || !w->CanSlash() || !w->gameObject()->activeInHierarchy()) return;
      eng::Collider* col = w->Collider();
      if (!col || !col->enabled()) return;
      const float distance = glm::length(col->bounds().center - eye);
      // `!best` admits the first candidate whatever its distance; the score starts at 0, which no
      // distance could beat.
      if (!best || distance < best_score) {
        best = col;
        best_score = distance;
      }
    });
    return best;
  }
  if (StageObjectBase::SlowMode == eSlowMode::Normal) {
    // A wave's slow motion: the nearest bullet or enemy in view.
    SlowObjectsHolder::instance()->ForEach([&](ISlowable& s) {
      auto* d = dynamic_cast<IDefeatable*>(&s);
      auto* c = dynamic_cast<eng::Component*>(&s);
      if (!d || !c || d->IsDefeated() || !d->CanSlash() || !c->gameObject()->activeInHierarchy()) return;
      // The boss stands by until it falters; strokes at it now are lost.
      if (dynamic_cast<BossController*>(&s)) return;
      eng::Collider* col = d->Collider();
      if (!col || !col->enabled() || !col->gameObject()->activeInHierarchy()) return;
      const eng::Vector3 at = col->bounds().center;
      const eng::Vector3 screen = camera->WorldToViewportPoint(at);
      // Drops what is off screen or within 0.3 of the camera: a bullet in mid-view at depth 0.2 is
      // ignored.
      if (screen.z <= 0.3f || screen.x < 0 || screen.x > 1 || screen.y < 0 || screen.y > 1) return;
      const float distance = glm::length(at - eye);
      if (!best || distance < best_score) {
        best = col;
        best_score = distance;
      }
    });
    return best;
  }
  if (StageObjectBase::SlowMode != eSlowMode::Boss) return nullptr;
  SlowObjectsHolder::instance()->ForEach([&](ISlowable& s) {
    auto* b = dynamic_cast<BossController*>(&s);
    if (!b || b->IsDefeated() || !b->gameObject()->activeInHierarchy()) return;
    eng::Collider* col = b->_collider.get();
    if (!col || !col->enabled()) return;
    // A piece the slicer keeps refusing (a sliver, a cap that will not
    // close) is left for the others, as a player would.
    if (const auto it = tries.find(col); it != tries.end() && it->second >= 3) return;
    // The score is the diagonal of the bounds, so a 1 x 2 x 2 piece (3.0) goes before a 2 x 2 x
    // 0.5 one (about 2.9). A collider with empty bounds scores 0 and is not picked.
    const float size = glm::length(col->bounds().size());
    if (size > best_score) {
      best = col;
      best_score = size;
    }
  });
  return best;
}

void BossStageWorld::Stroke(eng::Collider* target) {
  // Counted before the pointer moves, and the centre is copied next, because the stroke may cut
  // the target away. From then on the target is not touched.
  ++tries[target];
  const eng::Vector3 c = target->bounds().center;
  // Half a radian more per stroke: the first is level, the second heads along about (0.88, 0.29).
  // The height is scaled by 0.6, which keeps steep strokes shorter.
  const float a = 0.5f * float(strokes++);
  const eng::Vector3 d(std::cos(a), std::sin(a) * 0.6f, 0);
  FrameWithPointer(true, Screen(c - d * strokeReach));
  FrameWithPointer(true, Screen(c));
  FrameWithPointer(true, Screen(c + d * strokeReach));
  // Released where the last move ended, so letting go adds no movement to the stroke.
  FrameWithPointer(false, Screen(c + d * strokeReach));
}

// The release gets its own frame, so that the next tap counts as a new press.
void BossStageWorld::Tap() {
  FrameWithPointer(true, {540, 960});
  FrameWithPointer(false, {540, 960});
}

}  // namespace Orvane::bosstest
