// The login bonus's words come from the message table of the player's
// language: the hint, the day labels (one message with the day filled in)
// and the seventh day's big prize; none stays in the document's English.
#include <gtest/gtest.h>

#include <string>

#include "engine/canvas/text.h"
#include "game/progression/menu_login_bonus.h"
#include "tests/game/progression/progression_test_util.h"

namespace Orvane::progtest {
namespace {

using LoginBonusLanguageTest = ProgressionTest;

TEST_F(LoginBonusLanguageTest, TheHintTheDaysAndTheBigPrizeSpeakThePlayersLanguage) {
  struct Language {
    MessageManager::eLanguage language;
    const char* hint;
    const char* day;  // the label of day 3
    const char* big_prize;
  };
  const Language languages[] = {
      {MessageManager::eLanguage::JP, "毎日来て報酬をもらおう!", "3日目", "豪華\n報酬"},
      {MessageManager::eLanguage::US, "Come back every day for a prize!", "Day 3", "BIG\nPRIZE"},
  };
  for (const Language& l : languages) {
    SCOPED_TRACE(std::string(MessageManager::GetLanguageCode(l.language)));
    UseLanguage(l.language);
    auto* menu = Menu<Menu_LoginBonus>("Canvas_LoginBonus");
    ASSERT_NE(menu, nullptr);
    // The texts are set each time the screen shows.
    menu->gameObject()->SetActive(true);
    auto text = [&](const char* path) -> std::string {
      eng::Transform* t = menu->transform()->Find(path);
      const eng::Text* x = t ? t->gameObject()->GetComponent<eng::Text>() : nullptr;
      EXPECT_NE(x, nullptr) << path;
      return x ? x->text : std::string();
    };
    EXPECT_EQ(text("Panel/Hint"), l.hint);
    EXPECT_EQ(text("Panel/Days/Day3/DayLabel/Text"), l.day);
    EXPECT_EQ(text("Panel/Days/Day7/Bonus/Text"), l.big_prize);
    for (int day = 1; day <= 7; ++day) {
      const std::string label = text(("Panel/Days/Day" + std::to_string(day) + "/DayLabel/Text").c_str());
      EXPECT_NE(label.find(std::to_string(day)), std::string::npos) << label;
      EXPECT_EQ(label.find("[%"), std::string::npos) << "a placeholder left unfilled: " << label;
    }
    menu->gameObject()->SetActive(false);
  }
}

}  // namespace
}  // namespace Orvane::progtest
