/*
 * Readies a test's world and hands out its menus. SetUp loads the skin table before the record
 * that reads it, then points the clock, network and other hooks at the fixture's fields, so a test
 * steers the screens by changing those fields.
 */
#include "tests/game/progression/progression_test_util.h"

#include "game/frame/routine/co.h"
#include "game/frame/settings/game_constant.h"
#include "game/progression/local_date_time.h"

namespace Orvane::progtest {

void ProgressionTest::SetUp() {
  GameConstant::ResetSettings();
  SetUpMenuWorld({std::filesystem::path(ORVANE_GENERATED_ASSETS)});
  LoadTable<MasterData_Skin>();
  LoadRecord();

  now_ticks = LocalDateTime::ToTicks(2024, 5, 10, 12, 0, 0);
  ProgressionServices& hooks = ProgressionServices::current();
  hooks.checkNetworkEnable = [this] { return ads.network; };
  hooks.closeAdsMenu = [this]() -> Routine {
    ++ads.closed;
    return Routine();
  };
  hooks.updateTitleAfterComeBack = [this] { ++ads.titleRefreshes; };
  hooks.openAddress = [this](const std::string& a) {
    ads.opened.push_back(a);
    return true;
  };
  hooks.nowTicks = [this] { return now_ticks; };
}

MenuBase* ProgressionTest::_RentMenu(const std::string& canvas_name) {
  // A pool already there means the menu was initialised by an earlier call, so it is rented again
  // without repeating InitializeMenu.
  if (pack->FindPool(canvas_name)) return pack->Rent<MenuBase>(canvas_name);
  AddPool(canvas_name);
  if (!pack->FindPool(canvas_name)) return nullptr;
  MenuBase* menu = pack->Rent<MenuBase>(canvas_name);
  EXPECT_NE(menu, nullptr) << canvas_name << " has no menu";
  if (!menu) return nullptr;
  InitializeMenu(menu);
  return menu;
}

}  // namespace Orvane::progtest
