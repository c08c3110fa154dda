// The finish games' content made at build time: the three games with their
// wave points, a bamboo group for every look, direction and kind, a
// firewood level for every look and every pattern number the firewood table
// uses, a door for every look and pattern, and the money burst; each in the
// pool list and loading without a problem.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/assets/assets.h"
#include "engine/canvas/rect_transform.h"
#include "engine/core/log.h"
#include "engine/core/prefab.h"
#include "engine/render/renderer.h"
#include "game/cutting/cut_target.h"
#include "game/stage/particle_emitter.h"
#include "tests/game/opponents/finish/finish_world.h"
#include "tests/support/read_file.h"

namespace Orvane::finishtest {
namespace {

namespace fs = std::filesystem;

using eng::test::ReadJson;

// The tests read loaded prefabs in place as templates and never change them. The two tests that
// cut something first make a copy with Instantiate and destroy it afterwards, so one test's cuts
// do not show up in what another loads.
class FinishContent : public FinishWorld {
 protected:
  // Skipping in SetUp keeps the test body from running, so a checkout without the content build
  // reports these tests as skipped rather than failed.
  void SetUp() override {
    if (!HasGeneratedContent()) GTEST_SKIP() << "no generated finish-game content at " << ORVANE_GENERATED_ASSETS;
  }
  // The capture lives only as long as this call, so its text must be copied out before the return.
  // A caller that passes no string checks only what was loaded, not what was logged. The result
  // can be null, which most callers assert on before they use it.
  eng::GameObject* Load(const std::string& name, std::string* problems = nullptr) {
    eng::ScopedLogCapture capture(eng::LogLevel::Warning);
    eng::GameObject* t = eng::Assets::current().LoadPrefab(name);
    if (problems) *problems = capture.text();
    return t;
  }
  // Being a set, it holds a prefab that is listed twice only once, so count(name) gives 0 or 1.
  std::set<std::string> Pooled() {
    std::set<std::string> names;
    for (const GeneratedPool& p : GeneratedFinishPools()) names.insert(p.prefab);
    return names;
  }
  // The numbers come from the game's own parameter table in the source tree, not from the
  // generated content. A pattern number added to the table therefore makes these tests ask for six
  // new groups, one for each look. Repeats between rows fall away in the set.
  static std::set<int32_t> FirewoodPatterns() {
    std::set<int32_t> out;
    const eng::Json t = ReadJson(fs::path(ORVANE_SOURCE_DIR) / "assets/AssetBundles/InApp/Parameter/firewood_data.json");
    for (const auto& row : t["firewoodData"])
      for (const auto& p : row["array_pattern"]) out.insert(p.get<int32_t>());
    return out;
  }
  // A cuttable piece of a finish game: on the cut layer, with a collider,
  // a cut target and a bonus rate.
  static void ExpectBonusPiece(const eng::GameObject* g) {
    SCOPED_TRACE(g->name());
    EXPECT_EQ(g->layer(), int(GameSettings::eLayer::CutObject));
    ASSERT_NE(g->GetComponent<MeshCombineObject>(), nullptr);
    const auto* piece = g->GetComponent<MeshCombineChildObject>();
    // A failed ASSERT returns from this helper only: the checks below that would read through a
    // null pointer are left out, while the caller's loop goes on to the next piece.
    ASSERT_NE(piece, nullptr);
    EXPECT_NE(piece->Collider(), nullptr);
    EXPECT_EQ(piece->_type, MeshCombineChildObject::kBonusType);
    EXPECT_GT(piece->_coin_rate, 0.0f);
    const auto* target = g->GetComponent<CutTarget>();
    ASSERT_NE(target, nullptr);
    EXPECT_NE(target->cutMaterial(), nullptr);
  }
};

// Checks both ways: each name the games can ask for must be in the pool list, and each entry of
// the pool list must load. The fixed names come to 4 + 6*4*4 + 3*10 = 130, and each firewood
// pattern adds 6.
TEST_F(FinishContent, EveryNamedTemplateIsPooledAndLoadsClean) {
  std::vector<std::string> names = {"BambooSlashGame", "FirewoodSlashGame", "ConnectSlashGame", "EffectMoney01"};
  for (int32_t look = 0; look < 6; ++look)
    for (int32_t dir = 0; dir < 4; ++dir)
      for (int32_t kind = 0; kind < 4; ++kind) names.push_back(BambooSlashGame::GroupName(look, {dir, kind}));
  const std::set<int32_t> patterns = FirewoodPatterns();
  // With no patterns the firewood loop would add no names and the test would pass without having
  // looked at a single group.
  ASSERT_FALSE(patterns.empty());
  for (int32_t look = 0; look < 6; ++look)
    for (int32_t p : patterns) names.push_back(FirewoodSlashGame::GroupName(look, p));
  for (int32_t look = 0; look < 3; ++look)
    for (int32_t p = 0; p < 10; ++p) names.push_back(ConnectSlashGame::DoorName(look, p));

  const std::set<std::string> pooled = Pooled();
  for (const std::string& name : names) {
    SCOPED_TRACE(name);
    EXPECT_EQ(pooled.count(name), 1u) << "in the pool list";
    std::string problems;
    eng::GameObject* t = Load(name, &problems);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(problems, "");
    EXPECT_EQ(t->name(), name);
  }
  // This pass also reaches pool entries that the name rules above do not produce.
  for (const std::string& name : pooled) {
    std::string problems;
    EXPECT_NE(Load(name, &problems), nullptr) << name;
    EXPECT_EQ(problems, "") << name;
  }
}

TEST_F(FinishContent, TheGamesHoldTheirWavePoints) {
  auto* bamboo = Load("BambooSlashGame")->GetComponent<BambooSlashGame>();
  ASSERT_NE(bamboo, nullptr);
  // These maxima have to agree with the loops in this file, which walk directions 0 to 3 and kinds
  // 0 to 3. If the game's limits grow, the loops must grow too or the new groups go unchecked.
  EXPECT_EQ(bamboo->_max_bamboo_dir_num, 4);
  EXPECT_EQ(bamboo->_max_bamboo_kind_num, 4);
  ASSERT_GE(bamboo->_wave_points.size(), 2u);
  for (const auto& p : bamboo->_wave_points) {
    EXPECT_NE(p.playerPoint.get(), nullptr);
    EXPECT_NE(p.objectRoot.get(), nullptr);
    EXPECT_NE(p.blockingCollider.get(), nullptr);
  }

  auto* connect = Load("ConnectSlashGame")->GetComponent<ConnectSlashGame>();
  ASSERT_NE(connect, nullptr);
  // Matches the door loops here, which take patterns 0 to 9.
  EXPECT_EQ(connect->_max_door_pattern_num, 10);
  ASSERT_GE(connect->_wave_points.size(), 2u);
  for (const auto& p : connect->_wave_points) {
    EXPECT_NE(p.playerPoint.get(), nullptr);
    EXPECT_NE(p.objectRoot.get(), nullptr);
  }
  EXPECT_NE(connect->_line_renderer_data.material, nullptr) << "the line is drawn with a material";

  auto* firewood = Load("FirewoodSlashGame")->GetComponent<FirewoodSlashGame>();
  ASSERT_NE(firewood, nullptr);
  for (const eng::Transform* t : {firewood->_firewood_root.get(), firewood->_floor.get(), firewood->_start_point.get(),
                                  firewood->_weapon_root.get(), firewood->_weapon_parent.get(),
                                  firewood->_collider.get()})
    EXPECT_NE(t, nullptr);
  EXPECT_NE(firewood->_cutter.get(), nullptr);
  // One tween of the group is enough, and empty entries in the list are passed over.
  bool turns = false;
  for (const auto& t : firewood->_tweens) turns = turns || (t && t->_group_name == "weapon_rot");
  EXPECT_TRUE(turns) << "the blade turns as it starts";
}

TEST_F(FinishContent, EveryStalkAndBlockIsABonusPieceToCut) {
  for (int32_t look = 0; look < 6; ++look)
    for (int32_t dir = 0; dir < 4; ++dir)
      for (int32_t kind = 0; kind < 4; ++kind) {
        const std::string name = BambooSlashGame::GroupName(look, {dir, kind});
        eng::GameObject* t = Load(name);
        ASSERT_NE(t, nullptr) << name;
        const auto* group = t->GetComponent<BambooGroup>();
        ASSERT_NE(group, nullptr) << name;
        ASSERT_GE(int32_t(t->transform()->childCount()), group->_min_bamboo_num) << name;
        // Every direct child of the group counts as a stalk, so a helper object placed directly
        // under the root would fail here.
        for (const eng::Transform* stalk : t->transform()->children()) ExpectBonusPiece(stalk->gameObject());
      }
  for (int32_t look = 0; look < 6; ++look)
    for (int32_t p : FirewoodPatterns()) {
      const std::string name = FirewoodSlashGame::GroupName(look, p);
      eng::GameObject* t = Load(name);
      ASSERT_NE(t, nullptr) << name;
      const auto* group = t->GetComponent<FirewoodGroup>();
      ASSERT_NE(group, nullptr) << name;
      // An empty list would let the loop below pass without checking any block.
      ASSERT_FALSE(group->_mesh_combine_objs.empty()) << name;
      EXPECT_GT(group->_firewood_height, 0.0f);
      for (const auto& block : group->_mesh_combine_objs) {
        ASSERT_NE(block.get(), nullptr) << name;
        ExpectBonusPiece(block->gameObject());
      }
    }
}

// Every stalk and block the player may meet cuts apart into capped pieces:
// a mesh the slicer cannot close would leave a piece standing.
TEST_F(FinishContent, EveryStalkAndBlockMeshCutsApart) {
  MeshSlicer* slicer = MakeSlicer();
  std::vector<eng::GameObject*> pieces;
  // An ASSERT that fails in here leaves the lambda only, so the loops below still go on to the
  // next group.
  auto cut_all = [&](const std::string& name) {
    eng::GameObject* g = eng::Instantiate(Load(name));
    g->SetActive(true);
    for (auto* target : g->GetComponentsInChildren<CutTarget>()) {
      std::vector<cuttingtest::Answer> answers;
      // The plane goes through the middle of the bounds, so it meets the body whatever its height
      // or place in the group.
      const eng::Bounds b = target->GetComponent<eng::Renderer>()->bounds();
      // The direction has length sqrt(0.09 + 1 + 0.01), about 1.049, and becomes roughly (0.29,
      // 0.95, 0.10). That is a nearly level cut tilted by about 17 degrees, so it does not run
      // parallel to the faces of an upright box.
      slicer->Cut(target, b.center, glm::normalize(eng::Vector3(0.3f, 1.0f, 0.1f)), Record(answers), target);
      // The answer arrives in a later frame and is written into the local vector, so the wait has
      // to end before that vector goes out of scope.
      ASSERT_TRUE(FramesUntil([&answers] { return !answers.empty(); })) << name;
      EXPECT_TRUE(answers[0].success) << name << " " << target->gameObject()->name();
      // Parts that only touch the body (a carrot's leaves) fly as pieces of their own.
      EXPECT_GE(answers[0].pieces.size(), 2u) << name << " " << target->gameObject()->name();
    }
    eng::Destroy(g);
  };
  for (int32_t look = 0; look < 6; ++look) {
    // Kind 1 holds the five heights of a look.
    cut_all(BambooSlashGame::GroupName(look, {0, 1}));
    for (int32_t p : FirewoodPatterns()) cut_all(FirewoodSlashGame::GroupName(look, p));
  }
}

// Every door breaks into pieces ahead of time, as each game sets it up.
TEST_F(FinishContent, EveryDoorIsCutIntoPiecesAheadOfTime) {
  for (int32_t look = 0; look < 3; ++look)
    for (int32_t p = 0; p < 10; ++p) {
      const std::string name = ConnectSlashGame::DoorName(look, p);
      eng::GameObject* g = eng::Instantiate(Load(name));
      g->SetActive(true);
      auto* door = g->GetComponent<ConnectSlashDoor>();
      door->SetUp();
      // SetUp only starts the cutting; the pieces can be counted once the door reports that it is
      // done.
      ASSERT_TRUE(FramesUntil([door] { return door->IsPreCutDone(); })) << name;
      int pieces = 0;
      // Only active children count, so pieces that are present but switched off do not help reach
      // the minimum of four.
      for (eng::Transform* piece : door->_cutted_root->children()) pieces += piece->gameObject()->activeSelf() ? 1 : 0;
      EXPECT_GE(pieces, 4) << name << ": the door falls apart in pieces";
      door->TearDown();
      eng::Destroy(g);
    }
}

TEST_F(FinishContent, EveryDoorHasPlacesACircleAndAPreCutter) {
  for (int32_t look = 0; look < 3; ++look)
    for (int32_t p = 0; p < 10; ++p) {
      const std::string name = ConnectSlashGame::DoorName(look, p);
      SCOPED_TRACE(name);
      eng::GameObject* t = Load(name);
      ASSERT_NE(t, nullptr);
      const auto* door = t->GetComponent<ConnectSlashDoor>();
      ASSERT_NE(door, nullptr);
      // Strictly more places than the minimum, so even the smallest number of circles can be laid
      // out in more than one way.
      EXPECT_GT(int32_t(door->_target_locators.size()), door->_min_target_num)
          << "room for more circles than the minimum";
      ASSERT_NE(door->_target_origin.get(), nullptr);
      // No circle may cover another, or the finger could not take them one by one.
      const auto* circle = dynamic_cast<const eng::RectTransform*>(door->_target_origin->transform());
      ASSERT_NE(circle, nullptr);
      for (size_t i = 0; i < door->_target_locators.size(); ++i) {
        const auto* a = dynamic_cast<const eng::RectTransform*>(door->_target_locators[i].get());
        ASSERT_NE(a, nullptr);
        // Starting at i + 1 compares each pair once and never a place with itself; 5 places give
        // 10 comparisons.
        for (size_t j = i + 1; j < door->_target_locators.size(); ++j) {
          const auto* b = dynamic_cast<const eng::RectTransform*>(door->_target_locators[j].get());
          // Two circles of the same width just touch when their centres are one width apart, so
          // with a width of 50 a distance of 50 passes and 49 fails.
          EXPECT_GE(glm::length(a->anchoredPosition - b->anchoredPosition), circle->sizeDelta.x)
              << "places " << i << " and " << j;
        }
      }
      EXPECT_NE(door->_target_origin->_image.get(), nullptr);
      ASSERT_NE(door->_canvas.get(), nullptr);
      EXPECT_EQ(door->_canvas->renderMode, eng::RenderMode::WorldSpace);
      ASSERT_NE(door->_door_cutter.get(), nullptr);
      EXPECT_NE(door->_door_cutter->_cut_target.get(), nullptr);
      // The door and its cutter each keep their own pointer to the root of the pieces. They must
      // name the same object, or pieces made by one would not be found through the other.
      EXPECT_EQ(door->_door_cutter->_cutted_root.get(), door->_cutted_root.get());
      EXPECT_NE(door->_cutter.get(), nullptr);
      EXPECT_GT(door->_coin_rate, 0.0f);
    }
  auto* money = Load("EffectMoney01");
  ASSERT_NE(money, nullptr);
  EXPECT_NE(money->GetComponentInChildren<ParticleEmitter>(true), nullptr);
}

}  // namespace
}  // namespace Orvane::finishtest
