#pragma once
// The in-game display "Canvas_InGame": it owns one play of a stage from
// loading it to handing back to the title. It builds the stage when it opens
// (behind the title screen), runs the play when the title hands over, shows
// the level, the progress bar with its goal or boss flag, the special-skill
// gauge and button, the hit counter, the finish game's coin rate and the
// vignette; it collects the coins, keys and bonus rate the stage reports,
// and when the stage ends it opens the result, advances the stage counter,
// opens the chest room when enough keys are held, runs the world change when
// a world was cleared, saves and goes back to the title.
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/anim/animation_curve.h"
#include "engine/canvas/button.h"
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/image.h"
#include "engine/canvas/slider.h"
#include "engine/canvas/sprite.h"
#include "engine/canvas/text.h"
#include "game/content/master/stage_table.h"
#include "game/screens/menu_result.h"
#include "game/screens/screen_links.h"
#include "game/stage/stage_base.h"
#include "game/stage/stage_hud.h"
#include "game/ui/menu/menu_base.h"

namespace Orvane {

class Menu_Coin;
class Item_DamageUI;
class Item_FilterUI;
class Item_Tutorial;

class Menu_InGame : public MenuBase, public IInGameHud {
  ENG_COMPONENT(Menu_InGame, MenuBase)
 public:
  static constexpr const char* kCanvasName = "Canvas_InGame";
  static constexpr const char* kStagePath = "AssetBundles/InApp/Part/Stage";
  static constexpr float FEVER_GAUGE_LERP_SECONDS = 0.5f;
  static constexpr float FEVER_DISABLED_ALPHA = 0.3f;

  eng::Ref<eng::GameObject> _stage_ui_root;            // "StageUI"
  eng::Ref<eng::GameObject> _top_ui_root;              // "StageUI/Top"
  eng::Ref<eng::Image> _progress_gauge;                // "Top/ProgressBar/Background/Mask/Fill"
  eng::Ref<eng::GameObject> _goal_icon;                // "Top/ProgressBar/GoalIcon"
  eng::Ref<eng::GameObject> _boss_icon;                // "Top/ProgressBar/BossIcon"
  eng::Ref<eng::Text> _level_number;                   // "Top/LevelNum"
  eng::Ref<eng::GameObject> _boss_slash;               // "StageUI/BossSlash"
  eng::Ref<eng::Transform> _bonus_in_prod;             // "Bonus"
  eng::Ref<eng::GameObject> _finish_game_bonus_notify; // "BonusUp"
  eng::Ref<eng::Text> _finish_game_rate_text;          // "FinishGameRateText"
  eng::Ref<eng::GameObject> _vignette_mask_obj;        // "VignetteMask"
  // The counter's frame is the text's parent.
  eng::Ref<eng::Text> _hit_num;
  eng::Ref<eng::CanvasGroup> _fever_canvas_group;
  eng::Ref<eng::Button> _fever_button;
  eng::Ref<eng::Image> _fever_skin_image;
  eng::Ref<eng::Slider> _fever_slider;
  eng::AnimationCurve _fever_gauge_anim_curve = eng::AnimationCurve::EaseInOut(0, 0, 1, 1);
  eng::Ref<eng::Image> _fever_icon_image;
  // [0] not ready, [1] ready.
  std::vector<std::shared_ptr<eng::Sprite>> _fever_icon_sprites;
  eng::Ref<eng::Text> _fever_progress_text;
  eng::Ref<eng::GameObject> _fever_max_effect_root;
  ENG_FIELDS(Menu_InGame, _stage_ui_root, _top_ui_root, _progress_gauge, _goal_icon, _boss_icon, _level_number,
             _boss_slash, _bonus_in_prod, _finish_game_bonus_notify, _finish_game_rate_text, _vignette_mask_obj,
             _hit_num, _fever_canvas_group, _fever_button, _fever_skin_image, _fever_slider, _fever_gauge_anim_curve,
             _fever_icon_image, _fever_icon_sprites, _fever_progress_text, _fever_max_effect_root)

  // A stage is being played (read-only to others).
  bool IsPlaying = false;

  static bool IsBossStageType(eStageType stage_type);
  // The coins a play pays: the gained coins times the equipped weapon's
  // earning rate (or the fixed rate of weapon 60's legendary skill), rounded.
  static int32_t GainedCoinsWithWeapon(int32_t gained);
  // The gauge a cut `duration` seconds after the slow field was entered adds.
  static float FeverGain(float duration);

  bool ReceivesUpdates() const override { return true; }
  void Awake() override;
  void Update() override;

  Routine Initialize() override;
  Routine Open() override;
  Routine StartGame();
  Routine ChangeWorld();
  Routine Close() override;

  // IInGameHud.
  Routine GetCoin(int32_t get_coin_num) override;
  void SetHitNum(int32_t value) override;
  void AddFeverGauge(float duration) override;
  Routine OnFinishGameEvent() override;
  Routine ProdBossSlash() override;

  void HiddenHitNum();
  void HiddenTopUI();
  void SetVignetteMask(bool is_activate);
  void SetUpFeverButton(bool is_active);
  // This menu waits open behind the home screen for the next play. A screen
  // that covers the home screen without hiding it (the gallery's room and
  // menu) hides the fever gauge and button meanwhile, so they neither show
  // over it nor take its taps.
  void SetCovered(bool is_covered);
  bool isCovered() const { return _is_covered; }
  void SetProgress(float value);
  void SetUpSkin(eSkinType type);
  Routine AddKey(int32_t value);
  void AddBonusCoinRate(eng::Vector3 pos, float rate) override;
  void OnFeverModeEvent(bool is_debug);

  StageBase* stage() const { return _stage.get(); }
  int32_t currentGainCoinNum() const { return _current_gain_coin_num; }
  int32_t currentGainRareCoinNum() const { return _current_gain_rare_coin_num; }
  float currentBonusCoinRate() const { return _current_bonus_coin_rate; }
  bool isEnableFeverButton() const { return _is_enable_fever_button; }
  const std::optional<MasterData_StageTable::StageTable>& stageMasterData() const { return _stage_master_data; }
  // The record handed to the result screen by the last play.
  const Menu_Result::ResultData& lastResult() const { return _last_result; }
  const Routine& lerpFeverGauge() const { return _lerp_fever_gauge_co; }

 private:
  Routine _LoadStage();
  Routine _LerpFeverGauge(float end_value);
  void _UpdateFeverGaugeState();
  void _UpdateFeverButton();
  void _SetFeverIcon(bool ready);
  Routine _PlayGroup(const char* group);
  void _TearDownStage();

  std::optional<MasterData_StageTable::StageTable> _stage_master_data;
  Routine _lerp_fever_gauge_co;
  eng::Ref<StageBase> _stage;
  bool _is_enable_fever_button = false;
  bool _is_covered = false;
  eng::Ref<Menu_Coin> _menu_coin;
  eng::Ref<IChestKeyMenu> _menu_chest_key;
  eng::Ref<Item_DamageUI> _damage_ui;
  eng::Ref<Item_FilterUI> _filter_ui;
  eng::Ref<Item_Tutorial> _tutorial;
  int32_t _current_gain_coin_num = 0;
  int32_t _current_gain_rare_coin_num = 0;
  float _current_bonus_coin_rate = 1.0f;
  Menu_Result::ResultData _last_result;
};

}  // namespace Orvane
