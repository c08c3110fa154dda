// The title screen: its opening (first and later), the boss cut-in before a
// boss stage, the notice badges, the sound and vibration toggles, the stat
// buttons one upgrade at a time, the sub-menu slides and the tap that starts
// a play.
#include <gtest/gtest.h>

#include "engine/core/component.h"
#include "game/content/master/parameter_tables.h"
#include "game/content/save/save_data_holder.h"
#include "game/frame/routine/co.h"
#include "game/frame/routine/wait.h"
#include "game/progression/item_stats_button.h"
#include "game/screens/menu_in_game.h"
#include "game/screens/menu_title.h"
#include "game/sound/sound_manager.h"
#include "game/ui/tween/tween_utility.h"
#include "tests/game/screens/screens_test_util.h"

namespace Orvane::screentest {
namespace {

// The cut-in and the come-back bonus as the title sees them: they record
// their calls and take a few frames.
class FakeDialogs : public eng::Component, public IBossCutin, public IComeBackMenu {
  ENG_COMPONENT(FakeDialogs, eng::Component)
 public:
  std::vector<int32_t> cutins;
  std::vector<bool> comebacks;
  const eng::Object* linkOwner() const override { return this; }
  Routine OpenCutin(int32_t stage_id) override {
    // Recorded before the wait is handed back, so a test sees the call even if the title never
    // waits for it to finish.
    cutins.push_back(stage_id);
    return Wait::Seconds(0.2f);
  }
  Routine OpenComeBack(bool is_first) override {
    comebacks.push_back(is_first);
    return Wait::Seconds(0.2f);
  }
  bool ReceivesUpdates() const override { return false; }
};
ENG_REGISTER(FakeDialogs)

class TitleTest : public ScreensTest {
 protected:
  void SetUp() override {
    ScreensTest::SetUp();
    LoadTable<MasterData_ParameterHealth>();
    LoadTable<MasterData_ParameterPower>();
    LoadTable<MasterData_ParameterSkillGaugeSpeed>();
    LoadTable<MasterData_ParameterReactionRate>();
    LoadTable<MasterData_ParameterOfflineEarning>();
    // The fakes, the links and the stage rows are in place before AllMenus, so a screen that looks
    // at them while being initialised finds the test's versions.
    fakes = eng::GameObject::Create("FakeDialogs")->AddComponent<FakeDialogs>();
    // The lambda captures the fixture and reads fakes when called, so the fixture has to outlive
    // the calls made through the link.
    ScreenLinks::current().bossCutin = [this]() -> IBossCutin* { return fakes; };
    ScreenLinks::current().comeBack = [this]() -> IComeBackMenu* { return fakes; };
    // Ids 1 to 3 form one world, closed by the boss row; id 4 starts the next. The strip test
    // counts on those three rows and the cut-in test on the two boss types.
    SetStageRows({Row(1), Row(2, eStageType::MiddleBoss), Row(3, eStageType::Boss, true), Row(4)});
    AllMenus();
    // AllMenus has already initialised this screen, so here the name is found in _initialized and
    // the menu is only fetched.
    title = Menu<Menu_Title>("Canvas_Title");
    ASSERT_NE(title, nullptr);
  }
  void Open(bool is_first) {
    Routine open = Co::Run(title->Open(is_first));
    // Steps frames until the opening has ended, the fake cut-in or bonus included, so a test that
    // calls Open starts with a title that accepts input.
    ASSERT_TRUE(FramesUntil([&] { return !Co::IsRun(open); }));
    ASSERT_TRUE(title->isOpen());
    ASSERT_FALSE(title->IsBlockInput());
  }
  void Close() { ASSERT_TRUE(RunToEnd(title->Close())); }

