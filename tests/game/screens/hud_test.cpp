// The in-game display's own rules: the special-skill gauge a cut adds, the
// coins a play pays with the equipped weapon, the finish game's rate label,
// the hit counter and its companions (damage flash, paint splashes, the
// two-layer gauge).
#include <gtest/gtest.h>

#include <cmath>

#include "engine/canvas/text.h"
#include "game/frame/routine/co.h"
#include "game/frame/settings/game_constant.h"
#include "game/screens/item_damage_ui.h"
#include "game/screens/item_filter_ui.h"
#include "game/screens/item_hp_gauge.h"
#include "game/screens/menu_in_game.h"
#include "game/stage/cleaner.h"
#include "game/stage/stage_services.h"
#include "game/ui/tween/tween_utility.h"
#include "tests/game/screens/screens_test_util.h"

namespace Orvane::screentest {
namespace {

// Each test starts from an open display with weapon 900 equipped: charge 3 adds 0.03 to a gauge
// gain, and earnings 10 multiply a play's coins by 1.3. The expected numbers below rest on these
// two stats.
class HudTest : public ScreensTest {
 protected:
  void SetUp() override {
    ScreensTest::SetUp();
    // A weapon with known stats, and the legendary skins' rows.
    auto* skins = MasterDataManager::instance()->Get<MasterData_Skin>();
    // The row has to be in the skin table before SetSkinId equips 900, because the rules look the
    // equipped weapon's stats up by id.
    MasterData_Skin::Skin weapon;
    weapon.id = 900;
    weapon.type = eSkinType::Weapon;
    weapon.resource_id = 1;
    weapon.charge = 3;
    weapon.earnings = 10;
    skins->skin.push_back(weapon);
    data().SetSkinId(eSkinType::Weapon, 900);
    // No stage layout: the display opens without one.
    SetStageRows({Row(1, eStageType::Normal, false, 77)});
    for (const char* item : {"Item_DamageUI", "Item_FilterUI", "Item_Tutorial"}) AddPool(item);
    hud = Menu<Menu_InGame>("Canvas_InGame");
    // A fatal failure in SetUp keeps the test body from running, so the tests use hud without a
    // null check of their own.
    ASSERT_NE(hud, nullptr);
    ASSERT_TRUE(RunToEnd(hud->Open()));
  }
  // Opens the legendary skill in the save and equips the skin, since the rules tested here need
  // both. The id needs a save entry, because the result of FindSkin is used unchecked.
  void Legendary(eSkinType type, int32_t id) {
    data().FindSkin(id)->OpenLegendarySkill();
    data().SetSkinId(type, id);
  }

