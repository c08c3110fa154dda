/*
 * Works towards one requested screen a frame at a time and reports when it has stood still long
 * enough to be captured. Step reads the bot's phase and the menus, holds the bot's taps where they
 * would leave the screen, and opens the sub-menus and the chest itself from the title. The
 * branches share one counter through _Settled, so a driver serves a single screen. The final
 * branch takes whatever name matched nothing earlier, so names should pass IsScreenName first.
 */
#include "game/main/screens.h"

#include <array>

#include "game/frame/part/part_manager.h"
#include "game/frame/pool/resource_pack.h"
#include "game/frame/routine/co.h"
#include "game/progression/menu_skin_list.h"
#include "game/screens/menu_result.h"
#include "game/stage/stage_object_base.h"
#include "game/startup/autoplay/auto_player.h"
#include "game/startup/menu_loading.h"
#include "game/startup/part_logo.h"
#include "game/ui/menu/menu_manager.h"
#include "game/ui/menu/sub_menu_controller.h"

namespace Orvane::app {

namespace {

constexpr std::array<std::string_view, 8> kScreens{"loading", "title",         "play",    "result",
                                                   "skinlist", "charaskinlist", "gallery", "chest"};

// Frames a screen is left to finish its opening animations.
constexpr int64_t kSettleFrames = 40;

MenuBase* PackMenu(const char* name) {
  ResourcePack* pack = ResourcePack::instance();
  return pack ? pack->Rent<MenuBase>(name) : nullptr;
}

bool ShownAndIdle(const MenuBase* m) { return m && m->isOpenWithoutClosing() && !m->IsBlockInput(); }

}  // namespace

bool IsScreenName(std::string_view name) {
  for (std::string_view s : kScreens)
    if (s == name) return true;
  return false;
}

// Counts ready frames in a row: a single unready frame puts the count back to 0. With `frames` at
// 40, the 40th ready call in succession is the first to return true.
bool ScreenDriver::_Settled(bool ready, int64_t frames) {
  _ready_frames = ready ? _ready_frames + 1 : 0;
  return _ready_frames >= frames;
}

bool ScreenDriver::Step(eng::World&) {
  using Phase = AutoPlayer::ePhase;
  if (_screen == "loading") {
    Menu_Loading* loading = nullptr;
    MenuManager::instance()->TryGet<Menu_Loading>(Menu_Loading::kCanvasName, loading);
    return _Settled(loading && loading->isOpen(), kSettleFrames);
  }
  // Every other screen is looked at with the bot's taps held there.
  if (_screen == "title") {
    _bot.SetHoldTaps(_bot.phase() == Phase::Title && _bot.titleReadyFrames() > 0);
    return _Settled(_bot.phase() == Phase::Title && _bot.titleReadyFrames() > 0, kSettleFrames);
  }
  if (_screen == "play") {
    // Only frames under some slow mode count here, and 12 in a row are enough. This branch leaves
    // the bot's taps alone.
    const bool slow = StageObjectBase::SlowMode != eSlowMode::None;
    return _Settled(_bot.phase() == Phase::Playing && slow, 12);
  }
  if (_screen == "result") {
    MenuBase* result = PackMenu(Menu_Result::kCanvasName);
    const bool shown = _bot.phase() != Phase::StartUp && ShownAndIdle(result);
    _bot.SetHoldTaps(shown);
    return _Settled(shown, kSettleFrames);
  }
  // The home screen's sub-menus and the chest room open from the title.
  const bool at_title = _bot.phase() == Phase::Title && _bot.titleReadyFrames() > 0;
  // Set but not cleared in this branch, so the hold outlasts the moment the opened menu covers the
  // title.
  if (at_title) _bot.SetHoldTaps(true);
  const char* canvas = _screen == "skinlist"        ? Menu_SkinList::kCanvasName
                       : _screen == "charaskinlist" ? Menu_SkinList::kCharaCanvasName
                       : _screen == "gallery"       ? "Canvas_Gallery"
                                                    : "Canvas_Chest";
  MenuBase* menu = PackMenu(canvas);
  // The request is made once. A menu the pack cannot give yet leaves _asked false, so the next
  // frame tries again.
  if (at_title && !_asked && menu) {
    _asked = true;
    if (_screen == "chest") {
      Co::Run(menu->Open());
    } else {
      const eSubMenuKind kind = _screen == "skinlist"        ? eSubMenuKind::Skin
                                : _screen == "charaskinlist" ? eSubMenuKind::CharaSkin
                                                             : eSubMenuKind::Gallery;
      SubMenuController::instance()->Transition(kind);
    }
  }
  // Testing _asked first keeps the counter from running before the request is made.
  return _asked && _Settled(ShownAndIdle(menu), kSettleFrames);
}

}  // namespace Orvane::app
