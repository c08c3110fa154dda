// The screen documents as content: each loads without a problem, every part
// the code finds by name is bound, every sprite is in the interface atlas,
// every text comes from the message table, and every tween group the code
// plays is there.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "engine/assets/assets.h"
#include "engine/core/log.h"
#include "game/content/message/message_ids.h"
#include "game/content/message/message_manager.h"
#include "game/progression/ui_atlas.h"
#include "game/screens/content_result_list_item.h"
#include "game/screens/item_damage_ui.h"
#include "game/screens/item_filter_ui.h"
#include "game/screens/item_hp_gauge.h"
#include "game/screens/item_tutorial.h"
#include "game/screens/menu_in_game.h"
#include "game/screens/menu_result.h"
#include "game/screens/menu_title.h"
#include "game/screens/menu_world_result.h"
#include "game/screens/menu_world_reward.h"
#include "game/screens/menu_world_select.h"
#include "game/ui/tween/tween.h"
#include "tests/game/progression/document_search.h"
#include "tests/game/screens/screens_test_util.h"
#include "tests/support/read_file.h"

namespace Orvane::screentest {
namespace {

namespace fs = std::filesystem;
using menutest::Collect;
using menutest::TweenGroups;

// The documents are read from the source tree, so the tests can look at the values as written and
// not only at the loaded prefabs.
const fs::path kFolder = fs::path(ORVANE_SOURCE_DIR) / "assets/AssetBundles/InApp/Part/Screens";

// Each name serves as the file name without its ending, as the prefab name given to LoadPrefab,
// and as an expected entry of the screens pool list. A new screen therefore needs its document and
// its pool entry along with its name here.
const char* const kDocuments[] = {"Canvas_Title",  "Canvas_InGame",  "Canvas_Result", "Canvas_WorldSelect",
                                  "Canvas_WorldReward", "Canvas_WorldResult", "Item_HPGauge", "Item_DamageUI",
                                  "Item_FilterUI", "Item_Tutorial", "Content_ResultListItem"};

// Parses the raw document without building any objects from it. Text that is not JSON comes back
// as a discarded value, which the first test checks for.
eng::Json Read(const std::string& name) { return eng::test::ReadJson(kFolder / (name + ".prefab.json")); }

using ContentTest = ScreensTest;

TEST_F(ContentTest, EveryDocumentLoadsWithoutAProblem) {
  for (const char* name : kDocuments) {
    SCOPED_TRACE(name);
    // Checked before loading, so a syntax error is reported as one and not as a missing prefab.
    ASSERT_FALSE(Read(name).is_discarded()) << "not JSON";
    // Opened anew for each document and before the load, so a captured warning belongs to the
    // document named in the trace. A prefab that loads but logs a warning still fails.
    eng::ScopedLogCapture capture(eng::LogLevel::Warning);
    eng::GameObject* t = eng::Assets::current().LoadPrefab(name);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->name(), name);
    EXPECT_EQ(capture.text(), "");
  }
}

// The lists the start-up fills the resource scene's pools from.
TEST_F(ContentTest, ThePoolListsNameEveryScreenOnceAndEachLoads) {
  // Pairs a pool list with the full set of prefabs it has to name. The screens list is compared
  // with kDocuments, while the progression names are written out here.
  struct Case {
    const char* list;
    std::vector<std::string> names;
  } cases[] = {
      {"Prefabs/Screens/ScreensPools.json", {std::begin(kDocuments), std::end(kDocuments)}},
      {"Prefabs/Progression/ProgressionPools.json",
       {"Canvas_Coin", "Canvas_CoinEffect", "Canvas_SkinList", "Canvas_CharaSkinList", "Canvas_Chest",
        "Canvas_ChestKey", "Canvas_LoginBonus", "Canvas_FillBox", "Canvas_ComeBack", "Canvas_Confetti",
        "Canvas_AppReview", "Canvas_InGameShop"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.list);
    std::ifstream f(fs::path(ORVANE_SOURCE_DIR) / "assets" / c.list);
    // The last argument turns exceptions off, so a missing or malformed file gives a discarded
    // value and fails the check below with the list's name in the trace.
    const eng::Json doc = eng::Json::parse(f, nullptr, false);
    ASSERT_TRUE(doc.is_object() && doc.contains("pools"));
    std::set<std::string> names;
    for (const auto& p : doc["pools"]) {
      const std::string name = p.at("prefab");
      EXPECT_TRUE(p.at("is_enable_multi_instance").is_boolean()) << name;
      // The set drops a repeated name silently, so the comparison after the loop could not see it;
      // the result of the insert does.
      EXPECT_TRUE(names.insert(name).second) << name << " twice";
      eng::ScopedLogCapture capture(eng::LogLevel::Warning);
      EXPECT_NE(eng::Assets::current().LoadPrefab(name), nullptr) << name;
      EXPECT_EQ(capture.text(), "") << name;
    }
    // Compares both ways: a screen left out of the list fails, and so does an extra entry. The
    // order in the list does not matter.
    EXPECT_EQ(names, std::set<std::string>(c.names.begin(), c.names.end()));
  }
}

TEST_F(ContentTest, EverySpriteIsInTheInterfaceAtlasAndEveryTextInTheMessageTable) {
  // Without the atlas every sprite lookup below would fail, so its absence is reported once and
  // the test ends.
  ASSERT_TRUE(UIAtlas::Current()) << "the build draws the atlas";
  const std::set<int32_t> known(std::begin(MessageId::kAll), std::end(MessageId::kAll));
  for (const char* name : kDocuments) {
    SCOPED_TRACE(name);
    const eng::Json doc = Read(name);
    Collect(doc, "sprite", [&](const eng::Json& v) {
      // Inside the lambda a failed ASSERT leaves only this call, so the values after it are still
      // checked.
      ASSERT_TRUE(v.is_string());
      EXPECT_NE(UIAtlas::GetSprite(v.get<std::string>()), nullptr) << v.get<std::string>();
    });
    Collect(doc, "MessageID", [&](const eng::Json& v) {
      const int32_t id = v.get<int32_t>();
      // An id can be declared and still have no words, so both are checked: it must be among the
      // known ids and give a text that is not empty.
      EXPECT_TRUE(known.count(id)) << id;
      EXPECT_NE(MessageManager::instance()->GetMessage(id), "") << id;
    });
    // Words on the screens come from the table, never from the document.
    Collect(doc, "text", [&](const eng::Json& v) {
      const std::string s = v.get<std::string>();
      // True when nothing outside the listed characters is found, so "x1.5" and "+50%" pass and
      // "Lv3" fails. These are placeholders for numbers; the single "!" is allowed separately.
      const bool numeric = s.find_first_not_of("0123456789+x.%") == std::string::npos;
      EXPECT_TRUE(s.empty() || numeric || s == "!") << "\"" << s << "\"";
    });
  }
}

// Walks through the screens one at a time, checking that the fields are bound and, where a wrong
// object could be bound unnoticed, also its name or its parent. List sizes are asserted before the
// entries are read.
TEST_F(ContentTest, EveryPartTheScreensFindByNameIsBound) {
  auto* title = Menu<Menu_Title>("Canvas_Title");
  ASSERT_NE(title, nullptr);
  // Each bool is true when the reference points at something. Gathering them in a list lets one
  // loop check them all and go on after a failure.
  for (bool bound : {bool(title->_world_progress), bool(title->_can_effect_buy_icon), bool(title->_can_skin_buy_icon),
                     bool(title->_can_break_gallery_lock_icon), bool(title->_sound), bool(title->_vibration),
                     bool(title->_play_button), bool(title->_item_stats_parent), bool(title->_shop_button),
                     bool(title->_skin_button), bool(title->_gallery_button), bool(title->_no_ads_button_obj)})
    EXPECT_TRUE(bound);
  EXPECT_TRUE(title->_item_stats) << "the stats row is placed";

  auto* hud = Menu<Menu_InGame>("Canvas_InGame");
  ASSERT_NE(hud, nullptr);
  // A bound reference could still point at the wrong object, so the parts of the display are
  // compared by name as well.
  EXPECT_EQ(hud->_stage_ui_root->name(), "StageUI");
  EXPECT_EQ(hud->_top_ui_root->name(), "Top");
  // Top has to sit directly under StageUI, so that hiding the stage display hides it too.
  EXPECT_EQ(hud->_top_ui_root->transform()->parent()->gameObject(), hud->_stage_ui_root.get());
  // Compared by its full path below Top, since a name as common as Fill would not tell which
  // object was bound.
  EXPECT_EQ(hud->_progress_gauge->gameObject(),
            hud->_top_ui_root->transform()->Find("ProgressBar/Background/Mask/Fill")->gameObject());
  EXPECT_EQ(hud->_goal_icon->name(), "GoalIcon");
  EXPECT_EQ(hud->_boss_icon->name(), "BossIcon");
  EXPECT_EQ(hud->_level_number->gameObject()->name(), "LevelNum");
  EXPECT_EQ(hud->_boss_slash->name(), "BossSlash");
  EXPECT_EQ(hud->_bonus_in_prod->gameObject()->name(), "Bonus");
  EXPECT_EQ(hud->_finish_game_bonus_notify->name(), "BonusUp");
  EXPECT_EQ(hud->_finish_game_rate_text->gameObject()->name(), "FinishGameRateText");
  EXPECT_EQ(hud->_vignette_mask_obj->name(), "VignetteMask");
  for (bool bound : {bool(hud->_hit_num), bool(hud->_fever_canvas_group), bool(hud->_fever_button),
                     bool(hud->_fever_skin_image), bool(hud->_fever_slider), bool(hud->_fever_icon_image),
                     bool(hud->_fever_progress_text), bool(hud->_fever_max_effect_root)})
    EXPECT_TRUE(bound);
  // The two icon sprites are read by index, so the size is asserted first.
  ASSERT_EQ(hud->_fever_icon_sprites.size(), 2u);
  EXPECT_TRUE(hud->_fever_icon_sprites[0] && hud->_fever_icon_sprites[1]);

  auto* result = Menu<Menu_Result>("Canvas_Result");
  ASSERT_NE(result, nullptr);
  // The order is part of the check, because the logos are reached by index: entry 4 must be
  // Finish, and the checks on the comment root and the combo number below depend on it.
  const char* logos[] = {"TitleComplete", "TitleFailed", "TitleWin", "TitleLose", "Finish"};
  ASSERT_EQ(result->_title_logos.size(), 5u);
  for (size_t i = 0; i < 5; ++i) EXPECT_EQ(result->_title_logos[i]->name(), logos[i]);
  // Names are compared letter for letter and in this order, so the document and this list have to
  // be changed together, "Grate" included.
  const char* comments[] = {"Nice", "Grate", "Excellent", "Awesome"};
  ASSERT_EQ(result->_comment_objects.size(), 4u);
  for (size_t i = 0; i < 4; ++i) EXPECT_EQ(result->_comment_objects[i]->name(), comments[i]);
  EXPECT_EQ(result->_comment_object_root->transform()->parent()->gameObject(), result->_title_logos[4].get());
  ASSERT_EQ(result->_emotion_images.size(), size_t(Menu_Result::EMOTION_MAX));
  // The index is appended to a fixed "Emotion0", so entry 0 is Emotion00 and entry 3 is Emotion03.
  for (int i = 0; i < Menu_Result::EMOTION_MAX; ++i)
    EXPECT_EQ(result->_emotion_images[size_t(i)]->gameObject()->name(), "Emotion0" + std::to_string(i));
  const char* modes[] = {"Normal", "SkinGet", "Failed"};
  for (size_t i = 0; i < 3; ++i) EXPECT_EQ(result->_mode_objects[i]->name(), modes[i]);
  // The parent ties the text to its button: the advert amount has to sit in CoinRewardButton, and
  // the plain amount in the button bound as _coin_button.
  EXPECT_EQ(result->_ads_coin_text->transform()->parent()->gameObject()->name(), "CoinRewardButton");
  EXPECT_EQ(result->_coin_button->gameObject()->name(), "CoinButton");
  EXPECT_EQ(result->_coin_text->transform()->parent(), result->_coin_button->transform());
  EXPECT_EQ(result->_ads_button_text->gameObject()->name(), "RateText");
  // Looked up by its path below the Finish logo, so renaming or moving any object on the way
  // breaks it.
  EXPECT_NE(result->_title_logos[4]->transform()->Find("Root/Finish/Combo/Num"), nullptr);

  auto* select = Menu<Menu_WorldSelect>("Canvas_WorldSelect");
  // Both sides of the choice are the same kind of item and must each have the full set of parts.
  for (Item_WorldSelect* item : {select->_item_world_select_left.get(), select->_item_world_select_right.get()}) {
    ASSERT_NE(item, nullptr);
    for (bool bound : {bool(item->_world_icon), bool(item->_gorgeous_root), bool(item->_normal_button_root),
                       bool(item->_ads_button_root), bool(item->_world_reward_object_original),
                       bool(item->_use_reward_object_root), bool(item->_unuse_reward_object_root),
                       bool(item->_normal_button), bool(item->_gorgeous_button)})
      EXPECT_TRUE(bound);
  }
  auto* reward = Menu<Menu_WorldReward>("Canvas_WorldReward");
  EXPECT_TRUE(reward->_world_reward_object_original && reward->_use_reward_object_root &&
              reward->_unuse_reward_object_root && reward->_next_button);
  EXPECT_EQ(reward->grow_tween.size(), 2u);

  auto* tutorial = Menu<Item_Tutorial>("Item_Tutorial");
  // The sizes follow the number of tutorial kinds, so a new kind needs both a core and an
  // operation text in the document.
  ASSERT_EQ(tutorial->_cores.size(), size_t(Item_Tutorial::kKindCount));
  ASSERT_EQ(tutorial->_operation_texts.size(), size_t(Item_Tutorial::kKindCount));
  // A core that is bound but lists no objects would have nothing to show, so an empty list fails.
  for (const auto& c : tutorial->_cores) EXPECT_FALSE(c->_objs.empty());
  auto* damage = Menu<Item_DamageUI>("Item_DamageUI");
  ASSERT_EQ(damage->_hit_images.size(), 1u);
  EXPECT_EQ(damage->_hit_images[0]->transform()->parent()->gameObject()->name(), "Hit");
  EXPECT_EQ(damage->_hit_images[0]->gameObject()->name(), "Bullet");
  auto* filter = Menu<Item_FilterUI>("Item_FilterUI");
  // A splash needs all three: the entry itself, its image and its colour tween.
  for (const auto& s : filter->_filter_splashs) EXPECT_TRUE(s && s->_image && s->_tween_color);
  auto* gauge = Menu<Item_HPGauge>("Item_HPGauge");
  EXPECT_TRUE(gauge->_front_gauge && gauge->_back_gauge);
  auto* cell = Menu<Content_ResultListItem>("Content_ResultListItem");
  // Max closes each enum and so equals the number of values, which makes the icon and colour lists
  // grow with it.
  EXPECT_EQ(cell->_icons.size(), size_t(Content_ResultListItem::eIcon::Max));
  EXPECT_EQ(cell->_gauge_color_list.size(), size_t(Content_ResultListItem::eStageState::Max));
  EXPECT_FALSE(cell->_tweens.empty());
}

// Looks at the groups on the loaded prefab itself, without opening the screen or playing anything.
TEST_F(ContentTest, EveryTweenGroupTheScreensPlayIsThere) {
  struct Case {
    const char* document;
    std::vector<std::string> groups;
  } cases[] = {
      {"Canvas_Title", {"in", "out", "notice", "any"}},
      {"Canvas_InGame", {"in", "any", "bonus_in", "bonus_out", "button_scale", "bonus_up_in", "bonus_up_out",
                         "slash_in", "slash_out"}},
      {"Canvas_Result", {"in", "out", "logo", "combo", "comment", "button_in", "button_in_loop", "button_delay_in",
                         "ads_add_coin"}},
      {"Canvas_WorldSelect", {"in", "out"}},
      {"Canvas_WorldReward", {"in", "out", "grow"}},
      {"Canvas_WorldResult", {"in", "out"}},
      {"Item_DamageUI", {"OnDamage", "OnDie", "OnHighlight"}},
      {"Content_ResultListItem", {"active"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.document);
    eng::GameObject* t = eng::Assets::current().LoadPrefab(c.document);
    ASSERT_NE(t, nullptr);
    const std::set<std::string> groups = TweenGroups(t);
    // Only missing groups fail; a document may hold others that are not listed here. EXPECT lets
    // one run report all the missing names.
    for (const std::string& g : c.groups) EXPECT_TRUE(groups.count(g)) << g;
  }
}

}  // namespace
}  // namespace Orvane::screentest
