/*
 * Checks the table of templates behind ResourceManager::instance(): adding, replacing, looking up
 * and releasing by key. The table only refers to the objects, so their life is decided by the
 * eng::World that each test opens before it touches the manager.
 */
#include "game/frame/pool/resource_manager.h"

#include <gtest/gtest.h>

#include "engine/core/world.h"

namespace {

using eng::GameObject;
using Orvane::ResourceManager;

TEST(ResourceManager, KeepsTemplatesByKey) {
  eng::World world;
  ResourceManager* rm = ResourceManager::instance();
  ASSERT_NE(rm, nullptr);
  EXPECT_TRUE(rm->IsInitialized());
  GameObject* title = GameObject::Create("Menu_Title");
  GameObject* result = GameObject::Create("Menu_Result");

  rm->AddPrefab("MenuBase/Menu_Title", title);
  rm->AddPrefab("MenuBase/Menu_Missing", nullptr);
  EXPECT_TRUE(rm->ContainsPrefab("MenuBase/Menu_Title"));
  EXPECT_FALSE(rm->ContainsPrefab("MenuBase/Menu_Missing")) << "a missing template is not added";
  EXPECT_EQ(rm->GetPrefab("MenuBase/Menu_Title"), title);
  EXPECT_EQ(rm->GetPrefab("MenuBase/Menu_Result"), nullptr);

  rm->AddPrefab("MenuBase/Menu_Title", result);
  // The first lookup leaves result in out, so the nullptr seen after the failed lookup shows that
  // a miss overwrites the argument too.
  GameObject* out = nullptr;
  EXPECT_TRUE(rm->TryGetPrefab("MenuBase/Menu_Title", out));
  EXPECT_EQ(out, result) << "a key is replaced";
  EXPECT_FALSE(rm->TryGetPrefab("nothing", out));
  EXPECT_EQ(out, nullptr);

  // Both keys now lead to the same object, so releasing one key must leave the other entry alone.
  rm->AddPrefab("MenuBase/Menu_Result", result);
  rm->ReleasePrefab("MenuBase/Menu_Title");
  EXPECT_FALSE(rm->ContainsPrefab("MenuBase/Menu_Title"));
  EXPECT_TRUE(rm->ContainsPrefab("MenuBase/Menu_Result"));
  rm->ReleasePrefab("never added");
  rm->ReleaseAllPrefab();
  EXPECT_EQ(rm->prefabCount(), 0u);
  EXPECT_TRUE(title->activeSelf()) << "releasing forgets a template, it does not destroy it";
}

TEST(ResourceManager, ADestroyedTemplateReadsAbsent) {
  eng::World world;
  GameObject* t = GameObject::Create("Gallery");
  ResourceManager::instance()->AddPrefab("Gallery", t);
  // No ReleasePrefab comes first: the lookup itself has to notice that the object is gone.
  world.DestroyImmediate(t);
  EXPECT_FALSE(ResourceManager::instance()->ContainsPrefab("Gallery"));
  EXPECT_EQ(ResourceManager::instance()->GetPrefab("Gallery"), nullptr);
}

}  // namespace