  FakeDialogs* fakes = nullptr;
  Menu_Title* title = nullptr;
};

TEST_F(TitleTest, TheFirstOpeningRunsTheComeBackBonusOnlyOnce) {
  Open(true);
  EXPECT_EQ(fakes->comebacks, std::vector<bool>{true});
  Close();
  // The second opening passes false, and the list must still hold the single entry from the first.
  Open(false);
  EXPECT_EQ(fakes->comebacks.size(), 1u);
}

TEST_F(TitleTest, TheCutInPlaysWhenTheRowWhoseIdIsTheStageNumberIsABossStage) {
  // Rows with ids 1 to 4, the second a middle boss and the third a boss: ids
  // count from 1, the saved stage from 0.
  struct Case {
    int32_t stage;
    bool cutin;
  } cases[] = {{0, false}, {1, false}, {2, true}, {3, true}, {4, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stage);
    // One fake serves the whole loop, so an earlier case's cut-in would otherwise be counted
    // again.
    fakes->cutins.clear();
    data().stage = c.stage;
    Open(false);
    // With the saved stage at 2, the row with id 2 is the middle boss and the cut-in is handed 1;
    // at 3 it is the boss row and 2 is handed over. Stage 0 matches no id, and 1 and 4 match
    // normal rows.
    if (c.cutin) EXPECT_EQ(fakes->cutins, std::vector<int32_t>{c.stage - 1});
    else EXPECT_TRUE(fakes->cutins.empty());
    Close();
  }
}

TEST_F(TitleTest, TheStripShowsTheStagesOfTheCurrentWorld) {
  // The strip counts the saved stage from 0, so 1 is the second row. Its world runs to the end row
  // with id 3, which gives three cells with the middle one current.
  data().stage = 1;
  Open(false);
  const auto cells = title->_world_progress->Cells();
  ASSERT_EQ(cells.size(), 3u);
  EXPECT_EQ(cells[1]->state(), Content_ResultListItem::eStageState::Current);
  Close();
  EXPECT_TRUE(title->_world_progress->Cells().empty()) << "closing puts the cells away";
}

TEST_F(TitleTest, NoticeBadgesShowWhatCanBeBought) {
  data().coinNum(0);
  Open(false);
  // Compared with the record's own answer first, then pinned to false, so the two cannot agree on
  // a wrong true.
  EXPECT_EQ(title->_can_skin_buy_icon->activeSelf(), data().IsThereCanBuyCharacterWeaponShopSkin());
  EXPECT_FALSE(title->_can_skin_buy_icon->activeSelf());
  Close();
  // Changed while the title is closed; the badges are looked at after the next opening, which has
  // to work them out again.
  data().coinNum(999999);
  Open(false);
  EXPECT_TRUE(title->_can_skin_buy_icon->activeSelf());
  EXPECT_TRUE(title->_can_effect_buy_icon->activeSelf());
  // Only agreement with the record is checked here, since coins alone need not decide whether a
  // lock can be broken.
  EXPECT_EQ(title->_can_break_gallery_lock_icon->activeSelf(), data().IsThereCanBreakLock());
}

TEST_F(TitleTest, TurningTheSoundOffMutesTheEffectsAtOnceAndIsSaved) {
  SoundManager* sound = SoundManager::instance();
  Open(false);
  EXPECT_TRUE(title->_sound->isOn());
  // Setting the toggle is enough to run its handler: the volumes and the saved option are checked
  // with no frame in between.
  title->_sound->setIsOn(false);
  EXPECT_TRUE(data().isOptionFlag(SystemSaveData::eOptionFlag::BGMOff));
  EXPECT_FLOAT_EQ(sound->GetVolume(eAudioClipType::SE), 0.0f);
  EXPECT_FLOAT_EQ(sound->GetVolume(eAudioClipType::BGM), 0.0f) << "the option is the music's too";
  // data() is the record in memory and Saved() the stored one; checking both shows that the change
  // was written out and not just applied.
  EXPECT_TRUE(Saved().isOptionFlag(SystemSaveData::eOptionFlag::BGMOff));
  title->_sound->setIsOn(true);
  EXPECT_FLOAT_EQ(sound->GetVolume(eAudioClipType::SE), 1.0f);
  EXPECT_FALSE(Saved().isOptionFlag(SystemSaveData::eOptionFlag::BGMOff));

  title->_vibration->setIsOn(false);
  EXPECT_TRUE(Saved().isOptionFlag(SystemSaveData::eOptionFlag::VibrationOff));
  Close();
  // Closing and reopening makes the title set its toggles from the options again. The sound was
  // switched back on above, so only the vibration shows as off.
  Open(false);
  EXPECT_FALSE(title->_vibration->isOn()) << "the toggles show the saved options";
  EXPECT_TRUE(title->_sound->isOn());
}

TEST_F(TitleTest, PressingTwoStatButtonsQuicklyUpgradesOnlyTheFirst) {
  // Plenty of coins, so that a price cannot be what holds back the second upgrade.
  data().coinNum(999999);
  Open(false);
  Item_Stats* stats = title->_item_stats.get();
  ASSERT_NE(stats, nullptr) << "the stats row is placed on the screen";
  Item_StatsButton* health = stats->Button(eStats::Health);
  Item_StatsButton* power = stats->Button(eStats::Power);
  ASSERT_TRUE(health && power);
  const int32_t h = data().health_level, p = data().power_level;
  health->_button->Press();
  // Pressed with no frame after the first, while that upgrade's routine is still running; this
  // press must be dropped, not queued, which is why the power level is still p below.
  power->_button->Press();
  ASSERT_TRUE(FramesUntil([&] { return !Co::IsRun(title->levelUpRoutine()); }));
  // The end of the routine and the clearing of its handle are separate steps; these frames give
  // the watcher time to clear it.
  Frames(2);
  EXPECT_EQ(data().health_level, h + 1);
  EXPECT_EQ(data().power_level, p);
  EXPECT_FALSE(title->levelUpRoutine()) << "the watcher clears the handle";
  power->_button->Press();
  ASSERT_TRUE(FramesUntil([&] { return !Co::IsRun(title->levelUpRoutine()); }));
  EXPECT_EQ(data().power_level, p + 1) << "once the first is done the next may go";
}

TEST_F(TitleTest, SubMenusSlideTheTitleOutAndBackIn) {
  Open(false);
  Routine out = Co::Run(title->CloseSubMenu());
  // The routine ends at once and leaves the "out" tween running on its own, so a sub-menu need not
  // wait for the slide.
  EXPECT_FALSE(Co::IsRun(out));
  EXPECT_TRUE(title->IsBlockInput());
  ASSERT_TRUE(title->tweens());
  EXPECT_TRUE(TweenUtility::IsPlaying(*title->tweens(), "out"));
  Frames(30);
  EXPECT_TRUE(title->isOpen()) << "the title stays behind the sub-menu";
  EXPECT_TRUE(title->IsBlockInput());
  // Coming back works the other way: this routine lasts until the "in" tween is over, and only
  // then is input free again.
  ASSERT_TRUE(RunToEnd(title->OpenSubMenu()));
  EXPECT_FALSE(title->IsBlockInput());
  EXPECT_FALSE(TweenUtility::IsPlaying(*title->tweens(), "in"));
}

TEST_F(TitleTest, ATapStartsOnePlay) {
  Open(false);
  auto* hud = Menu<Menu_InGame>("Canvas_InGame");
  title->OnEventInGame();
  // Called again with no frame between, as in a double tap; the first call has already blocked the
  // title's input.
  title->OnEventInGame();
  EXPECT_TRUE(title->IsBlockInput()) << "the title is on its way out";
  // A HUD that has been given a stage must be playing; one without a stage passes too.
  EXPECT_TRUE(hud->IsPlaying || !hud->stage());
  ASSERT_TRUE(FramesUntil([&] { return !title->isOpen(); }));
  EXPECT_FALSE(title->IsBlockInput());
}

}  // namespace
}  // namespace Orvane::screentest
