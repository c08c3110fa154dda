// Loading menus from asset folders, the registry they are kept in, and the
// example dialog that shows how menus are authored.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/assets/assets.h"
#include "engine/canvas/button.h"
#include "engine/canvas/text.h"
#include "game/content/assets/asset_bundle_loader.h"
#include "game/frame/routine/co.h"
#include "game/ui/menu/menu_base.h"
#include "game/ui/menu/menu_manager.h"
#include "game/ui/tween/tween_utility.h"
#include "tests/game/ui/ui_test_util.h"

using namespace Orvane;

namespace {

// Folder shared by the loads in these tests, which differ only in the menu name and the parent
// they pass.
constexpr const char* kFolder = "AssetBundles/InApp/Part/Example";

// Fixture for loading real menu assets into a test world. The loader keeps static state that
// outlives a test, so it is reset both before and after. The registry is read through
// ResourceManager and the list through MenuManager, which lets a test see the two disagree.
class MenuManagerTest : public uitest::WorldTest {
 protected:
  void SetUp() override {
    AssetBundleLoader::ResetAll();
    eng::AssetSettings s;
    // The asset root comes from the source tree, so results do not depend on the directory the
    // tests are started from. It is configured before any load runs.
    s.resourcesRoot = std::filesystem::path(ORVANE_SOURCE_DIR) / "assets";
    eng::Assets::current().Configure(s);
    manager = MenuManager::instance();
  }
  void TearDown() override { AssetBundleLoader::ResetAll(); }
  // Frames until the routine ends; false when it does not within a second.
  bool Finish(const Routine& r) {
    // Steps at most 60 frames of 1/60 s. The state is read again after the loop, so a routine that
    // ends in the sixtieth frame still counts as finished.
    for (int i = 0; i < 60 && Co::IsRun(r); ++i) world.Frame(1.0f / 60.0f);
    return !Co::IsRun(r);
  }
  // Looks the instance up by its registry key, not in menuList, and gives null when no prefab is
  // registered under it.
  eng::GameObject* Registered(const std::string& file) {
    return ResourceManager::instance()->GetPrefab(MenuManager::Key(file));
  }
  MenuManager* manager = nullptr;
};

TEST_F(MenuManagerTest, LoadsAMenuFromItsFolderAndRegistersTheInstance) {
  // Set before the load starts so that the texts of the new instance can receive it. The check
  // further down is skipped when no default font is available.
  manager->_font = eng::Font::Default();
  Routine load = Co::Run(manager->Load(kFolder, "Canvas_Example"));
  // Co::Run has already taken the load far enough to be counted, before a single frame has passed.
  EXPECT_TRUE(manager->isLoading());
  ASSERT_TRUE(Finish(load));
  EXPECT_FALSE(manager->isLoading());
  EXPECT_EQ(manager->loadingCount(), 0);
  eng::GameObject* menu = Registered("Canvas_Example");
  ASSERT_NE(menu, nullptr);
  // The suffix shows that the registry holds the instance and not the template it was made from.
  EXPECT_EQ(menu->name(), "Canvas_Example(Clone)");
  EXPECT_FALSE(menu->activeSelf());
  EXPECT_EQ(menu->transform()->parent(), manager->transform());
  ASSERT_EQ(manager->menuList().size(), 1u);
  EXPECT_EQ(manager->menuList()[0], menu);
  if (manager->_font) {
    // The menu is inactive at this point, so the search has to include inactive objects or it
    // would find no texts to check.
    for (eng::Text* t : menu->GetComponentsInChildren<eng::Text>(true)) {
      EXPECT_EQ(t->font, manager->_font);
    }
  }
  MenuBase* base = nullptr;
  EXPECT_TRUE(manager->TryGet<MenuBase>("Canvas_Example", base));
  EXPECT_EQ(base, menu->GetComponent<MenuBase>());
}

// With a parent argument the instance hangs under that transform instead of the manager's own, and
// it is still registered under the same key.
TEST_F(MenuManagerTest, LoadsUnderTheGivenParent) {
  eng::GameObject* root = eng::GameObject::Create("MenuRoot");
  ASSERT_TRUE(Finish(Co::Run(manager->Load(kFolder, "Canvas_Example", root->transform()))));
  ASSERT_NE(Registered("Canvas_Example"), nullptr);
  EXPECT_EQ(Registered("Canvas_Example")->transform()->parent(), root->transform());
}

// A failed load must end like a successful one: the loading count returns to zero, and neither the
// key nor a menu is left behind.
TEST_F(MenuManagerTest, AMissingTemplateRegistersNothing) {
  eng::ScopedLogCapture log;
  Routine load = Co::Run(manager->Load(kFolder, "Canvas_Nothing"));
  ASSERT_TRUE(Finish(load));
  EXPECT_EQ(manager->loadingCount(), 0);
  EXPECT_EQ(Registered("Canvas_Nothing"), nullptr);
  // A non-null start value proves that TryGet writes null on failure and does not merely leave the
  // argument alone. The pointer is compared here, not dereferenced.
  MenuBase* m = reinterpret_cast<MenuBase*>(1);
  EXPECT_FALSE(manager->TryGet<MenuBase>("Canvas_Nothing", m));
  EXPECT_EQ(m, nullptr);
  EXPECT_EQ(manager->Get<MenuBase>("Canvas_Nothing"), nullptr);
  EXPECT_TRUE(log.contains("Canvas_Nothing"));
}

TEST_F(MenuManagerTest, TheRegistryKeyDecidesWhetherALoadInstantiates) {
  ASSERT_TRUE(Finish(Co::Run(manager->Load(kFolder, "Canvas_Example"))));
  Routine again = Co::Run(manager->Load(kFolder, "Canvas_Example"));
  // The key is already present, so the routine finishes inside Co::Run and the list keeps its one
  // entry.
  EXPECT_FALSE(Co::IsRun(again)) << "ends at once";
  EXPECT_EQ(manager->menuList().size(), 1u);

  // Release clears the key and the list entry together, which is what allows the next load to
  // instantiate again.
  manager->Release("Canvas_Example");
  EXPECT_EQ(Registered("Canvas_Example"), nullptr);
  EXPECT_TRUE(manager->menuList().empty());
  // Two loads started in the same frame both instantiate.
  Routine a = Co::Run(manager->Load(kFolder, "Canvas_Example"));
  Routine b = Co::Run(manager->Load(kFolder, "Canvas_Example"));
  ASSERT_TRUE(Finish(a));
  ASSERT_TRUE(Finish(b));
  // Neither load had registered the key when the other started, so both passed the check. The list
  // holds two instances while the key can name just one.
  EXPECT_EQ(manager->menuList().size(), 2u);
  EXPECT_EQ(manager->loadingCount(), 0);
}

TEST_F(MenuManagerTest, GetWaitsForTheLoadThenHandsTheMenuOver) {
  MenuBase* got = nullptr;
  // This overload of Get is a routine that loads first and then calls back. The callback writes to
  // a local through a reference, so the routine has to finish before the test returns.
  Routine r = Co::Run(manager->Get<MenuBase>(std::string(kFolder), "Canvas_Example", nullptr,
                                            [&got](MenuBase* m) { got = m; }));
  EXPECT_EQ(got, nullptr);
  ASSERT_TRUE(Finish(r));
  ASSERT_NE(got, nullptr);
  EXPECT_EQ(got->gameObject(), Registered("Canvas_Example"));
}

TEST_F(MenuManagerTest, ReleaseRemovesTheKeyEvenWithoutAListEntry) {
  eng::GameObject* loose = eng::GameObject::Create("Loose");
  // The object goes straight into the registry and not into menuList, so Release cannot depend on
  // finding a list entry first.
  ResourceManager::instance()->AddPrefab(MenuManager::Key("Canvas_Loose"), loose);
  manager->Release("Canvas_Loose");
  EXPECT_EQ(Registered("Canvas_Loose"), nullptr);
}

TEST_F(MenuManagerTest, ReleaseUnusedForgetsDestroyedMenusButNotALaterInstance) {
  Routine a = Co::Run(manager->Load(kFolder, "Canvas_Example"));
  Routine b = Co::Run(manager->Load(kFolder, "Canvas_Example"));
  ASSERT_TRUE(Finish(a) && Finish(b));
  ASSERT_EQ(manager->menuList().size(), 2u);
  eng::GameObject* first = manager->menuList()[0];
  eng::GameObject* second = manager->menuList()[1];
  // Both loads used the same key and it now names the later list entry. Destroying the first one
  // must therefore leave the key alone.
  ASSERT_EQ(Registered("Canvas_Example"), second);
  world.Destroy(first);
  // A frame passes between the destruction and the sweep, so ReleaseUnused meets a list entry
  // whose object is gone.
  Frames(1);
  manager->ReleaseUnused();
  EXPECT_EQ(manager->menuList().size(), 1u);
  EXPECT_EQ(Registered("Canvas_Example"), second) << "the key belongs to the instance still alive";
  world.Destroy(second);
  Frames(1);
  manager->ReleaseUnused();
  EXPECT_TRUE(manager->menuList().empty());
  // Asks about the key itself and not about the object behind it, because the sweep has to drop
  // the key too.
  EXPECT_FALSE(ResourceManager::instance()->ContainsPrefab(MenuManager::Key("Canvas_Example")));
}

TEST_F(MenuManagerTest, LoaderIsLetGoWhenTheLoadIsStopped) {
  Routine load = Co::Run(manager->Load(kFolder, "Canvas_Example"));
  ASSERT_TRUE(manager->isLoading());
  // Stops the load halfway and then drops the handle held here. The count and the bundle
  // registration must both be given back although the routine did not reach its end.
  Co::End(load);
  load.reset();
  Frames(1);
  EXPECT_FALSE(manager->isLoading()) << "a stopped load no longer counts";
  EXPECT_EQ(AssetBundleLoader::registeredCount(), 0u);
}

// The example dialog: how a menu is authored and what opening and closing it does.
TEST_F(MenuManagerTest, ExampleDialogOpensAndClosesWithItsGroups) {
  ASSERT_TRUE(Finish(Co::Run(manager->Load(kFolder, "Canvas_Example"))));
  MenuBase* menu = manager->Get<MenuBase>("Canvas_Example");
  ASSERT_NE(menu, nullptr);
  // The menu is switched on for Initialize and off again afterwards, so that Open below starts
  // from a closed menu whose tweens are already collected.
  menu->gameObject()->SetActive(true);
  Co::Run(menu->Initialize());
  menu->gameObject()->SetActive(false);
  ASSERT_TRUE(menu->tweens().has_value());
  // A reference to the menu's own array, so the later checks see the same tweens that Open and
  // Close play.
  const TweenArray& all = *menu->tweens();
  EXPECT_EQ(TweenUtility::Select(all, "in").size(), 3u);
  EXPECT_EQ(TweenUtility::Select(all, "any").size(), 1u);
  EXPECT_EQ(TweenUtility::Select(all, "out").size(), 3u);
  ASSERT_NE(menu->_input_mask.get(), nullptr);
  EXPECT_EQ(menu->_input_mask->gameObject()->name(), "Mask");
  EXPECT_FALSE(menu->IsBlockInput());

  // What a derived menu's Initialize would do: the button closes the dialog.
  auto* button = menu->transform()->Find("Panel/Button")->gameObject()->GetComponent<eng::Button>();
  ASSERT_NE(button, nullptr);
  // The listener keeps a plain pointer, so the menu has to outlive the button's use of it.
  button->onClick.AddListener([menu] { Co::Run(menu->Close()); });

  Routine open = Co::Run(menu->Open());
  EXPECT_TRUE(menu->isOpen());
  ASSERT_TRUE(Finish(open));
  auto* panel = menu->transform()->Find("Panel");
  EXPECT_NEAR(panel->localScale.x, 1.0f, 1e-4);
  // Open has already finished while this group still runs, so opening does not wait for "any".
  EXPECT_TRUE(TweenUtility::IsPlaying(all, "any")) << "the button keeps pulsing";

  // The listener runs inside Press, so closing has begun before the next line although no frame
  // has passed.
  button->Press();
  EXPECT_FALSE(menu->isOpenWithoutClosing());
  // The listener does not keep the routine that Close runs in, so the test polls the menu itself
  // for up to 60 frames.
  for (int i = 0; i < 60 && menu->isOpen(); ++i) world.Frame(1.0f / 60.0f);
  EXPECT_FALSE(menu->isOpen());
  EXPECT_NEAR(panel->localScale.x, 0.9f, 1e-4) << "the end pose of \"out\"";
}

}  // namespace
