/*
 * Checks how message tables are parsed, how control codes in a text are filled in and how labels
 * show the result. Text goes from a table into the one MessageManager, and GetMessage hands it
 * out, filling codes from the user and global stores unless its second argument is false. A test
 * that adds several tables in turn clears the manager in between. The later tests load the shipped
 * tables and drive SimpleMessage on game objects.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/assets/assets.h"
#include "engine/canvas/text.h"
#include "engine/core/game_object.h"
#include "game/content/assets/asset_bundle_loader.h"
#include "game/content/message/message_ids.h"
#include "game/content/message/message_manager.h"
#include "game/content/message/messege_manager_utility.h"
#include "game/content/message/simple_message.h"
#include "game/content/utf8.h"
#include "tests/game/content/content_test_util.h"

namespace Orvane::test {
namespace {

class MessageTest : public ::testing::Test {
 protected:
  void SetUp() override { AssetBundleLoader::ResetAll(); }
  MessageManager& m() { return *MessageManager::instance(); }
  // The test framework builds a new fixture for each test, so each one gets its own world.
  eng::World world;
};

TEST_F(MessageTest, TableLines) {
  struct Case {
    const char* name;
    std::string file;
    int32_t id;
    std::string expected;  // "<none>" when the id must be absent
  };
  // Some ids are chosen to catch careless parsing: 4294967297 is 2^32 + 1 and would wrap to 1, and
  // 1.5 would be cut to 1, so both cases ask for id 1. A skipped line does not claim its id, so
  // after the broken UTF-8 line the second line with id 9 supplies the text.
  const Case cases[] = {
      {"pieces become lines", "12|Hello|World", 12, "Hello\nWorld"},
      {"a line with only an id", "7", 7, ""},
      {"an id with an empty text", "7|", 7, ""},
      {"the first line of an id wins", "12|first\n12|second", 12, "first"},
      {"a line whose first piece is no number is skipped", "x12|no\n12|yes", 12, "yes"},
      {"a carriage return stays in the last piece", "5|a|b\r\n", 5, "a\nb\r"},
      {"white space around the id", " 42 |spaced", 42, "spaced"},
      {"a signed id", "-3|minus", -3, "minus"},
      {"an id past 32 bits is skipped", "4294967297|big", 1, "<none>"},
      {"a fraction is no id", "1.5|half", 1, "<none>"},
      {"broken UTF-8 is skipped", "9|caf\xe9\n9|ok", 9, "ok"},
      {"no line feed at the end", "1|a\n2|b", 2, "b"},
      {"a byte order mark is no part of the id", "\xEF\xBB\xBF" "1|bom", 1, "<none>"},
  };
  for (const auto& c : cases) {
    // Without this, id 1 from the case "1|a" would still be there when the byte order mark case
    // expects it to be absent.
    m().Clear();
    m().AddTable(c.file);
    if (c.expected == "<none>") EXPECT_FALSE(m().HasMessage(c.id)) << c.name;
    else EXPECT_EQ(m().GetMessage(c.id, false), c.expected) << c.name;
  }
  m().Clear();
  // An absent id gives the same empty string as the line "7|" does, so the cases above ask
  // HasMessage where absence is meant.
  EXPECT_EQ(m().GetMessage(12), "") << "an id not in the table";
}

TEST_F(MessageTest, UserCodesAreUsedUpGlobalCodesStay) {
  m().AddTable("1|Hi [%0001], [%0001]! [%0002] [%g001]\n2|[%0009]");
  // A user entry lasts for one GetMessage that uses it: both places of code 1 are filled, then the
  // entry is gone. Code 2 comes from the global store and is filled again by the next call.
  m().userControlCode().Add(1, "Ann");
  m().globalControlCode().Add(2, "(global)");
  EXPECT_EQ(m().GetMessage(1), "Hi Ann, Ann! (global) [%g001]") << "every occurrence; an unreadable code stays";
  EXPECT_EQ(m().userControlCode().Find(1), nullptr);
  EXPECT_EQ(m().GetMessage(1), "Hi [%0001], [%0001]! (global) [%g001]") << "used up until added again";
  EXPECT_EQ(m().GetMessage(2), "[%0009]") << "a code without an entry stays";
  EXPECT_EQ(m().GetMessage(1, false), "Hi [%0001], [%0001]! [%0002] [%g001]");
}

TEST_F(MessageTest, ControlCodePatterns) {
  struct Case {
    const char* text;
    const char* expected;
  };
  ControlCodeStore store;
  store.Add(1, "one");
  store.Add(-12, "minus");
  store.Add(5, "old");
  store.Add(5, "five");
  // A code is "[%", four characters that form a number, and "]", so "[%-012]" finds the entry -12.
  // Five digits, a letter or a missing bracket leave the text as it is. The case with the bytes e3
  // 81 82 has four characters in six bytes, but they form no number.
  const Case cases[] = {
      {"[%0001]", "one"},       {"[%A001]", "[%A001]"},     {"[%0001", "[%0001"},      {"[%00001]", "[%00001]"},
      {"[%-012]", "minus"},     {"[%0005][%0005]", "fivefive"}, {"[%\xe3\x81\x82" "001]", "[%\xe3\x81\x82" "001]"},
      {"[[%0001]]", "[one]"},   {"", ""},                  {"[%\n001]", "[%\n001]"},
  };
  // False keeps the entries after use, which the later cases need: id 1 is filled again in
  // "[[%0001]]".
  for (const auto& c : cases) EXPECT_EQ(store.Replace(c.text, false), c.expected) << c.text;
  store.Remove(1);
  EXPECT_EQ(store.Replace("[%0001]", false), "[%0001]");
  EXPECT_EQ(store.codes().size(), 2u) << "adding an id again replaces it";
}

TEST_F(MessageTest, UtilityFillsTheFirstCodesInOrder) {
  // Argument n fills code n, counted from 0. Strings go in as they are, while integers are taken
  // as message ids and replaced by their texts, so 20 and 21 give Apples and Pears.
  m().AddTable("10|[%0000] of [%0001]\n20|Apples\n21|Pears");
  EXPECT_EQ(MessegeManagerUtility::ToMessage(10, std::vector<std::string>{"3", "7"}), "3 of 7");
  EXPECT_EQ(MessegeManagerUtility::ToMessage(10, std::vector<int32_t>{20, 21}), "Apples of Pears");
  EXPECT_EQ(MessegeManagerUtility::ToMessage(10), "[%0000] of [%0001]");
}

TEST_F(MessageTest, HostileTablesDoNotBreakTheTable) {
  std::string noise;
  // 7919 is odd, so the low byte runs through all 256 values every 256 steps, and the noise holds
  // separators, line feeds and stray UTF-8 bytes.
  for (int i = 0; i < 20000; ++i) noise.push_back(char((i * 7919) % 256));
  const std::string cases[] = {noise, std::string(100000, '|'), "1" + std::string(100000, '9') + "|x",
                               std::string(1000, '\n'), "1|" + std::string(200000, 'a')};
  for (const auto& c : cases) {
    m().Clear();
    m().AddTable(c);
    for (int32_t id = -2; id < 3; ++id) {
      if (m().HasMessage(id)) {
        EXPECT_TRUE(Utf8::IsValid(m().GetMessage(id)));
      }
    }
  }
}

// The shipped tables: every id the screens use, in both languages, with the
// same placeholders.
TEST_F(MessageTest, BothShippedTablesHoldEveryMessage) {
  const auto folder = std::filesystem::path(ORVANE_SOURCE_DIR) / "assets/AssetBundles/InApp/Message";
  std::map<int32_t, std::string> texts[2];
  const char* files[] = {"JP_msg_text.txt", "US_msg_text.txt"};
  for (int l = 0; l < 2; ++l) {
    const std::string file = ReadFile(folder / files[l]);
    ASSERT_FALSE(file.empty()) << files[l];
    ASSERT_TRUE(Utf8::IsValid(file)) << files[l];
    m().Clear();
    m().AddTable(file);
    // With the loop below this ties the table to the id list: every listed id is present and the
    // count leaves no room for another.
    EXPECT_EQ(m().messageCount(), std::size(MessageId::kAll)) << files[l] << ": no message outside the id list";
    for (int32_t id : MessageId::kAll) {
      EXPECT_TRUE(m().HasMessage(id)) << files[l] << " lacks " << id;
      texts[l][id] = m().GetMessage(id, false);
      EXPECT_FALSE(texts[l][id].empty()) << files[l] << " " << id;
    }
  }
  // Collects the placeholders of a text, each seven bytes long as in "[%0001]". A multiset keeps
  // how often each occurs but not where, so a translation may move a placeholder but not drop or
  // repeat it.
  const auto codes = [](const std::string& s) {
    std::multiset<std::string> out;
    for (std::size_t at = s.find("[%"); at != std::string::npos; at = s.find("[%", at + 1)) out.insert(s.substr(at, 7));
    return out;
  };
  std::size_t japanese = 0;
  for (int32_t id : MessageId::kAll) {
    EXPECT_EQ(codes(texts[0][id]), codes(texts[1][id])) << id;
    // Bytes e3 to e9 start the UTF-8 forms of U+3000 to U+9FFF, where kana and the common kanji
    // lie. The comparison adds 1 for a text that has such a byte; with 50 ids more than 40 would
    // be needed.
    japanese += texts[0][id].find_first_of("\xe3\xe4\xe5\xe6\xe7\xe8\xe9") != std::string::npos;
  }
  EXPECT_GT(japanese, std::size(MessageId::kAll) * 4 / 5) << "the Japanese table is written in Japanese";
}

TEST_F(MessageTest, LoadsTheCurrentLanguageFromTheMessageFolder) {
  eng::AssetSettings s;
  s.resourcesRoot = std::filesystem::path(ORVANE_SOURCE_DIR) / "assets";
  eng::Assets::current().Configure(s);
  m().LoadAll();
  EXPECT_TRUE(m().isLoading());
  // LoadAll only starts the load, so the texts are asked for once waitLoading has run to its end.
  ASSERT_TRUE(RunToEnd(world, m().waitLoading(), 120));
  EXPECT_EQ(m().GetMessage(MessageId::TapToStart), "タップしてスタート");
  EXPECT_EQ(MessegeManagerUtility::ToMessage(MessageId::LoginBonusDay, std::vector<std::string>{"3"}), "3日目");
  EXPECT_EQ(AssetBundleLoader::registeredCount(), 0u) << "the folder is let go";

  m().language(MessageManager::eLanguage::US);
  m().LoadAll();
  ASSERT_TRUE(RunToEnd(world, m().waitLoading(), 120));
  EXPECT_EQ(m().GetMessage(MessageId::TapToStart), "TAP TO START");

  m().language(MessageManager::eLanguage::KO);
  m().LoadAll();
  ASSERT_TRUE(RunToEnd(world, m().waitLoading(), 120));
  // The count of 0 also shows that a load drops the texts of the former language instead of adding
  // to them.
  EXPECT_EQ(m().messageCount(), 0u) << "a language without a file leaves the table empty";
  EXPECT_EQ(m().GetMessage(MessageId::TapToStart), "");
}

TEST_F(MessageTest, SimpleMessageFillsItsTextWhenEnabled) {
  m().AddTable("5|Five\n6|Six");
  eng::GameObject* g = eng::GameObject::Create("Label");
  // The object stays inactive while it is put together, so that the label is first enabled after
  // its MessageID is set.
  g->SetActive(false);
  auto* text = g->AddComponent<eng::Text>();
  auto* label = g->AddComponent<SimpleMessage>();
  label->MessageID = 5;
  g->SetActive(true);
  EXPECT_EQ(text->text, "Five");
  label->MessageID = 6;
  // Switching the object off and on enables the label again, which is when it takes up the new id.
  g->SetActive(false);
  g->SetActive(true);
  EXPECT_EQ(text->text, "Six");
  eng::GameObject* bare = eng::GameObject::Create("Bare");
  bare->AddComponent<SimpleMessage>()->MessageID = 5;  // no text element: nothing happens
  EXPECT_EQ(MessageManager::instance(), &m()) << "one manager";
}

// One message for labels that differ by a number ("Day 1" to "Day 7").
TEST_F(MessageTest, SimpleMessageFillsThePlaceholdersWithItsArguments) {
  m().AddTable("7|Day [%0000]\n8|[%0000] of [%0001]\n9|Got [%0000]");
  // The third case shows message 7 again without arguments, so a "3" left behind by the first
  // label would be seen.
  struct Case {
    int32_t id;
    std::vector<std::string> arguments;
    const char* shown;
  } cases[] = {
      {7, {"3"}, "Day 3"},
      {8, {"2", "5"}, "2 of 5"},
      {7, {}, "Day [%0000]"},
  };
  for (const Case& c : cases) {
    eng::GameObject* g = eng::GameObject::Create("Label");
    g->SetActive(false);
    auto* text = g->AddComponent<eng::Text>();
    auto* label = g->AddComponent<SimpleMessage>();
    label->MessageID = c.id;
    label->Arguments = c.arguments;
    g->SetActive(true);
    EXPECT_EQ(text->text, c.shown);
    eng::Destroy(g);
  }
  // A label's arguments are used up by it, not handed to the next message.
  EXPECT_EQ(m().GetMessage(9), "Got [%0000]");
}

}  // namespace
}  // namespace Orvane::test