  Menu_InGame* hud = nullptr;
};

// The gain is a base taken from the reaction time plus 0.01 per point of weapon charge. With
// charge 3, a cut after 0.3 s gives 0.10 + 0.03 = 0.13, and one after 1.5 s gives 0.02 + 0.03 =
// 0.05. A time of 0 gets the highest base, and 3.0 s still gets the lowest.
TEST_F(HudTest, TheGaugeACutAddsFollowsTheReactionTimeAndTheWeaponsCharge) {
  struct Case {
    float duration;
    float base;
  } cases[] = {{0.3f, 0.10f}, {0.5f, 0.05f}, {0.7f, 0.05f}, {1.5f, 0.02f}, {3.0f, 0.02f}, {0.0f, 0.10f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.duration);
    EXPECT_NEAR(Menu_InGame::FeverGain(c.duration), c.base + 0.01f * 3, 1e-5f);
  }
  Legendary(eSkinType::Character, 32);
  EXPECT_NEAR(Menu_InGame::FeverGain(0.3f), 0.10f + 0.02f * 3, 1e-5f) << "character 32 doubles the charge";
  // Works on a copy of the settings and puts the changed copy in force. Character 32 is still
  // equipped, so what remains without a base is the doubled charge, 0.02 x 3 = 0.06.
  GameSettings s = GameConstant::settings();
  s.FeverInfos.clear();
  GameConstant::SetSettings(s);
  EXPECT_NEAR(Menu_InGame::FeverGain(0.3f), 0.02f * 3, 1e-5f) << "no table: the charge alone";
}

TEST_F(HudTest, TheGaugeFillsOverHalfASecondAndTheFullGaugeReadiesTheSkill) {
  // The amount is written straight into the save, past AddFeverGauge, so the display is closed and
  // opened again to pick it up.
  data().feverGaugeAmount = 0.8f;
  ASSERT_TRUE(RunToEnd(hud->Close()));
  ASSERT_TRUE(RunToEnd(hud->Open()));
  EXPECT_FLOAT_EQ(hud->_fever_slider->value(), 0.8f);
  EXPECT_FALSE(hud->_fever_button->interactable);
  EXPECT_EQ(hud->_fever_progress_text->text, "80%");

  hud->AddFeverGauge(0.3f);
  // The saved amount jumps at once, 0.8 + 0.10 + 0.03 = 0.93, while the slider and its text follow
  // over the next frames.
  EXPECT_NEAR(data().feverGaugeAmount, 0.93f, 1e-5f);
  // Ten frames land in the middle of the fill and the thirty after them go past its end, so both
  // the movement and the final value are checked.
  Frames(10);
  EXPECT_GT(hud->_fever_slider->value(), 0.8f);
  EXPECT_LT(hud->_fever_slider->value(), 0.93f) << "on its way";
  Frames(30);
  EXPECT_NEAR(hud->_fever_slider->value(), 0.93f, 1e-5f);
  EXPECT_EQ(hud->_fever_progress_text->text, "93%");

  // 0.93 + 0.13 would be 1.06, so the amount is cut to 1.
  hud->AddFeverGauge(0.3f);
  EXPECT_FLOAT_EQ(data().feverGaugeAmount, 1.0f) << "never above full";
  Frames(40);
  EXPECT_TRUE(hud->_fever_button->interactable);
  EXPECT_EQ(hud->_fever_icon_image->sprite, hud->_fever_icon_sprites[1]) << "the ready icon";
  EXPECT_TRUE(hud->_fever_max_effect_root->activeSelf());
  EXPECT_EQ(hud->_fever_progress_text->text, "100%");

  // The event empties the saved amount, locks the button and restores the plain icon at once. The
  // slider needs time to run down, so it and the full-gauge effect are checked after the wait.
  hud->OnFeverModeEvent(false);
  EXPECT_FLOAT_EQ(data().feverGaugeAmount, 0.0f);
  EXPECT_FALSE(hud->_fever_button->interactable);
  EXPECT_EQ(hud->_fever_icon_image->sprite, hud->_fever_icon_sprites[0]);
  Frames(40);
  EXPECT_FLOAT_EQ(hud->_fever_slider->value(), 0.0f);
  EXPECT_FALSE(hud->_fever_max_effect_root->activeSelf());
}

// A gain that arrives while the button is off is dropped, and the saved amount stays 0. Once the
// button is on again, the same call counts.
TEST_F(HudTest, ASwitchedOffSkillButtonTakesNoGauge) {
  hud->SetUpFeverButton(false);
  EXPECT_FALSE(hud->_fever_button->gameObject()->activeSelf());
  hud->AddFeverGauge(0.1f);
  EXPECT_FLOAT_EQ(data().feverGaugeAmount, 0.0f);
  hud->SetUpFeverButton(true);
  hud->AddFeverGauge(0.1f);
  EXPECT_GT(data().feverGaugeAmount, 0.0f);
}

// The payment is the coins times 1 + 0.03 per point of earnings, rounded to the nearest whole
// coin. Weapon 60 with its legendary skill uses a flat 1.5 instead, and 85.5 rounds up to 86.
TEST_F(HudTest, ThePlaysCoinsFollowTheEquippedWeapon) {
  struct Case {
    int32_t weapon;
    bool legendary;
    int32_t gained, paid;
  } cases[] = {
      {900, false, 57, 74},  // earnings 10: 57 x 1.3 = 74.1
      {900, false, 0, 0},
      {51, false, 57, 57},   // earnings 0
      {53, false, 57, 60},   // earnings 2: 60.42
      {60, true, 57, 86},    // the legendary skill's fixed rate: 85.5
      {60, false, 50, 50},   // weapon 60 without its skill pays its own earnings
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.weapon);
    if (c.legendary) data().FindSkin(c.weapon)->OpenLegendarySkill();
    data().SetSkinId(eSkinType::Weapon, c.weapon);
    const auto* row = MasterDataManager::instance()->Get<MasterData_Skin>()->Find(c.weapon);
    ASSERT_NE(row, nullptr);
    // The row before this one opened weapon 60's skill on the same save entry, so the flag is
    // cleared first. The expected amount is then worked out from the master row's earnings, not
    // from the paid column.
    if (c.weapon == 60 && !c.legendary) {
      data().FindSkin(60)->setSkinFlag(SaveData_Skin::eSkinFlag::LegendarySkill, false);
      EXPECT_EQ(Menu_InGame::GainedCoinsWithWeapon(c.gained),
                int32_t(std::lround(c.gained * (1 + 0.03 * row->earnings))));
      continue;
    }
    EXPECT_EQ(Menu_InGame::GainedCoinsWithWeapon(c.gained), c.paid);
  }
}

// Rates are added to a starting 1, not multiplied: 1 + 0.5 + 0.5 = 2.0. The label stays hidden
// until the first rate arrives.
TEST_F(HudTest, FinishGameRatesAddUpOnTheLabel) {
  EXPECT_FLOAT_EQ(hud->currentBonusCoinRate(), 1.0f);
  EXPECT_FALSE(hud->_finish_game_rate_text->gameObject()->activeSelf());
  hud->AddBonusCoinRate({0, 1, 5}, 0.5f);
  EXPECT_TRUE(hud->_finish_game_rate_text->gameObject()->activeSelf());
  hud->AddBonusCoinRate({0, 1, 5}, 0.5f);
  EXPECT_EQ(hud->_finish_game_rate_text->text, "x2.0");
  EXPECT_FLOAT_EQ(hud->currentBonusCoinRate(), 2.0f);

  ASSERT_TRUE(RunToEnd(hud->Close()));
  ASSERT_TRUE(RunToEnd(hud->Open()));
  EXPECT_FLOAT_EQ(hud->currentBonusCoinRate(), 1.0f) << "every play starts at 1";
  // Character 74 is equipped after the display opened, so the extra has to be applied when the
  // rate is added: 0.5 x 1.2 = 0.6, shown as x1.6.
  Legendary(eSkinType::Character, 74);
  hud->AddBonusCoinRate({0, 1, 5}, 0.5f);
  EXPECT_EQ(hud->_finish_game_rate_text->text, "x1.6") << "character 74 adds a fifth more";
}

TEST_F(HudTest, TheBonusNoticePlaysOnlyForCharacter74) {
  // Co::Run carries a routine to its first wait. Without character 74 the routine ends within that
  // call, so no frame has to pass before the check.
  Routine plain = Co::Run(hud->OnFinishGameEvent());
  EXPECT_FALSE(Co::IsRun(plain));
  EXPECT_FALSE(hud->_finish_game_bonus_notify->activeSelf());
  Legendary(eSkinType::Character, 74);
  Routine notice = Co::Run(hud->OnFinishGameEvent());
  EXPECT_TRUE(hud->_finish_game_bonus_notify->activeSelf());
  ASSERT_TRUE(FramesUntil([&] { return !Co::IsRun(notice); }, 300));
  EXPECT_FALSE(hud->_finish_game_bonus_notify->activeSelf());
}

TEST_F(HudTest, TheHitCounterShowsItsFrameAndTheBossSlashPlaysThrough) {
  // The frame is the number's parent object. SetHitNum and HiddenHitNum switch that parent, so
  // number and frame appear and vanish together.
  eng::GameObject* frame = hud->_hit_num->transform()->parent()->gameObject();
  EXPECT_FALSE(frame->activeSelf());
  hud->SetHitNum(7);
  EXPECT_TRUE(frame->activeSelf());
  EXPECT_EQ(hud->_hit_num->text, "7");
  hud->HiddenHitNum();
  EXPECT_FALSE(frame->activeSelf());

  // The slash object is switched on before the routine first waits and is hidden again by the
  // routine itself when it ends.
  Routine slash = Co::Run(hud->ProdBossSlash());
  EXPECT_TRUE(hud->_boss_slash->activeSelf());
  Frames(20);
  EXPECT_TRUE(Co::IsRun(slash));
  ASSERT_TRUE(FramesUntil([&] { return !Co::IsRun(slash); }, 300));
  EXPECT_FALSE(hud->_boss_slash->activeSelf());
}

TEST_F(HudTest, TheDamageFlashAndTheHitMarker) {
  auto* damage = Menu<Item_DamageUI>("Item_DamageUI");
  ASSERT_NE(damage, nullptr);
  EXPECT_EQ(damage->transform()->parent(), hud->transform()) << "set up under the display";
  ASSERT_EQ(damage->_hit_images.size(), 1u);
  EXPECT_FALSE(damage->_hit_images[0]->gameObject()->activeSelf());
  // This overload takes a flag and starts the "OnDamage" tween. The overload below is a routine
  // that takes an image type and a world position, places the marker and starts "OnDie".
  damage->PlayDamage(false);
  EXPECT_TRUE(TweenUtility::IsPlaying(damage->tweens(), "OnDamage"));
  EXPECT_FALSE(TweenUtility::IsPlaying(damage->tweens(), "OnDie"));
  // The marker's place on the screen depends on a camera, so the stage service is made to return
  // this one for "MainCamera". The point {1, 0, 6} lies ahead and to the right, which gives a
  // positive x.
  auto* cam = eng::GameObject::Create("MainCamera")->AddComponent<eng::Camera>();
  StageServices::current().findCamera = [cam](std::string_view n) { return n == "MainCamera" ? cam : nullptr; };
  ASSERT_TRUE(RunToEnd(damage->PlayDamage(Item_DamageUI::eHitImageType::Bullet, {1, 0, 6})));
  EXPECT_TRUE(damage->_hit_images[0]->gameObject()->activeSelf());
  EXPECT_GT(damage->_hit_images[0]->transform()->localPosition.x, 50.0f) << "to the right, where it struck";
  EXPECT_TRUE(TweenUtility::IsPlaying(damage->tweens(), "OnDie"));
  // TearDown has to hide the marker and stop the tweens, so that nothing is left running on the
  // item.
  Cleaner::instance()->TearDown(damage);
  EXPECT_FALSE(damage->_hit_images[0]->gameObject()->activeSelf());
  EXPECT_FALSE(TweenUtility::IsPlaying(damage->tweens()));
}

TEST_F(HudTest, PaintSplashesShowAtMostTheIdleOnes) {
  auto* filter = Menu<Item_FilterUI>("Item_FilterUI");
  ASSERT_NE(filter, nullptr);
  const int32_t total = int32_t(filter->_filter_splashs.size());
  ASSERT_GE(total, 4);
  // Two splashes start here, and the next call asks for all of them while only total - 2 are idle.
  // Splashes already showing are neither restarted nor counted twice, and a request with none idle
  // does nothing.
  filter->PlayFilter(2, {0.2f, 0.6f, 1, 1});
  EXPECT_EQ(filter->ActiveCount(), 2);
  filter->PlayFilter(total, {1, 0.3f, 0.5f, 1});
  EXPECT_EQ(filter->ActiveCount(), total) << "only the idle ones start";
  filter->PlayFilter(3, {1, 1, 1, 1});
  EXPECT_EQ(filter->ActiveCount(), total);
  Frames(60 * 4);
  EXPECT_EQ(filter->ActiveCount(), 0) << "each fades away";
  // SetUp hides a splash that has only just started, without waiting for its fade.
  filter->PlayFilter(1, {1, 1, 1, 1});
  filter->SetUp();
  EXPECT_EQ(filter->ActiveCount(), 0);
}

TEST_F(HudTest, TheTwoLayerGaugeSlidesOverAQuarterSecondOfRealTime) {
  AddPool("Item_HPGauge");
  auto* gauge = Menu<Item_HPGauge>("Item_HPGauge");
  ASSERT_NE(gauge, nullptr);
  gauge->gameObject()->SetActive(true);
  // With true as the last argument both layers are set at once, which gives the slide below a
  // known start of 1.
  ASSERT_TRUE(RunToEnd(gauge->SetSliderValue(1, 1, true)));
  Routine r = Co::Run(gauge->SetSliderValue(0.4f, 0.6f, false));
  // Eight frames fall inside the front layer's slide. The back layer starts only after it, so it
  // must still read exactly 1, and the routine ends when both have reached their targets.
  Frames(8);
  EXPECT_GT(gauge->_front_gauge->fillAmount, 0.4f);
  EXPECT_LT(gauge->_front_gauge->fillAmount, 1.0f);
  EXPECT_FLOAT_EQ(gauge->_back_gauge->fillAmount, 1.0f) << "the back layer waits for the front";
  ASSERT_TRUE(FramesUntil([&] { return !Co::IsRun(r); }, 60));
  EXPECT_FLOAT_EQ(gauge->_front_gauge->fillAmount, 0.4f);
  EXPECT_FLOAT_EQ(gauge->_back_gauge->fillAmount, 0.6f);
}

}  // namespace
}  // namespace Orvane::screentest
