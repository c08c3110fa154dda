#pragma once
// Shared by the stage tests: a world with the pool, tables and progress
// record a stage reads, simple defeatable objects, guns and bullets standing
// in for the opponents, and a screen that records what the stage reports.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/camera.h"
#include "engine/core/fields.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "game/content/master/stage_table.h"
#include "game/frame/pool/resource_pack.h"
#include "game/frame/settings/enums.h"
#include "game/frame/settings/game_constant.h"
#include "game/stage/defeatable.h"
#include "game/stage/stage_gun.h"
#include "game/stage/stage_hud.h"
#include "game/stage/stage_object_base.h"
#include "game/stage/stage_services.h"

namespace Orvane {
class MainCameraController;
}

namespace Orvane::stagetest {

constexpr float kFrame = 1.0f / 60.0f;

// A defeatable test object: a defeat object unless told otherwise; defeat
// hides it, a failure reaction marks it and counts.
class TestDefeatable : public StageObjectBase, public IDefeatable {
  ENG_COMPONENT(TestDefeatable, StageObjectBase)
 public:
  bool defeatObject = true;
  ENG_FIELDS(TestDefeatable, defeatObject)

  bool defeated = false;
  bool canSlash = true;
  int defeats = 0;
  int reactions = 0;
  int failures = 0;

  bool IsDefeated() const override { return defeated; }
  bool IsDefeatObject() const override { return defeatObject; }
  bool CanSlash() const override { return canSlash; }
  void SetCanSlash(bool v) override { canSlash = v; }
  eng::Collider* Collider() const override { return GetComponent<eng::Collider>(); }
  void Defeat(const DefeatObjectInfo&) override;
  void DefeatReaction(const DefeatObjectInfo&) override { ++reactions; }
  void FailureReaction() override {
    ++failures;
    defeated = true;
  }

 protected:
  void _SetUp(const CleanerSetUpInfo* info) override;
};

// A bullet: flies along its forward at `speed` × its slow scale, on the cut
// layer, tagged "SlowObject", with a small trigger sphere and a kinematic body.
class TestBullet : public TestDefeatable, public IBullet {
  ENG_COMPONENT(TestBullet, TestDefeatable)
 public:
  float speed = 4.0f;
  ENG_FIELDS(TestBullet, speed)

 protected:
  void _Update() override;
};

// A gun that fires one TestBullet after its delay.
class TestGun : public StageObjectBase, public IGun {
  ENG_COMPONENT(TestGun, StageObjectBase)
 public:
  float delay = 0.0f;
  float bulletSpeed = 4.0f;
  int32_t bulletCount = 1;
  ENG_FIELDS(TestGun, delay, bulletSpeed, bulletCount)

  std::vector<int32_t> keyChanges;
  int shots = 0;
  eng::Ref<eng::GameObject> lastBullet;

  Routine Shoot(int32_t difficulty_level) override;
  int32_t GetBulletCount() const override { return bulletCount; }
  void SetKeyChange(int32_t index) override { keyChanges.push_back(index); }
  eng::GameObject* bullet() const override { return lastBullet.get(); }
};

// The in-game screen: records coins, hit counts and fever gauge calls.
class TestHud : public eng::Component, public IInGameHud {
  ENG_COMPONENT(TestHud, eng::Component)
 public:
  std::vector<int32_t> coins;
  std::vector<int32_t> hitNums;
  std::vector<float> feverDurations;
  int finishEvents = 0;
  int bossSlashes = 0;
  int total() const {
    int t = 0;
    for (int c : coins) t += c;
    return t;
  }
  Routine GetCoin(int32_t amount) override;
  void SetHitNum(int32_t count) override { hitNums.push_back(count); }
  void AddFeverGauge(float duration) override { feverDurations.push_back(duration); }
  Routine OnFinishGameEvent() override;
  Routine ProdBossSlash() override;
  bool ReceivesUpdates() const override { return false; }
};

// The damage overlay: records what it was asked to show.
class TestDamageOverlay : public eng::Component, public IDamageOverlay {
  ENG_COMPONENT(TestDamageOverlay, eng::Component)
 public:
  int damages = 0, dies = 0, highlights = 0, hitMarkers = 0, setUps = 0;
  void SetUp(const CleanerSetUpInfo*) override { ++setUps; }
  void TearDown() override {}
  void PlayDamage(bool is_die) override { ++(is_die ? dies : damages); }
  void PlayHighlight() override { ++highlights; }
  Routine PlayDamage(eHitImageType, eng::Vector3) override;
  bool ReceivesUpdates() const override { return false; }
};

// A world with a physics scene, the routine scheduler, a pool, the tables a
// stage reads (one stage row, parameter and skin rows) and a progress record.
class StageWorld : public ::testing::Test {
 protected:
  StageWorld();
  ~StageWorld() override;

  // Frames with the pointer up, or held at a position.
  void Frames(int n, float dt = kFrame);
  void FrameWithPointer(bool down, eng::Vector2 pos, float dt = kFrame);

  // An inactive template object (children and components may be added; it
  // wakes only in its copies).
  eng::GameObject* MakeTemplate(const std::string& name);
  // Registers a pool for a template.
  void AddPool(eng::GameObject* prefab, bool multi = true);
  // A template loaded from a prefab document.
  eng::GameObject* TemplateFromJson(const std::string& name, const eng::Json& doc);

  // The stage row in force (the tables hold it at position 0).
  MasterData_StageTable::StageTable& stageRow();
  void SetReactionRate(float value);
  void SetHealth(float value);
  void AddSkinRow(int32_t id, eSkinType type, int32_t resource_id, int32_t power = 0);
  void EquipLegendary(eSkinType type, int32_t id, bool legendary = true);

  // The gameplay camera: "MainCamera" at the origin looking along +z.
  eng::Camera* MakeMainCamera(eng::Vector3 at = {0, 1.5f, 0});
  // The Player template: movement, slow field ahead, hit box, slasher, sword,
  // camera point and model root, tween group "InSword".
  // The component types can be replaced by subclasses that record.
  eng::GameObject* PlayerTemplate(const std::string& player_type = "Orvane.Player",
                                  const std::string& slasher_type = "Orvane.SlasherBase");

  eng::World world;
  ResourcePack* pack = nullptr;
  eng::Transform* poolRoot = nullptr;
  std::vector<GameConstant::eSE> sounds;
  std::vector<StageServices::eVibration> vibrations;

 private:
  void InstallTables();
};

// The camera rig a play rides on: its controller with the neck, and the
// "MainCamera" under the neck (field of view 60, with its shaker); the
// cleaner knows the rig.
struct CameraRig {
  MainCameraController* rig = nullptr;
  eng::Camera* camera = nullptr;
};
CameraRig MakeCameraRig();

// A table as the designers wrote it: `name`.json of the game's parameters.
template <class T>
std::unique_ptr<T> DesignersTable(const std::string& name) {
  auto table = std::make_unique<T>();
  std::ifstream f(std::filesystem::path(ORVANE_SOURCE_DIR) / "assets/AssetBundles/InApp/Parameter" / (name + ".json"));
  eng::LoadContext ctx(name);
  eng::FromJson(*table, eng::Json::parse(f), ctx);
  return table;
}

// A defeatable on the cut layer at a position, live and set up.
TestDefeatable* MakeTarget(eng::Vector3 at, const std::string& tag = "SlowObject", bool defeat_object = true,
                           float radius = 0.4f);

}  // namespace Orvane::stagetest
