/*
 * Runs the home screen between plays: Initialize finds the neighbouring menus and hooks up the
 * stat row, Open brings the screen up in a fixed order, and a play tap closes it while the in-game
 * display starts. Blocked input and _is_transition together keep taps from starting anything while
 * the screen is moving. The save data is the source for the badges, toggles and coin count, which
 * are read again after anything that may have changed them. Linked menus are looked up once and
 * tested before use, so an absent one just drops its step.
 */
#include "game/screens/menu_title.h"

#include "engine/assets/assets.h"
#include "engine/core/log.h"
#include "engine/core/prefab.h"
#include "game/content/master/master_data_manager.h"
#include "game/content/save/save_data_holder.h"
#include "game/frame/routine/co.h"
#include "game/progression/item_stats_button.h"
#include "game/progression/menu_coin.h"
#include "game/progression/ui_helpers.h"
#include "game/screens/menu_in_game.h"
#include "game/screens/screen_util.h"
#include "game/sound/sound_manager.h"
#include "game/stage/cleaner.h"
#include "game/stage/main_camera_controller.h"
#include "game/ui/fade/fade_manager.h"
#include "game/ui/tween/tween_utility.h"

namespace Orvane {

ENG_REGISTER(Menu_Title)

namespace {
using eOptionFlag = SystemSaveData::eOptionFlag;
constexpr const char* kItemStats = "Item_Stats";
}  // namespace

// Each widget is optional, so a layout without one simply goes without that control. The toggles
// report only real changes by the player, because the refresh in _UpdateAllNoticeIcon sets them
// without notifying.
void Menu_Title::Awake() {
  if (eng::Button* b = _play_button.get()) b->onClick.AddListener([this] { OnEventInGame(); });
  if (eng::Toggle* t = _sound.get()) t->onValueChanged.AddListener([this](bool on) { OnToggleSound(on); });
  if (eng::Toggle* t = _vibration.get()) t->onValueChanged.AddListener([this](bool on) { OnToggleVibration(on); });
  if (eng::Button* b = _shop_button.get()) b->onClick.AddListener([this] { _OnSubMenu(eSubMenuKind::Skin); });
  if (eng::Button* b = _skin_button.get()) b->onClick.AddListener([this] { _OnSubMenu(eSubMenuKind::CharaSkin); });
  if (eng::Button* b = _gallery_button.get()) b->onClick.AddListener([this] { _OnSubMenu(eSubMenuKind::Gallery); });
}

// Ignored while the title is opening, closing or otherwise blocked, so a sub-menu cannot start
// over a half-finished transition.
void Menu_Title::_OnSubMenu(eSubMenuKind kind) {
  if (IsBlockInput() || !isOpenWithoutClosing()) return;
  OnEventSubMenuTransition(kind);
}

Routine Menu_Title::Initialize() {
  if (!_item_stats) {
    // The row must be in place before the base collects the screen's tweens.
    if (eng::GameObject* templ = eng::Assets::current().LoadPrefab(kItemStats)) {
      eng::GameObject* row = eng::Instantiate(templ, _item_stats_parent ? _item_stats_parent.get() : transform(), false);
      if (row) {
        row->SetActive(true);
        _item_stats = row->GetComponent<Item_Stats>();
      }
    } else {
      // Not fatal: _item_stats stays null and the later uses of it are skipped.
      eng::Log::Debug("Menu_Title: no \"{}\" document", kItemStats);
    }
  }
  co_yield MenuBase::Initialize();
  if (Item_Stats* stats = _item_stats.get()) {
    stats->Initialize();
    // A level-up changes the save that the badges are worked out from, so they are refreshed after
    // it.
    stats->AfterLevelUp.AddListener([this] { _UpdateAllNoticeIcon(); });
    for (const auto& b : stats->_stats_buttons) {
      Item_StatsButton* button = b.get();
      if (!button || !button->_button) continue;
      // Copied out so that the listener holds the stat itself and not the loop's button pointer.
      const eStats stat = button->statsType();
      button->_button->onClick.AddListener([this, stat] { _OnClickStat(stat); });
    }
  }
  _menu_in_game = ui::Find<Menu_InGame>(Menu_InGame::kCanvasName);
  _menu_coin = ui::Find<Menu_Coin>(Menu_Coin::kCanvasName);
  _menu_comeback = LinkRef(ScreenLinks::ComeBack());
  _menu_loginbonus = ui::Find<MenuBase>(kLoginBonus);
  _boss_cutin = LinkRef(ScreenLinks::BossCutin());
}

bool Menu_Title::IsBossCutinStage() {
  // Row ids count from 1 and the saved stage from 0, so this is the row of
  // the stage just played: a boss beaten is followed by a look at the next.
  const auto* table = MasterDataManager::Table<MasterData_StageTable>();
  const auto* row = table ? table->Find(screen::Data().stage) : nullptr;
  return row && screen::IsBossStageType(row->stage_type);
}

// Input stays blocked from here to the last line, through every dialog and the cut-in. The early
// return comes before the block, so a repeated call on an open title leaves input as it was.
Routine Menu_Title::Open(bool is_first) {
  if (isOpen()) co_return;
  SetBlockInput(true);
  // Set by the tap that started the last play; without this reset the next tap would be ignored.
  _is_transition = false;
  if (MainCameraController::IsAvailable()) {
    MainCameraController* rig = MainCameraController::instance();
    Cleaner::instance()->SetUp(rig);
    rig->FixedCamera(_camera_settings.LookAtPoint);
  }
  if (WorldProgress* strip = _world_progress.get()) strip->Setup();

  if (Menu_InGame* in_game = _menu_in_game.get()) co_yield in_game->Open();

  if (is_first) {
    // The first opening lifts the fade early, as the dialogs would otherwise run behind it. An
    // opening with neither dialogs nor a cut-in keeps it until the title is up.
    co_yield FadeManager::instance()->FadeEnd();
    if (IComeBackMenu* comeback = _menu_comeback.get()) co_yield comeback->OpenComeBack(true);
    if (MenuBase* login = _menu_loginbonus.get()) co_yield login->Open();
  }
  if (IsBossCutinStage()) {
    co_yield FadeManager::instance()->FadeEnd();
    // The same row counted from 0: with a saved stage of 5 the row checked has id 5, and 4 is
    // passed. A saved stage of 0 does not get here, since no row has id 0.
    if (IBossCutin* cutin = _boss_cutin.get()) co_yield cutin->OpenCutin(screen::Data().stage - 1);
  }

  // Done after the dialogs have closed, so that badges, stats and the coin count below include
  // what they may have paid.
  _UpdateAllNoticeIcon();
  if (Item_Stats* stats = _item_stats.get()) {
    stats->Setup();
    stats->ResetEnableAds();
  }
  if (Menu_Coin* coin = _menu_coin.get()) co_yield coin->Open(screen::Data().coinNum());
  co_yield MenuBase::Open();
  co_yield FadeManager::instance()->FadeEnd();
  SetBlockInput(false);
}

Routine Menu_Title::Close() {
  SetBlockInput(true);
  co_yield MenuBase::Close();
  // Torn down only after the closing has finished, so the strip stays whole while the screen is
  // still leaving.
  if (WorldProgress* strip = _world_progress.get()) strip->TearDown();
  SetBlockInput(false);
}

// The title's return from a sub-menu. Badges and stats are refreshed before the "in" tweens, since
// the sub-menu may have changed coins or skins, and input is released once the tweens end.
Routine Menu_Title::OpenSubMenu() {
  SetBlockInput(true);
  _UpdateAllNoticeIcon();
  if (Item_Stats* stats = _item_stats.get()) stats->UpdateItem();
  if (_tweens) co_yield TweenUtility::PlayWhileEnd(*_tweens, "in", false);
  SetBlockInput(false);
}

// Makes way for a sub-menu without waiting for the "out" tweens. Input is left blocked on purpose
// of the pairing: OpenSubMenu releases it when the title comes back.
Routine Menu_Title::CloseSubMenu() {
  SetBlockInput(true);
  if (_tweens) TweenUtility::PlayForward(*_tweens, "out");
  co_return;
}

void Menu_Title::UpdateCoinNumAfterComeBack() {
  if (Item_Stats* stats = _item_stats.get()) stats->UpdateItem();
  _UpdateAllNoticeIcon();
}

// The tweens are gathered from the icon on each call and played only when it is shown, after it
// has been made active.
void Menu_Title::_ShowNotice(const eng::Ref<eng::GameObject>& icon, bool show) {
  eng::GameObject* g = icon.get();
  if (!g) return;
  g->SetActive(show);
  if (show) TweenUtility::PlayForward(TweenUtility::GetTweens(g->transform(), "notice"), "notice");
}

void Menu_Title::_UpdateAllNoticeIcon() {
  SystemSaveData& data = screen::Data();
  _ShowNotice(_can_effect_buy_icon, data.IsThereCanBuyEffectShopSkin());
  _ShowNotice(_can_skin_buy_icon, data.IsThereCanBuyCharacterWeaponShopSkin());
  _ShowNotice(_can_break_gallery_lock_icon, data.IsThereCanBreakLock());
  const bool sound_on = !data.isOptionFlag(eOptionFlag::BGMOff);
  // Set without notifying, or a mere refresh would run OnToggleSound and write the save.
  if (eng::Toggle* t = _sound.get()) t->SetIsOnWithoutNotify(sound_on);
  if (eng::Toggle* t = _vibration.get()) t->SetIsOnWithoutNotify(!data.isOptionFlag(eOptionFlag::VibrationOff));
  // Only the effects volume is set here; in this class the music changes through
  // _ApplySoundVolume, when the player uses the toggle.
  if (SoundManager::IsAvailable()) SoundManager::instance()->SetVolume(eAudioClipType::SE, sound_on ? 1.0f : 0.0f);
}

void Menu_Title::_ApplySoundVolume(bool on) {
  if (!SoundManager::IsAvailable()) return;
  SoundManager* sound = SoundManager::instance();
  sound->SetVolume(eAudioClipType::SE, on ? 1.0f : 0.0f);
  // The option is the music's too.
  if (on) sound->SetVolumeDefaultBGM();
  else sound->SetVolume(eAudioClipType::BGM, 0.0f);
}

// The save holds an "off" flag, so the toggle's value is stored inverted: switching on (true)
// clears BGMOff. The save is written at once.
void Menu_Title::OnToggleSound(bool change) {
  screen::Data().setOptionFlag(eOptionFlag::BGMOff, !change);
  _ApplySoundVolume(change);
  SaveDataHolder::instance()->SystemSave();
}

void Menu_Title::OnToggleVibration(bool change) {
  screen::Data().setOptionFlag(eOptionFlag::VibrationOff, !change);
  SaveDataHolder::instance()->SystemSave();
}

// One level-up at a time for all five stats: while the stored routine runs, a tap on any of the
// buttons is dropped.
void Menu_Title::_OnClickStat(eStats stat) {
  Item_Stats* stats = _item_stats.get();
  if (!stats || Co::IsRun(_level_up_routine) || IsBlockInput()) return;
  _level_up_routine = Co::Run(stats->OnClickStats(stat));
  OnClickStats();
}

void Menu_Title::OnClickStats() {
  // Ends the previous watch first, so no two watchers poll the same routine.
  Co::End(_level_up_watch);
  _level_up_watch = Co::Run(_WatchLevelUp());
}

Routine Menu_Title::_WatchLevelUp() {
  while (Co::IsRun(_level_up_routine)) co_yield nullptr;
  // Drops the finished routine, so levelUpRoutine() does not go on handing out an old one.
  _level_up_routine.reset();
}

void Menu_Title::OnEventInGame() {
  // One tap starts one play.
  if (_is_transition || IsBlockInput() || !isOpenWithoutClosing()) return;
  _is_transition = true;
  // Closing and starting run side by side; neither waits for the other.
  Co::Run(Close());
  if (Menu_InGame* in_game = _menu_in_game.get()) Co::Run(in_game->StartGame());
}

}  // namespace Orvane
