// The gallery as the start-up sets it up: initialised once from the resource
// pack, then opened and closed by the home screen's sub-menus.
#include <gtest/gtest.h>

#include "game/startup/optional_parts.h"
#include "game/ui/menu/sub_menu_controller.h"
#include "tests/game/gallery/gallery_test_util.h"

namespace Orvane::gallerytest {
namespace {

using GalleryStartupTest = GalleryTest;

TEST_F(GalleryStartupTest, TheHomeScreenOpensTheGalleryOnPageOneAndItsHomeButtonCloses) {
  ASSERT_TRUE(HaveContent());
  ASSERT_EQ(ResourcePack::instance(), pack);
  ASSERT_TRUE(RunToEnd(OptionalParts::InitializeGallery(GalleryController::kPoolName), 120));
  auto* g = pack->Rent<GalleryController>(GalleryController::kPoolName);
  ASSERT_NE(g, nullptr);
  Menu_Gallery* menu = g->menuGallery();
  ASSERT_NE(menu, nullptr);
  EXPECT_FALSE(menu->gameObject()->activeSelf()) << "the menu waits hidden until the gallery opens";
  // Its camera would paint the hall over the home screen.
  EXPECT_FALSE(g->gameObject()->activeSelf()) << "the room waits hidden until the gallery opens";
  EXPECT_EQ(g->galleryModel()->skin_list().size(), 35u);

  SubMenuController* sub = SubMenuController::instance();
  OptionalParts::RegisterGallerySubMenu(*sub, GalleryController::kPoolName);
  sub->RegisterOpenAction(eSubMenuKind::Home, [] { return Routine(); });
  sub->Transition(eSubMenuKind::Gallery);
  Frames(60);
  EXPECT_EQ(sub->currentMenu(), eSubMenuKind::Gallery);
  EXPECT_TRUE(g->gameObject()->activeInHierarchy());
  EXPECT_EQ(g->current_page(), 1);
  EXPECT_TRUE(menu->isOpen());
  ASSERT_NE(g->galleryModel()->currentChest(), nullptr);
  EXPECT_EQ(g->galleryModel()->currentChest()->skin_lineup().size(), 5u);

  menu->_homeButton->Press();
  Frames(60);
  EXPECT_EQ(sub->currentMenu(), eSubMenuKind::Home);
  EXPECT_FALSE(g->gameObject()->activeSelf());
  EXPECT_FALSE(menu->gameObject()->activeSelf());

  // And again: the second visit starts as the first did.
  sub->Transition(eSubMenuKind::Gallery);
  Frames(60);
  EXPECT_TRUE(g->gameObject()->activeSelf());
  EXPECT_TRUE(menu->isOpen());
  EXPECT_EQ(g->current_page(), 1);
}

}  // namespace
}  // namespace Orvane::gallerytest
