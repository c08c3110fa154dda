#pragma once
// The part the game lives in once loading is over: it initialises every
// menu of the resource scene in a fixed order, wires the four sub-menus of
// the home screen, sets up the world progress and the current world's
// bullets, and opens the title screen. The game never leaves it.
#include <array>
#include <cstdint>

#include "game/frame/part/part_base.h"

namespace Orvane {

class MenuBase;

class Part_Main : public PartBase {
  ENG_COMPONENT(Part_Main, PartBase)
 public:
  // The menus initialised one after the other before the gallery.
  static constexpr std::array<const char*, 16> kMenuOrder{
      "Canvas_InGame",     "Canvas_Result",    "Canvas_BossCutin",   "Canvas_Coin",
      "Canvas_CoinEffect", "Canvas_Chest",     "Canvas_ChestKey",    "Canvas_ComeBack",
      "Canvas_LoginBonus", "Canvas_AppReview", "Canvas_WorldSelect", "Canvas_WorldReward",
      "Canvas_WorldResult", "Canvas_FillBox",  "Canvas_Ads",         "Canvas_InGameShop"};
  static constexpr const char* kGallery = "Gallery";

  void Initialize() override {}
  Routine Setup(PartArguments arguments) override;
  Routine Execute() override;
  Routine OnTerminate() override;

  // The world a stage belongs to: its table row's environment skin minus
  // 16, within the game's worlds; 0 without a row.
  static int32_t GetWorldIdFromStageData(int32_t stage_id);
  // First launch only: the world of the current stage becomes the current
  // one and the next world is drawn.
  static void SetupSaveWorldData();
  static void RegisterWorldResources();

  // Menus initialised by this part, in order (tests).
  int initializedCount() const { return _initialized; }

 private:
  Routine _InitializeMenu(const char* name);
  void _RegisterSubMenus();

  int _initialized = 0;
};

// Rents a menu from the resource pack and runs its Initialize the way the
// start-up does: switched on while its tweens are collected, then off again.
// Ends at once (logged) when the pack has no such menu.
Routine InitializeRentedMenu(const char* name, MenuBase** out = nullptr);

}  // namespace Orvane
