#pragma once
// The home screen "Canvas_Title" between plays. The next stage is already
// built behind it and the camera looks at it from a fixed point; the screen
// shows the world strip, the five stat upgrade buttons, notice badges on the
// shop and gallery buttons, and the sound and vibration toggles. The first
// opening after start-up runs the come-back and login-bonus dialogs; a boss
// stage is announced by the boss cut-in. A tap on the play area starts the
// stage. When a sub-menu opens over it the title slides out and back in.
#include <cstdint>

#include "engine/canvas/button.h"
#include "engine/canvas/toggle.h"
#include "engine/core/game_object.h"
#include "game/frame/settings/camera_settings.h"
#include "game/progression/item_stats.h"
#include "game/screens/screen_links.h"
#include "game/screens/world_progress.h"
#include "game/ui/menu/menu_base.h"

namespace Orvane {

class Menu_Coin;
class Menu_InGame;

class Menu_Title : public MenuBase {
  ENG_COMPONENT(Menu_Title, MenuBase)
 public:
  static constexpr const char* kCanvasName = "Canvas_Title";
  static constexpr const char* kLoginBonus = "Canvas_LoginBonus";

  CameraSettings _camera_settings;
  eng::Ref<WorldProgress> _world_progress;
  eng::Ref<eng::GameObject> _can_effect_buy_icon;
  eng::Ref<eng::GameObject> _can_skin_buy_icon;
  eng::Ref<eng::GameObject> _can_break_gallery_lock_icon;
  eng::Ref<eng::Toggle> _sound;
  eng::Ref<eng::Toggle> _vibration;
  eng::Ref<Item_Stats> _item_stats;
  eng::Ref<eng::GameObject> _no_ads_button_obj;
  // The play area: a tap anywhere on it starts the stage.
  eng::Ref<eng::Button> _play_button;
  // Where the stats row ("Item_Stats", a document of its own) is placed
  // when the screen does not hold one.
  eng::Ref<eng::Transform> _item_stats_parent;
  // The sub-menus: the weapon and effect list, the character list, the gallery.
  eng::Ref<eng::Button> _shop_button;
  eng::Ref<eng::Button> _skin_button;
  eng::Ref<eng::Button> _gallery_button;
  ENG_FIELDS(Menu_Title, _camera_settings, _world_progress, _can_effect_buy_icon, _can_skin_buy_icon,
             _can_break_gallery_lock_icon, _sound, _vibration, _item_stats, _no_ads_button_obj, _play_button,
             _item_stats_parent, _shop_button, _skin_button, _gallery_button)

  void Awake() override;
  Routine Initialize() override;
  using MenuBase::Open;
  Routine Open(bool is_first);
  Routine Open() override { return Open(false); }
  Routine Close() override;
  Routine OpenSubMenu() override;
  Routine CloseSubMenu() override;

  // The come-back and login-bonus dialogs have closed.
  void UpdateCoinNumAfterComeBack();

  void OnEventInGame();
  void OnClickHealth() { _OnClickStat(eStats::Health); }
  void OnClickPower() { _OnClickStat(eStats::Power); }
  void OnClickSkillGaugeSpeed() { _OnClickStat(eStats::SkillGaugeSpeed); }
  void OnClickReactionRate() { _OnClickStat(eStats::ReactionRate); }
  void OnClickOfflineEarning() { _OnClickStat(eStats::OfflineEarning); }
  void OnClickStats();
  void OnToggleSound(bool change);
  void OnToggleVibration(bool change);

  // The boss cut-in plays on this opening: the stage table row whose id is
  // the saved stage number is a boss or middle-boss stage.
  static bool IsBossCutinStage();
  const Routine& levelUpRoutine() const { return _level_up_routine; }

 private:
  void _UpdateAllNoticeIcon();
  void _ShowNotice(const eng::Ref<eng::GameObject>& icon, bool show);
  void _OnClickStat(eStats stat);
  void _OnSubMenu(eSubMenuKind kind);
  Routine _WatchLevelUp();
  static void _ApplySoundVolume(bool on);

  eng::Ref<Menu_InGame> _menu_in_game;
  eng::Ref<Menu_Coin> _menu_coin;
  eng::Ref<IComeBackMenu> _menu_comeback;
  eng::Ref<MenuBase> _menu_loginbonus;
  eng::Ref<IBossCutin> _boss_cutin;
  Routine _level_up_routine;
  Routine _level_up_watch;
  bool _is_transition = false;
};

}  // namespace Orvane
