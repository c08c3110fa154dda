// The bullet registry of a world: ids from the world bullet table's rows,
// templates from the generated content, and the content itself: every
// template the designers' table names exists in every world, of the kind
// its id promises, with its parts where the play logic looks for them.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "game/content/master/master_data_manager.h"
#include "game/content/master/world_bullet_table.h"
#include "game/opponents/bullets/bullet_bomb.h"
#include "game/opponents/bullets/bullet_obstacle_splash.h"
#include "game/opponents/bullets/gimmicks/gimmick_blocking_barrier.h"
#include "game/opponents/bullets/gimmicks/gimmick_chest_key.h"
#include "game/opponents/bullets/gimmicks/gimmick_number_slash.h"
#include "game/opponents/bullets/gimmicks/gimmick_obstacle_splash.h"
#include "game/opponents/bullets/gimmicks/gimmick_shuriken.h"
#include "game/opponents/bullets/gimmicks/gimmick_slash_angle.h"
#include "tests/game/opponents/bullets/bullets_world.h"

namespace Orvane::bullettest {
namespace {

namespace fs = std::filesystem;

class Registry : public BulletsWorld {
 protected:
  void SetUp() override {
    if (!HasGeneratedBullets()) GTEST_SKIP() << "the generated content was not built";
  }
  // Takes the rows by value and moves each one into the table, whose ownership then passes to the
  // manager.
  static void SetTable(std::vector<std::vector<int32_t>> rows) {
    auto table = std::make_unique<MasterData_WorldBulletTable>();
    // The ids run down from 100, so a registry that numbered its bullets by them would find
    // nothing at ids 1, 2 and 3.
    int32_t id = 100;  // the rows' own ids are not what numbers the bullets
    for (auto& r : rows) table->worldBulletTable.push_back({id--, std::move(r)});
    MasterDataManager::instance()->Set(std::move(table));
  }
  static MasterData_WorldBulletTable DesignersTable() {
    // Moves the contents out of the loaded table. The pointer that owned it is gone after this
    // line, so a reference could not be returned.
    return std::move(*stagetest::DesignersTable<MasterData_WorldBulletTable>("world_bullet_table"));
  }
  BulletResourcesHolder* holder() const { return BulletResourcesHolder::instance(); }
};

TEST_F(Registry, EveryRowIsAnIdAndIdZeroIsAlwaysEmpty) {
  std::vector<std::vector<int32_t>> rows;
  // Only the first column varies, from 1 to 7 and round again, while the others are constant.
  // Reading a wrong column would give the same name for every id.
  for (int k = 0; k < 50; ++k) rows.push_back({1 + k % 7, 2, 3, 4, 5, 6, 7});
  SetTable(rows);
  holder()->ResisterWorldBullet(eWorldId::Standard);
  EXPECT_EQ(holder()->GetBullet(0), nullptr);
  for (int id = 1; id <= 50; ++id) {
    const BulletBase* b = holder()->GetBullet(id);
    ASSERT_NE(b, nullptr) << id;
    // Id 7 comes from row index 6 and is Bullet007; id 8 comes from row index 7, where 7 % 7 is 0,
    // and is Bullet001 again. Several ids may thus share one template.
    EXPECT_EQ(b->gameObject()->name(), fmt::format("Bullet{:03}", 1 + (id - 1) % 7));
  }
  // Ids outside the registry, above or below, give null instead of reading past the list.
  EXPECT_EQ(holder()->GetBullet(51), nullptr);
  EXPECT_EQ(holder()->GetBullet(-1), nullptr);
}

TEST_F(Registry, AWorldTakesItsOwnColumnAndMissingTemplatesStayEmpty) {
  // Beach reads the third entry of a row and Japan the second. For ids 1 to 3 Beach therefore
  // finds 3, 999 and no entry at all, while Japan finds 2, 12 and 22.
  SetTable({{1, 2, 3, 4, 5, 6, 7}, {11, 12, 999, 14, 15, 16, 17}, {21, 22}});
  holder()->ResisterWorldBullet(eWorldId::Beach);
  ASSERT_NE(holder()->GetBullet(1), nullptr);
  EXPECT_EQ(holder()->GetBullet(1)->gameObject()->name(), "Bullet003");
  EXPECT_EQ(holder()->GetBullet(2), nullptr) << "nothing at Bullet999";
  EXPECT_EQ(holder()->GetBullet(3), nullptr) << "the row has no entry for this world";
  // The second registration must replace the first: id 2 was empty for Beach and has to be filled
  // now.
  holder()->ResisterWorldBullet(eWorldId::Japan);
  EXPECT_EQ(holder()->GetBullet(2)->gameObject()->name(), "Bullet012") << "rebuilt for the new world";
  ASSERT_NE(holder()->GetBullet(3), nullptr);
}

TEST_F(Registry, NoTableLeavesEveryIdEmpty) {
  MasterDataManager::instance()->Set(std::make_unique<MasterData_WorldBulletTable>());
  holder()->ResisterWorldBullet(eWorldId::Standard);
  EXPECT_EQ(holder()->GetBullet(1), nullptr);
  // The one entry left is the empty slot for id 0, which keeps the list index equal to the bullet
  // id.
  EXPECT_EQ(holder()->BulletResourceList.size(), 1u);
}

// What each bullet id of the designers' table must be, in every world.
void ExpectKind(int id, const BulletBase* b) {
  const eng::GameObject* g = b->gameObject();
  auto child = [g](const char* name) {
    const eng::Transform* t = g->transform()->Find(name);
    return t ? t->gameObject() : nullptr;
  };
  // The ASSERT inside returns from this lambda only, so ExpectKind goes on with its other checks
  // when the part is absent.
  auto failurePart = [&](const char* what) {
    const eng::GameObject* f = child("FailureCollider");
    ASSERT_NE(f, nullptr) << what << " has a failure part";
    EXPECT_TRUE(f->CompareTag("FailureObject"));
    EXPECT_EQ(f->transform()->parent(), g->transform()) << "the touch logic looks at its parent";
  };
  // These four ids are groups. The parts needed for cutting are asked only of single bullets.
  if (id != 3 && id != 10 && id != 11 && id != 12) {
    EXPECT_EQ(g->layer(), int(GameSettings::eLayer::CutObject));
    EXPECT_NE(b->Collider(), nullptr);
    EXPECT_TRUE(b->cutTarget() && b->cutTarget()->HasMesh()) << "something for the slicer";
  }
  // A fatal failure in a case leaves ExpectKind but not the calling test, which goes on to the
  // next id. One run can so report several bad templates.
  switch (id) {
    case 2:
      ASSERT_NE(dynamic_cast<const BulletBomb*>(b), nullptr);
      failurePart("a bomb");
      EXPECT_NE(dynamic_cast<const BulletBomb*>(b)->_fire_effect_obj.get(), nullptr);
      break;
    case 4:
      ASSERT_NE(dynamic_cast<const BulletObstacleSplash*>(b), nullptr);
      failurePart("a paint ball");
      EXPECT_NE(g->GetComponent<GimmickObstacleSplash>(), nullptr);
      break;
    case 3: case 10: case 11: case 12: {
      const auto* group = dynamic_cast<const BulletGroup*>(b);
      ASSERT_NE(group, nullptr);
      // Each member needs a point to sit at, so a group with enough entries but an unset point
      // still fails.
      EXPECT_GE(group->_groups_info.size(), 3u);
      for (const auto& info : group->_groups_info) EXPECT_NE(info.point.get(), nullptr);
      break;
    }
    case 5: EXPECT_NE(g->GetComponent<GimmickSlashAngle>(), nullptr); break;
    case 6: {
      const auto* n = g->GetComponent<GimmickNumberSlash>();
      ASSERT_NE(n, nullptr);
      EXPECT_NE(n->_number_text.get(), nullptr) << "the count shows on it";
      break;
    }
    case 7: EXPECT_NE(g->GetComponent<GimmickShuriken>(), nullptr); break;
    case 8: {
      EXPECT_TRUE(b->_use_blocking_barrier);
      const eng::GameObject* barrier = child("Barrier");
      ASSERT_NE(barrier, nullptr);
      EXPECT_NE(barrier->GetComponent<GimmickBlocingBarrier>(), nullptr);
      EXPECT_TRUE(barrier->CompareTag("GimmickObject"));
      break;
    }
    case 9: EXPECT_NE(g->GetComponent<GimmickChestKey>(), nullptr); break;
    // Reached by id 1 and by every id from 13 up: all of them must be the plain kind.
    default: EXPECT_EQ(b->Kind(), BulletBase::eBulletKind::Bullet1); break;
  }
}

TEST_F(Registry, TheDesignersTableNamesAWorldOwnTemplateOfEachKind) {
  auto table = std::make_unique<MasterData_WorldBulletTable>(DesignersTable());
  // Read before the table is moved into the manager, since the pointer is null afterwards.
  const size_t rows = table->worldBulletTable.size();
  ASSERT_GE(rows, 44u) << "ids 1 to 44 are in use";
  MasterDataManager::instance()->Set(std::move(table));
  // Max is the exclusive bound of the worlds. Each pass registers its world anew, so the checks
  // below see only that world's templates.
  for (int w = 0; w < int(eWorldId::Max); ++w) {
    SCOPED_TRACE(fmt::format("world {}", w));
    holder()->ResisterWorldBullet(w);
    // Declared inside the loop so that the names are counted for each world separately; a world
    // with too few kinds cannot hide behind another.
    std::set<std::string> names;
    for (int id = 1; id <= int(rows); ++id) {
      SCOPED_TRACE(fmt::format("bullet id {}", id));
      const BulletBase* b = holder()->GetBullet(id);
      // Fatal on purpose, because ExpectKind uses the pointer without a check.
      ASSERT_NE(b, nullptr);
      ExpectKind(id, b);
      names.insert(b->gameObject()->name());
    }
    EXPECT_GE(names.size(), 13u) << "thirteen kinds";
  }
}

}  // namespace
}  // namespace Orvane::bullettest
