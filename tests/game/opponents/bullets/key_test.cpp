// The key bullet: which bullets a gun counts, and which one becomes the key.
// Id 9 is the key; ids 8 and 44 are never counted nor made the key.
#include <gtest/gtest.h>

#include "tests/game/opponents/bullets/bullets_world.h"

namespace Orvane::bullettest {
namespace {

// Every test starts from the same 44-entry registry. A test that needs another layout calls
// SetRegistry again before it makes its guns.
class KeyBullets : public BulletsWorld {
 protected:
  KeyBullets() {
    plain = BulletTemplate<Bullet>("Plain");
    key = BulletTemplate<Bullet>("Key");
    // Ids 1 .. 44: 9 is the key, the rest plain.
    std::vector<BulletBase*> list(44, plain);
    // The list is zero-based while bullet ids start at 1, so index 8 holds id 9.
    list[8] = key;
    SetRegistry(list);
  }
  std::vector<int32_t> Ids(const BulletGroup* g) const {
    std::vector<int32_t> out;
    for (const auto& info : g->_groups_info) out.push_back(info.bulletID);
    return out;
  }
  Bullet* plain = nullptr;
  Bullet* key = nullptr;
};

struct CountCase {
  const char* name;
  std::vector<int32_t> members;  // empty: a plain gun with `gun_id`
  int32_t gun_id;
  int32_t expected;
};

TEST_F(KeyBullets, GunsCountTheirBullets) {
  // A group's count is the number of its members that pass the rules. {1, 8, 1} gives 2 because id
  // 8 drops out, {1, 44, 0} gives 2 because a member with id 0 still counts, and {1, 70} gives 1
  // because the registry ends at 44.
  const CountCase cases[] = {
      {"a plain gun", {}, 1, 1},
      {"id 8 is never counted", {}, 8, 0},
      {"id 44 is never counted", {}, 44, 0},
      {"an id with no template", {}, 60, 0},
      {"a group of three, one of them id 8", {1, 8, 1}, 0, 2},
      {"a group member with id 44", {1, 44, 0}, 0, 2},
      {"a group member without a template", {1, 70}, 0, 1},
  };
  for (const CountCase& c : cases) {
    SCOPED_TRACE(c.name);
    // A case with members hands the gun a group as its origin and id 0. A case without members
    // hands over no origin, so the id alone decides the bullet.
    BulletBase* origin = c.members.empty() ? nullptr : GroupTemplate("Group", c.members, plain);
    Gun* gun = MakeGun({0, 1.5f, 20}, origin, c.members.empty() ? c.gun_id : 0);
    EXPECT_EQ(gun->GetBulletCount(), c.expected);
  }
}

TEST_F(KeyBullets, ThePlainGunFiresTheKeyBullet) {
  Gun* gun = MakeGun({0, 1.5f, 20}, nullptr, 1);
  gun->SetKeyChange(0);
  EXPECT_EQ(gun->_bullet_id, 9);
  BulletBase* b = Fire(gun);
  ASSERT_NE(b, nullptr);
  // rfind from position 0 can only match at the start, so this is a prefix test and anything after
  // "Key" in the copy's name is ignored.
  EXPECT_EQ(b->gameObject()->name().rfind("Key", 0), 0u);
}

TEST_F(KeyBullets, UncountedGunsAreNeverMadeTheKey) {
  for (int32_t id : {8, 44}) {
    Gun* gun = MakeGun({0, 1.5f, 20}, nullptr, id);
    // Both ids count as 0 bullets, so even index 0 has no counted bullet to replace.
    gun->SetKeyChange(0);
    EXPECT_EQ(gun->_bullet_id, id);
  }
}

TEST_F(KeyBullets, TheKeyGoesToTheCountedMemberAtTheIndex) {
  // Counted members A, B, C with an uncounted one before B.
  BulletGroup* group = GroupTemplate("Group", {1, 8, 1, 1}, plain);
  // The counted members sit at positions 0, 2 and 3. Index 1 is therefore position 2, not the id 8
  // at position 1.
  group->SetKeyChange(1);
  EXPECT_EQ(Ids(group), (std::vector<int32_t>{1, 8, 9, 1}));
  group->SetKeyChange(3);
  EXPECT_EQ(Ids(group), (std::vector<int32_t>{1, 8, 9, 1})) << "past the last counted member: nothing";
}

TEST_F(KeyBullets, AGroupGunsKeyStaysWithThatGun) {
  BulletGroup* shared = GroupTemplate("Group", {1, 1, 1}, plain);
  // The group takes id 2 and the key must stay at id 9, so empty entries fill ids 3 to 8.
  SetRegistry({plain, shared, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, key});
  Gun* first = MakeGun({-1, 1.5f, 20}, nullptr, 2);
  Gun* second = MakeGun({1, 1.5f, 20}, nullptr, 2);
  EXPECT_EQ(first->GetBulletCount(), 3);
  first->SetKeyChange(2);
  EXPECT_EQ(Ids(shared), (std::vector<int32_t>{1, 1, 1})) << "the world's template is left alone";

  auto* a = dynamic_cast<BulletGroup*>(Fire(first));
  auto* b = dynamic_cast<BulletGroup*>(Fire(second));
  ASSERT_NE(a, nullptr);
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(Ids(a), (std::vector<int32_t>{1, 1, 9}));
  EXPECT_EQ(Ids(b), (std::vector<int32_t>{1, 1, 1})) << "the other gun of the same template has no key";
  ASSERT_EQ(a->Members().size(), 3u);
  // The id list alone would not show which template was really fired, so the spawned member is
  // checked as well.
  EXPECT_EQ(a->Members()[2]->gameObject()->name().rfind("Key", 0), 0u);
}

TEST_F(KeyBullets, WithoutAKeyTemplateTheGunKeepsItsBullet) {
  SetRegistry({plain});
  Gun* gun = MakeGun({0, 1.5f, 20}, nullptr, 1);
  gun->SetKeyChange(0);
  EXPECT_EQ(gun->_bullet_id, 1);
  EXPECT_NE(Fire(gun), nullptr) << "the wave still gets its bullet";
}

}  // namespace
}  // namespace Orvane::bullettest
