// The line under a skin page's rarity that tells how such skins are won: a
// message of the player's language, in both skin lists, and still the
// document's own words where an older document names no message.
#include <gtest/gtest.h>

#include <iterator>

#include "engine/canvas/text.h"
#include "engine/core/game_object.h"
#include "game/content/message/message_ids.h"
#include "game/frame/routine/co.h"
#include "game/progression/menu_coin.h"
#include "game/progression/menu_confetti.h"
#include "game/progression/menu_skin_list.h"
#include "tests/game/progression/progression_test_util.h"

namespace Orvane::progtest {
namespace {

using eLanguage = MessageManager::eLanguage;

bool HasLatinLetter(const std::string& s) {
  for (char c : s)
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) return true;
  return false;
}

class SkinListGuideTest : public ProgressionTest {
 protected:
  void SetUp() override {
    ProgressionTest::SetUp();
    Menu<Menu_Coin>("Canvas_Coin");
    Menu<Menu_Confetti>("Canvas_Confetti");
  }
  static std::string Guide(const Item_BaseSkinPage* page) {
    const eng::Text* text = page->_unlock_guide_text.get();
    return text && text->gameObject()->activeSelf() ? text->text : std::string();
  }
  // The guide of the first page of that type and rarity in an open list.
  static const Item_BaseSkinPage* PageOf(const Menu_SkinList* list, eSkinType type, eSkinRare rare) {
    for (const auto& t : list->tabs())
      if (t && t->skinType() == type)
        for (const auto& p : t->pages())
          if (p && p->rare() == rare) return p.get();
    return nullptr;
  }
  Menu_SkinList* Open(const char* canvas) {
    Menu_SkinList* list = Menu<Menu_SkinList>(canvas);
    EXPECT_NE(list, nullptr) << canvas;
    if (!list) return nullptr;
    Co::Run(list->Open());
    EXPECT_TRUE(FramesUntil([&] { return list->isOpen() && !list->IsBlockInput(); })) << canvas;
    return list;
  }
};

// The lists are built in Japanese, as the game builds them by default, and
// opened again in English.
TEST_F(SkinListGuideTest, EveryRarityPageShowsItsGuideInThePlayersLanguage) {
  struct Spot {
    eSkinType type;
    eSkinRare rare;
    const char* jp;
    const char* us;
  };
  const Spot spots[] = {
      {eSkinType::Weapon, eSkinRare::Common, "コインで解放", "Unlock with coins"},
      {eSkinType::Weapon, eSkinRare::Rare, "宝箱ルームで手に入る", "Win it in the chest room"},
      {eSkinType::SpecialSkill, eSkinRare::Rare, "フィルボックスで手に入る", "Win it from the fill box"},
      {eSkinType::Weapon, eSkinRare::Legend, "レジェンドスキルを解放", "Unlock legendary skill"},
      {eSkinType::Character, eSkinRare::Rare, "宝箱ルームで手に入る", "Win it in the chest room"},
      {eSkinType::Character, eSkinRare::Legend, "レジェンドスキルを解放", "Unlock legendary skill"},
  };
  for (eLanguage language : {eLanguage::JP, eLanguage::US}) {
    SCOPED_TRACE(std::string(MessageManager::GetLanguageCode(language)));
    UseLanguage(language);
    int spots_seen = 0;
    for (const char* canvas : {Menu_SkinList::kCanvasName, Menu_SkinList::kCharaCanvasName}) {
      Menu_SkinList* list = Open(canvas);
      ASSERT_NE(list, nullptr);
      int pages = 0;
      for (size_t i = 0; i < list->tabs().size(); ++i) {
        // Each tab as the player opens it.
        list->OnClickChangeTab(int32_t(i));
        Frames(2);
        const Item_SkinListTab* tab = list->tabs()[i].get();
        for (const auto& p : tab->pages()) {
          const std::string guide = Guide(p.get());
          // Backgrounds come with world clears and carry no rarity: no guide.
          if (p->rare() == eSkinRare::None) {
            EXPECT_EQ(guide, "") << canvas;
            continue;
          }
          ++pages;
          EXPECT_FALSE(guide.empty()) << canvas << " tab " << int(tab->skinType()) << " rarity " << int(p->rare());
          if (language == eLanguage::JP) {
            EXPECT_FALSE(HasLatinLetter(guide)) << canvas << ": " << guide;
          }
        }
        for (const Spot& s : spots) {
          if (s.type != tab->skinType()) continue;
          ++spots_seen;
          const Item_BaseSkinPage* page = PageOf(list, s.type, s.rare);
          ASSERT_NE(page, nullptr) << int(s.type) << " " << int(s.rare);
          EXPECT_EQ(Guide(page), language == eLanguage::JP ? s.jp : s.us) << int(s.type) << " " << int(s.rare);
        }
      }
      EXPECT_GT(pages, 0) << canvas;
      Co::Run(list->Close());
      Frames(30);
    }
    EXPECT_EQ(spots_seen, int(std::size(spots)));
  }
}

// The text is looked up each time a page shows, not kept from when it was built.
TEST_F(SkinListGuideTest, APageShownAgainAfterTheLanguageChangedSpeaksTheNewOne) {
  Menu_SkinList* list = Open(Menu_SkinList::kCanvasName);
  ASSERT_NE(list, nullptr);
  Item_BaseSkinPage* page = const_cast<Item_BaseSkinPage*>(PageOf(list, eSkinType::Weapon, eSkinRare::Common));
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(page->unlockGuideMessageId(), MessageId::UnlockWithCoins);
  EXPECT_EQ(Guide(page), "Unlock with coins");
  UseLanguage(eLanguage::JP);
  page->gameObject()->SetActive(false);
  page->gameObject()->SetActive(true);
  EXPECT_EQ(Guide(page), "コインで解放");
}

// A page made by hand: a guide text and the entries a document gives.
TEST_F(SkinListGuideTest, TheDocumentsOwnWordsStandWhereItNamesNoMessageTheTableKnows) {
  struct Case {
    const char* what;
    std::vector<std::string> names;
    std::vector<int32_t> ids;
    eSkinRare rare;
    const char* shown;  // "" for a hidden guide
  };
  const Case cases[] = {
      {"an id", {}, {708, 710, 714}, eSkinRare::Rare, "Win it in the chest room"},
      {"an id before the words", {"Old words", "Old rare words", "x"}, {708, 710, 714}, eSkinRare::Rare,
       "Win it in the chest room"},
      {"an older document: words only", {"Buy it", "Find it", "Earn it"}, {}, eSkinRare::Legend, "Earn it"},
      {"an id the table lacks", {"Buy it", "Find it", "Earn it"}, {708, 99999, 714}, eSkinRare::Rare, "Find it"},
      {"fewer ids than rarities", {"Buy it", "Find it", "Earn it"}, {708}, eSkinRare::Legend, "Earn it"},
      {"no entry for the rarity", {}, {708}, eSkinRare::Rare, ""},
      {"no rarity", {"Buy it"}, {708}, eSkinRare::None, ""},
  };
  for (const Case& c : cases) {
    eng::GameObject* root = eng::GameObject::Create("Page");
    eng::GameObject* guide = eng::GameObject::Create("Guide");
    guide->transform()->SetParent(root->transform(), false);
    auto* text = guide->AddComponent<eng::Text>();
    text->text = "template";
    auto* page = root->AddComponent<Item_BaseSkinPage>();
    page->_unlock_guide_text = text;
    page->_unlock_guide_infos = {{eSkinType::Character, {"not this type"}, {713}},
                                 {eSkinType::Weapon, c.names, c.ids}};
    page->Initialize(0, c.rare, eSkinType::Weapon);
    EXPECT_EQ(Guide(page), c.shown) << c.what;
    eng::Destroy(root);
  }
}

}  // namespace
}  // namespace Orvane::progtest
