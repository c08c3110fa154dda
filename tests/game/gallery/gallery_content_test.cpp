// The gallery's content as documents: the pool list loads clean, every part
// the code reaches through a field is bound, the tween groups it plays are
// there, the materials it loads exist, and the menu's sprites and words come
// from the atlas and the message table.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>

#include "engine/assets/assets.h"
#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "engine/render/material.h"
#include "game/content/message/message_ids.h"
#include "game/content/message/message_manager.h"
#include "game/progression/ui_atlas.h"
#include "game/skins/skin_base.h"
#include "tests/game/gallery/gallery_test_util.h"
#include "tests/game/progression/document_search.h"
#include "tests/support/read_file.h"

namespace Orvane::gallerytest {
namespace {

namespace fs = std::filesystem;
using eng::test::ReadJson;
using menutest::Collect;
using menutest::TweenGroups;

// A failed assertion in SetUp makes GoogleTest skip the test body, so the tests below can rely on
// the content being present.
class GalleryContentTest : public GalleryTest {
 protected:
  void SetUp() override {
    GalleryTest::SetUp();
    ASSERT_TRUE(HaveContent()) << "the build makes the gallery content";
  }
  // Any warning or error logged during the load fails the test, even if an object comes back.
  // These are soft checks and the result may still be null, so callers test it before using it.
  static eng::GameObject* Load(const std::string& name) {
    eng::ScopedLogCapture capture(eng::LogLevel::Warning);
    eng::GameObject* t = eng::Assets::current().LoadPrefab(name);
    EXPECT_EQ(capture.text(), "") << name;
    return t;
  }
};

TEST_F(GalleryContentTest, ThePoolListNamesEachTemplateOnceAndEachLoadsClean) {
  const eng::Json doc = ReadJson(fs::path(ORVANE_GENERATED_ASSETS) / "Prefabs/Gallery/GalleryPools.json");
  // Stops the test here when the list is absent, because the loop below indexes it by key.
  ASSERT_TRUE(doc.is_object() && doc.contains("pools"));
  std::set<std::string> names;
  for (const auto& p : doc["pools"]) {
    const std::string name = p.at("prefab");
    // Inserting into a set reports false for a name it already holds, which is how a repeated
    // entry is caught.
    EXPECT_TRUE(names.insert(name).second) << name << " twice";
    // The room is one object for the whole run; skins and bursts are many.
    EXPECT_EQ(p.at("is_enable_multi_instance").get<bool>(), name == "GallerySkin" || name == "EffectGalleryBright")
        << name;
    eng::GameObject* t = Load(name);
    ASSERT_NE(t, nullptr) << name;
    EXPECT_EQ(t->name(), name);
  }
  // An exact comparison, so an extra entry fails just as a missing one does.
  EXPECT_EQ(names, (std::set<std::string>{"Gallery", "GallerySkin", "EffectGalleryBright", "Canvas_Gallery"}));
}

TEST_F(GalleryContentTest, TheRoomHasItsChestsParkCameraAndCarousel) {
  eng::GameObject* room = Load("Gallery");
  ASSERT_NE(room, nullptr);
  auto* controller = room->GetComponent<GalleryController>();
  auto* model = room->GetComponent<Gallery_Model>();
  ASSERT_NE(controller, nullptr);
  ASSERT_NE(model, nullptr);
  // The controller must point at the model on this same object, not merely at some model.
  EXPECT_EQ(controller->_gallery_model.get(), model);
  for (bool bound : {bool(model->_prevChestRoot), bool(model->_currentChestRoot), bool(model->_nextChestRoot),
                     bool(model->_unuseRoot), bool(model->_camera_point), bool(model->_gallery_camera)})
    EXPECT_TRUE(bound);
  ASSERT_NE(model->galleryCamera()->camera(), nullptr);
  const GalleryChest* chests[] = {model->_prevChest.get(), model->_currentChest.get(), model->_nextChest.get()};
  const eng::Transform* roots[] = {model->_prevChestRoot.get(), model->_currentChestRoot.get(),
                                   model->_nextChestRoot.get()};
  // The two arrays share one order, previous, current and next, so index i pairs each chest with
  // its root.
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(testing::Message() << "chest " << i);
    ASSERT_NE(chests[i], nullptr);
    EXPECT_EQ(chests[i]->transform()->parent(), roots[i]) << "each chest starts on its own root";
    // These must stop the test, because the lines below read through both markers.
    ASSERT_TRUE(chests[i]->_top_left && chests[i]->_bottom_right);
    // The lead stands at the back: the top-left marker is behind and left of the bottom-right one.
    EXPECT_GT(chests[i]->_top_left->localPosition.z, chests[i]->_bottom_right->localPosition.z);
    EXPECT_LT(chests[i]->_top_left->localPosition.x, chests[i]->_bottom_right->localPosition.x);
  }
  // The pages lie left to right: previous, current, next.
  EXPECT_LT(roots[0]->position().x, roots[1]->position().x);
  EXPECT_LT(roots[1]->position().x, roots[2]->position().x);
  std::set<std::string> groups;
  // The list may hold empty entries, which are skipped. What matters is that both page-turning
  // groups appear somewhere in it.
  for (const auto& t : model->_tweens)
    if (t) groups.insert(t->groupName());
  EXPECT_TRUE(groups.count("next") && groups.count("prev"));
}

TEST_F(GalleryContentTest, ASkinStandHasEveryPartAndAColliderForTaps) {
  eng::GameObject* t = Load("GallerySkin");
  ASSERT_NE(t, nullptr);
  auto* skin = t->GetComponent<GallerySkin>();
  ASSERT_NE(skin, nullptr);
  for (bool bound : {bool(skin->_pedestal), bool(skin->_weapon_root), bool(skin->_character_root),
                     bool(skin->_normal_camera_point), bool(skin->_top_camera_point), bool(skin->_normal_collider),
                     bool(skin->_top_collider), bool(skin->_weapon_effect_position),
                     bool(skin->_character_effect_position)})
    EXPECT_TRUE(bound);
  // The loop goes over pointers to the two references, hence the double step to reach the
  // component. A bound field is not enough, since the object behind it must also carry a collider
  // for taps to hit.
  for (const auto* c : {&skin->_normal_collider, &skin->_top_collider})
    EXPECT_NE((*c)->GetComponent<eng::Collider>(), nullptr);
  const Pedestal* p = skin->pedestal();
  for (bool bound : {bool(p->_weaponPedestalRoot), bool(p->_charaSkinPedestalRoot), bool(p->_lockObjectRoot),
                     bool(p->_unlock_effect_root), bool(p->_shaker), bool(p->_lock_renderer)})
    EXPECT_TRUE(bound);
  // The camera points look at the stand from in front of it.
  EXPECT_LT(skin->_normal_camera_point->localPosition.z, 0);
  EXPECT_LT(skin->_top_camera_point->localPosition.z, 0);
  EXPECT_NE(Load("EffectGalleryBright"), nullptr);
}

TEST_F(GalleryContentTest, TheMaterialsTheGalleryLoadsAreThere) {
  // Both the result and the log are checked, so a material that is found but loads with a warning
  // fails too.
  for (const char* path : {Pedestal::kBreakMaterialPath, SkinBase::kGoldMaterialPath}) {
    eng::ScopedLogCapture capture(eng::LogLevel::Warning);
    EXPECT_NE(eng::Resources::Load<eng::Material>(path), nullptr) << path;
    EXPECT_EQ(capture.text(), "") << path;
  }
}

TEST_F(GalleryContentTest, TheMenuHasEveryPartItsTweensAndItsWordsFromTheTable) {
  eng::GameObject* t = Load(Menu_Gallery::kCanvasName);
  ASSERT_NE(t, nullptr);
  auto* menu = t->GetComponent<Menu_Gallery>();
  ASSERT_NE(menu, nullptr);
  for (bool bound :
       {bool(menu->_homeButtonRoot), bool(menu->_returnButtonRoot), bool(menu->_storeButtonRoot),
        bool(menu->_pageButtonRoot), bool(menu->_bottomRoot), bool(menu->_homeButton), bool(menu->_returnButton),
        bool(menu->_storeButton), bool(menu->_nextButton), bool(menu->_prevButton), bool(menu->_unlockCoinButton),
        bool(menu->_unlockAdsButton), bool(menu->_upgradeButton), bool(menu->_changeGoldButton),
        bool(menu->_changeRegularButton), bool(menu->_topLockText), bool(menu->_unlockGuideToSkin),
        bool(menu->_unlockCoinText), bool(menu->_coinIcon), bool(menu->_buy_button), bool(menu->_pagebar_origin)})
    EXPECT_TRUE(bound);
  // The loop above only records a missing part and goes on, so a part has to be asserted again
  // before it is used.
  ASSERT_TRUE(menu->_pagebar_origin);
  for (const char* child : {"default", "select"})
    EXPECT_NE(menu->_pagebar_origin->transform()->Find(child), nullptr) << child;
  ASSERT_TRUE(menu->_returnButtonRoot);
  const std::set<std::string> back = TweenGroups(menu->_returnButtonRoot.get());
  EXPECT_TRUE(back.count("leave_button_in") && back.count("leave_button_out"));
  const std::set<std::string> all = TweenGroups(t);
  EXPECT_TRUE(all.count("in") && all.count("out")) << "the menu fades in and out";

  // The document is read from the source tree as plain JSON, so sprites, message ids and texts can
  // be checked by key, without going through the loaded objects.
  const eng::Json doc = ReadJson(fs::path(ORVANE_SOURCE_DIR) /
                                 "assets/AssetBundles/InApp/Part/Gallery/Canvas_Gallery.prefab.json");
  // Without a current atlas the sprite lookups below would prove nothing about the names.
  ASSERT_TRUE(UIAtlas::Current());
  Collect(doc, "sprite", [&](const eng::Json& v) {
    // A failed assertion inside a lambda leaves only that call. The rest of the test still runs.
    ASSERT_TRUE(v.is_string());
    EXPECT_NE(UIAtlas::GetSprite(v.get<std::string>()), nullptr) << v.get<std::string>();
  });
  // An id must pass two checks: it is one of the ids the code knows, and the message manager has
  // words for it. Either can fail without the other.
  const std::set<int32_t> known(std::begin(MessageId::kAll), std::end(MessageId::kAll));
  Collect(doc, "MessageID", [&](const eng::Json& v) {
    const int32_t id = v.get<int32_t>();
    EXPECT_TRUE(known.count(id)) << id;
    EXPECT_NE(MessageManager::instance()->GetMessage(id), "") << id;
  });
  // Words on the menu come from the table in the player's language: a text
  // with words in the document is only a placeholder its message replaces.
  Collect(doc, "components", [&](const eng::Json& components) {
    bool message = false;
    std::string words;
    for (const auto& c : components) {
      if (c.value("$type", "") == "Orvane.SimpleMessage") message = true;
      if (c.value("$type", "") == "eng.Text") words = c.value("text", "");
    }
    // The search finds nothing when the text is empty or made only of digits, and both are
    // accepted. So "120" passes alone, while "Unlock" needs a message component beside it.
    const bool numeric = words.find_first_not_of("0123456789") == std::string::npos;
    EXPECT_TRUE(numeric || message) << "\"" << words << "\"";
  });
}

}  // namespace
}  // namespace Orvane::gallerytest
