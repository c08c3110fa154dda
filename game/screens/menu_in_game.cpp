/*
 * Runs one play of a stage from loading to leaving. Initialize rents the overlays, Open clears the
 * counters and builds the stage, and StartGame plays it, shows the result, moves the progress on
 * and starts Close, which tears the stage down and returns to the title. Open must finish before
 * StartGame, which needs _stage. Coins, keys and bonus rate gather in the _current_ members during
 * play and are settled after it. The fever amount lives in the save record, and the slider only
 * follows it.
 */
#include "game/screens/menu_in_game.h"

#include <algorithm>
#include <cmath>
#include <string>

#include <fmt/format.h>

#include "engine/assets/assets.h"
#include "engine/assets/prefab_asset.h"
#include "engine/core/log.h"
#include "engine/core/prefab.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "game/content/assets/asset_bundle_loader.h"
#include "game/content/save/save_data_holder.h"
#include "game/frame/routine/co.h"
#include "game/frame/routine/wait.h"
#include "game/frame/settings/game_constant.h"
#include "game/progression/menu_coin.h"
#include "game/progression/menu_confetti.h"
#include "game/progression/skin_icon.h"
#include "game/progression/ui_atlas.h"
#include "game/progression/ui_helpers.h"
#include "game/screens/item_damage_ui.h"
#include "game/screens/item_filter_ui.h"
#include "game/screens/item_tutorial.h"
#include "game/screens/menu_title.h"
#include "game/screens/menu_world_result.h"
#include "game/screens/menu_world_reward.h"
#include "game/screens/menu_world_select.h"
#include "game/screens/screen_util.h"
#include "game/services/analytics_data.h"
#include "game/services/social_app.h"
#include "game/services/vantry_sdk.h"
#include "game/stage/cleaner.h"
#include "game/stage/slow_objects_holder.h"
#include "game/stage/stage_object_base.h"
#include "game/stage/stage_services.h"
#include "game/ui/fade/fade_manager.h"
#include "game/ui/tween/tween_utility.h"

namespace Orvane {

ENG_REGISTER(Menu_InGame)

namespace {

constexpr const char* kChest = "Canvas_Chest";

void Show(const eng::Ref<eng::GameObject>& g, bool on) { ui::Show(g, on); }

// Weapon 60's legendary skill pays a fixed rate instead of its earnings.
constexpr int32_t kGoldenWeapon = 60;
constexpr float kGoldenWeaponRate = 1.5f;
// Character 32's legendary skill doubles the weapon's charge.
constexpr int32_t kChargeCharacter = 32;
// Character 74's legendary skill raises every finish-game rate by a fifth.
constexpr int32_t kBonusCharacter = 74;
constexpr float kBonusCharacterRate = 1.2f;

}  // namespace

bool Menu_InGame::IsBossStageType(eStageType stage_type) { return screen::IsBossStageType(stage_type); }

// The fixed rate replaces the weapon's earnings and does not add to them. 100 coins with earnings
// of 5 give 100 * 1.15 = 115, with the golden weapon's skill 150, and with no weapon row 100.
int32_t Menu_InGame::GainedCoinsWithWeapon(int32_t gained) {
  double multiplier = 1.0;
  if (screen::IsLegendaryEquipped(eSkinType::Weapon, kGoldenWeapon)) {
    multiplier = kGoldenWeaponRate;
  } else if (const MasterData_Skin::Skin* weapon = screen::EquippedSkinRow(eSkinType::Weapon)) {
    multiplier = 1.0 + 0.03 * weapon->earnings;
  }
  return int32_t(std::lround(double(gained) * multiplier));
}

// The share of the gauge earned for a duration, where 1 is a full gauge: a base from the settings
// table plus a part from the weapon's charge.
float Menu_InGame::FeverGain(float duration) {
  const auto& infos = GameConstant::settings().FeverInfos;
  float base = 0;
  if (!infos.empty()) {
    // The first entry longer than the duration wins, so the table has to be in ascending order.
    // With entries of 1, 2 and 3, a duration of 1.5 takes the second, and 5 falls back to the
    // last.
    const GameSettings::FeverInfo* chosen = &infos.back();
    for (const auto& info : infos)
      if (info.duration > duration) {
        chosen = &info;
        break;
      }
    // The table holds percentages: 10 becomes 0.1.
    base = chosen->addAmountRate / 100.0f;
  }
  // A charge of 5 adds 0.05 to the base, or 0.1 with the character's skill.
  const float k = screen::IsLegendaryEquipped(eSkinType::Character, kChargeCharacter) ? 0.02f : 0.01f;
  const MasterData_Skin::Skin* weapon = screen::EquippedSkinRow(eSkinType::Weapon);
  return base + k * float(weapon ? weapon->charge : 0);
}

void Menu_InGame::Awake() {
  if (eng::Button* b = _fever_button.get()) b->onClick.AddListener([this] { OnFeverModeEvent(false); });
}

Routine Menu_InGame::Initialize() {
  co_yield MenuBase::Initialize();
  if (auto* damage = StagePool::Rent<Item_DamageUI>(Item_DamageUI::kPoolName)) {
    _damage_ui = damage;
    // The record carries this menu's transform, and the overlay's SetUp moves itself under it.
    Cleaner::instance()->Register(damage, CleanerSetUpInfo{transform()});
    Cleaner::instance()->SetUp(damage);
  }
  if (auto* tutorial = StagePool::Rent<Item_Tutorial>(Item_Tutorial::kPoolName)) {
    _tutorial = tutorial;
    // The tutorial's SetUp ignores its record, so the parent is set by hand here and null is
    // registered.
    tutorial->transform()->SetParent(transform(), false);
    Cleaner::instance()->Register(tutorial, nullptr);
    Cleaner::instance()->SetUp(tutorial);
  }
  if (auto* filter = StagePool::Rent<Item_FilterUI>(Item_FilterUI::kPoolName)) {
    _filter_ui = filter;
    filter->transform()->SetParent(transform(), false);
    filter->SetUp();
  }
  // Missing tweens mean the confetti has not been initialized yet. It is switched on just for that
  // and then put back as it was.
  if (Menu_Confetti* confetti = ui::Find<Menu_Confetti>(Menu_Confetti::kCanvasName); confetti && !confetti->tweens()) {
    const bool was_active = confetti->gameObject()->activeSelf();
    confetti->gameObject()->SetActive(true);
    co_yield confetti->Initialize();
    confetti->gameObject()->SetActive(was_active);
  }
  _menu_coin = ui::Find<Menu_Coin>(Menu_Coin::kCanvasName);
  if (IChestKeyMenu* keys = ScreenLinks::ChestKey())
    _menu_chest_key = LinkRef(keys);
}

Routine Menu_InGame::Open() {
  // Input stays blocked until the stage is built at the end of this routine.
  SetBlockInput(true);
  VantrySDK::CrossPromo().HideSquare();
  _current_gain_coin_num = 0;
  _current_gain_rare_coin_num = 0;
  // The rate starts at 1 because AddBonusCoinRate adds to it.
  _current_bonus_coin_rate = 1.0f;
  // Tries the pool again when no filter is held.
  if (!_filter_ui) _filter_ui = StagePool::Rent<Item_FilterUI>(Item_FilterUI::kPoolName);
  if (Item_FilterUI* filter = _filter_ui.get()) {
    filter->SetUp();
    filter->gameObject()->SetActive(true);
  }
  Show(_stage_ui_root, false);
  Show(_boss_slash, false);
  HiddenHitNum();
  if (eng::Transform* bonus = _bonus_in_prod.get()) bonus->gameObject()->SetActive(false);
  Show(_finish_game_bonus_notify, false);
  ui::ShowOf(_finish_game_rate_text, false);
  Show(_vignette_mask_obj, false);
  co_yield MenuBase::Open();

  SystemSaveData& data = screen::Data();
  // The gauge carries over from earlier plays. Setting it without notice keeps the slider's
  // listeners from taking it for a change by the player.
  if (eng::Slider* slider = _fever_slider.get()) slider->SetValueWithoutNotify(data.feverGaugeAmount);
  const bool ready = data.feverGaugeAmount >= 1.0f;
  // This comes before _UpdateFeverGaugeState, which reads the button's interactable flag to show
  // the full-gauge effect.
  ui::SetInteractable(_fever_button, ready);
  if (eng::Image* skin = _fever_skin_image.get())
    skin->sprite = UIAtlas::GetSprite(SkinIcon::SpriteName(SkinIcon::Prefix(eSkinType::SpecialSkill),
                                                           data.GetReourceIdFromMasterData(eSkinType::SpecialSkill)));
  _SetFeverIcon(ready);
  _is_enable_fever_button = true;
  _UpdateFeverGaugeState();
  ui::ShowOf(_fever_button, !_is_covered);

  co_yield _LoadStage();
  // The stage index counts from zero, so index 0 is shown as 1.
  ui::SetText(_level_number, fmt::format("{}", data.stage + 1));
  SetBlockInput(false);
}

Routine Menu_InGame::_LoadStage() {
  SystemSaveData& data = screen::Data();
  // Cleared first, so a stage without a row does not inherit the previous stage's row.
  _stage_master_data.reset();
  if (const auto* row = screen::StageRowAt(data.stage)) _stage_master_data = *row;
  const int32_t prefab_id = _stage_master_data ? _stage_master_data->prefab_id : 1;

  AssetBundleLoader::Ref loader = AssetBundleLoader::Create(kStagePath);
  co_yield Routine(loader);
  // The id is padded to two digits: 7 loads "Stage07".
  std::shared_ptr<eng::PrefabAsset> asset = loader->LoadAsset<eng::PrefabAsset>(fmt::format("Stage{:02d}", prefab_id));
  if (!asset || !asset->Template()) {
    eng::Log::Debug("Menu_InGame: no stage {:02d}; playing stage 01", prefab_id);
    asset = loader->LoadAsset<eng::PrefabAsset>("Stage01");
  }
  loader->Dispose();
  eng::GameObject* templ = asset ? asset->Template() : nullptr;
  if (!templ) {
    eng::Log::Warning("Menu_InGame: no stage template in {}", kStagePath);
    // _stage stays empty on this path, and StartGame answers that by closing the menu.
    co_return;
  }
  eng::GameObject* copy = eng::Instantiate(templ);
  if (!copy) co_return;
  copy->SetActive(true);
  StageBase* stage = copy->GetComponent<StageBase>();
  if (!stage) {
    eng::Log::Warning("Menu_InGame: \"{}\" has no stage", copy->name());
    // The copy is already in the world and nothing else here keeps track of it, so it is destroyed
    // before leaving.
    eng::Destroy(copy);
    co_return;
  }
  _stage = stage;
  stage->SetUp();
}

Routine Menu_InGame::StartGame() {
  SystemSaveData& data = screen::Data();
  const GameSettings& settings = GameConstant::settings();
  // A play starts at full speed whatever the last one left behind: a boss
  // fight's slow mode or a slow-down still easing in would otherwise carry
  // into the next stage and freeze it for good.
  StageObjectBase::ResetClassState();
  if (SlowObjectsHolder::IsAvailable()) SlowObjectsHolder::instance()->SlowAll(eSlowMode::None);
  StageBase* stage = _stage.get();
  if (!stage) {
    // Nothing was built: back to the title rather than a play that never ends.
    eng::Log::Warning("Menu_InGame: no stage to play");
    // Close runs as a routine of its own, so this one can end without waiting for it.
    Co::Run(Close());
    co_return;
  }
  // From here on Update feeds the progress bar and the fever button.
  IsPlaying = true;
  co_yield stage->StartGame();

  if (data.IsNowBonusStage()) {
    if (eng::Transform* bonus = _bonus_in_prod.get()) {
      bonus->gameObject()->SetActive(true);
      co_yield _PlayGroup("bonus_in");
      co_yield Wait::Seconds(0.5f);
      co_yield _PlayGroup("bonus_out");
      bonus->gameObject()->SetActive(false);
    }
  }

  Show(_stage_ui_root, true);
  Show(_top_ui_root, true);
  // Without a stage row the play counts as an ordinary one and shows the goal icon.
  const bool boss = _stage_master_data && IsBossStageType(_stage_master_data->stage_type);
  Show(_goal_icon, !boss);
  Show(_boss_icon, boss);
  AnalyticsData::instance()->StageInAnalyticsEvent(data.stage + 1);
  if (IChestKeyMenu* keys = _menu_chest_key.get()) Co::Run(keys->OpenKeys(data.rareCoinNum()));
  co_yield stage->Run(data.stage == 0);

  Show(_stage_ui_root, false);
  // The stage is fetched again after each wait because it may have been destroyed meanwhile; a
  // null stage then counts as a loss with nothing cut.
  if ((stage = _stage.get())) co_yield stage->FinishGame();
  stage = _stage.get();

  Menu_Result::ResultData result;
  result.stageId = data.stage;
  result.isWin = stage && stage->IsClear();
  // The shop needs progress beyond stage index 5 and then a random draw below the configured rate.
  result.showInGameShop = data.arrival_max_stage > 5 && eng::Random::value() < settings.InGameShopRate;
  result.cutNum = stage ? stage->CutNum : 0;
  result.cutMax = stage ? stage->GetCutObjectNum() : 0;
  // The counters are read after FinishGame, so what is gained while it runs still counts. The
  // weapon's multiplier is applied once to the whole sum, which also means rounding once.
  result.getCoinNum = GainedCoinsWithWeapon(_current_gain_coin_num);
  result.bonusCoinRate = _current_bonus_coin_rate;
  _last_result = result;
  // Keys reach the save record only here; the sum is made in 64 bits so that it cannot overflow.
  data.rareCoinNum(int64_t(data.rareCoinNum()) + _current_gain_rare_coin_num);

  if (result.isWin) {
    Menu_Confetti::Play();
    co_yield Wait::Seconds(1.0f);
  } else {
    SocialApp::instance()->SendGameOverEvent(data.stage, stage ? stage->CurrentWave() : 0);
    AnalyticsData::instance()->StageFailedAnalyticsEvent(data.stage + 1);
  }
  bool is_skip = false;
  if (Menu_Result* menu = ui::Find<Menu_Result>(Menu_Result::kCanvasName)) {
    co_yield menu->Open(result);
    co_yield menu->WaitClose();
    // The skip choice is read once the result menu has closed.
    is_skip = menu->IsSkip;
  }

  const bool was_bonus = data.IsNowBonusStage();
  // A bonus stage moves on even when it was lost, and so does a skipped one.
  const bool advanced = result.isWin || was_bonus || is_skip;
  int32_t stage_out = 0;
  bool world_cleared = false;
  if (advanced) {
    // The one-based number of the stage just played, kept before the index moves: index 4 gives 5.
    stage_out = data.stage + 1;
    world_cleared = _stage_master_data && _stage_master_data->is_end;
    data.stage += 1;
    // The furthest stage is raised before the index can wrap, so starting over does not lower it.
    data.arrival_max_stage = std::max(data.arrival_max_stage, data.stage);
    // Also past the last row of the table, so the next play has a stage to load.
    const int32_t rows = screen::StageRowCount();
    // With 40 rows, finishing index 39 makes the index 40, which wraps to 0.
    if (data.stage >= settings.MaxStageNum || (rows > 0 && data.stage >= rows)) data.stage = 0;
  }

  // Enough keys lead to the chest screen. The damage overlay and this menu are put away before it
  // opens, and the routine goes on once it has closed.
  if (data.rareCoinNum() >= settings.MaxRareCoinNum) {
    MenuBase* chest = ui::Find<MenuBase>(kChest);
    if (Item_DamageUI* damage = _damage_ui.get()) Cleaner::instance()->TearDown(damage);
    co_yield MenuBase::Close();
    if (IChestKeyMenu* keys = _menu_chest_key.get()) co_yield keys->CloseKeys();
    if (chest) {
      co_yield chest->Open();
      co_yield chest->WaitClose();
    }
  }

  // The world change waits until the result and any chest are over.
  if (world_cleared) co_yield ChangeWorld();
  if (advanced) AnalyticsData::instance()->StageOutAnalyticsEvent(stage_out);
  Co::Run(Close());
}

Routine Menu_InGame::ChangeWorld() {
  auto* world_result = ui::Find<Menu_WorldResult>(Menu_WorldResult::kCanvasName);
  // The world result stays open beneath the reward and selection menus and is closed last. A menu
  // that cannot be found is passed over.
  if (world_result) co_yield world_result->Open();
  if (auto* reward = ui::Find<Menu_WorldReward>(Menu_WorldReward::kCanvasName)) {
    co_yield reward->Open();
    co_yield reward->WaitClose();
  }
  if (auto* select = ui::Find<Menu_WorldSelect>(Menu_WorldSelect::kCanvasName)) {
    co_yield select->Open();
    co_yield select->WaitClose();
  }
  // The next world is drawn after the selection has closed, and the bullet registry is rebuilt
  // after that draw.
  screen::Data().world.LotteryNextWorld();
  ScreenLinks::RebuildBulletRegistry();
  if (world_result) co_yield world_result->Close();
}

void Menu_InGame::_TearDownStage() {
  // Cleared first, so that Update leaves the stage alone from now on.
  IsPlaying = false;
  // The stage takes itself down first, then the registered objects, and only then is its game
  // object destroyed.
  if (StageBase* stage = _stage.get()) stage->TearDown();
  if (Cleaner::IsAvailable()) Cleaner::instance()->AllTearDown();
  if (StageBase* stage = _stage.get()) eng::Destroy(stage->gameObject());
  _stage.reset();
  // Pieces the slicer left behind belong to no stage object.
  const std::vector<eng::GameObject*> objects = eng::World::current().objects();
  for (eng::GameObject* g : objects)
    if (g && g->name().find("Cutterd") != std::string::npos) eng::Destroy(g);
  // Comes last, when the stage and the leftover pieces have been given up.
  eng::Resources::UnloadUnusedAssets();
}

Routine Menu_InGame::Close() {
  SetBlockInput(true);
  // The fade comes first, so the stage is taken apart behind it.
  co_yield FadeManager::instance()->FadeStart();
  _TearDownStage();
  // Writes out the progress and keys changed during the play.
  SaveDataHolder::instance()->SystemSave();
  if (Menu_Coin* coin = _menu_coin.get()) co_yield coin->Close();
  if (IChestKeyMenu* keys = _menu_chest_key.get()) co_yield keys->CloseKeys();
  co_yield MenuBase::Close();
  if (Menu_Title* title = ui::Find<Menu_Title>(Menu_Title::kCanvasName)) Co::Run(title->Open(false));
  SetBlockInput(false);
}

void Menu_InGame::Update() {
  StageBase* stage = _stage.get();
  if (!IsPlaying || !stage) return;
  SetProgress(stage->GetProgress());
  _UpdateFeverButton();
}

void Menu_InGame::_UpdateFeverButton() {
  eng::Slider* slider = _fever_slider.get();
  eng::Button* button = _fever_button.get();
  StageBase* stage = _stage.get();
  if (!slider || !button || !stage) return;
  // Until the slider is full and the button interactable, the other code here decides how the
  // button looks.
  if (slider->value() < slider->maxValue || !button->interactable) return;
  bool enable = false;
  float alpha = FEVER_DISABLED_ALPHA;
  // Fever can be used only during a wave with no prompt awaited or showing; otherwise the button
  // is disabled and dimmed.
  if (stage->IsWavePlaying && !Item_Tutorial::IsWaitTutorial) {
    enable = !Item_Tutorial::IsPlaying;
    alpha = Item_Tutorial::IsPlaying ? FEVER_DISABLED_ALPHA : 1.0f;
  }
  button->setEnabled(enable);
  if (eng::CanvasGroup* group = _fever_canvas_group.get()) group->alpha = alpha;
  if (!_tweens) return;
  if (enable) {
    // Update gets here every frame, so the pulse is started only when it is not already running.
    if (!TweenUtility::IsPlaying(*_tweens, "button_scale")) TweenUtility::PlayForward(*_tweens, "button_scale");
  } else {
    TweenUtility::Reset(*_tweens, "button_scale", false);
    TweenUtility::Pause(*_tweens, "button_scale");
  }
}

void Menu_InGame::SetHitNum(int32_t value) {
  eng::Text* text = _hit_num.get();
  if (!text) return;
  // The number's parent is its frame, which HiddenHitNum switches off; the next hit brings it
  // back.
  if (eng::Transform* frame = text->transform()->parent(); frame && !frame->gameObject()->activeSelf())
    frame->gameObject()->SetActive(true);
  text->text = fmt::format("{}", value);
  TweenUtility::PlayForward(TweenUtility::GetTweens(text->transform()));
}

void Menu_InGame::HiddenHitNum() {
  if (eng::Text* text = _hit_num.get())
    if (eng::Transform* frame = text->transform()->parent()) frame->gameObject()->SetActive(false);
}

void Menu_InGame::HiddenTopUI() { Show(_top_ui_root, false); }
void Menu_InGame::SetVignetteMask(bool is_activate) { Show(_vignette_mask_obj, is_activate); }

void Menu_InGame::SetUpFeverButton(bool is_active) {
  // The button shows only when it is both enabled and uncovered. Each setter stores its own half,
  // so uncovering does not bring back a button that was disabled meanwhile.
  ui::ShowOf(_fever_button, is_active && !_is_covered);
  _is_enable_fever_button = is_active;
}

void Menu_InGame::SetCovered(bool is_covered) {
  _is_covered = is_covered;
  ui::ShowOf(_fever_slider, !is_covered);
  ui::ShowOf(_fever_button, !is_covered && _is_enable_fever_button);
}

void Menu_InGame::SetProgress(float value) {
  if (eng::Image* fill = _progress_gauge.get()) fill->fillAmount = value;
}

void Menu_InGame::SetUpSkin(eSkinType type) {
  if (StageBase* stage = _stage.get()) stage->SetUpSkin(type);
}

Routine Menu_InGame::GetCoin(int32_t get_coin_num) {
  // Raw coins are gathered here; the weapon's multiplier comes in when the play is settled.
  _current_gain_coin_num += get_coin_num;
  co_return;
}

Routine Menu_InGame::AddKey(int32_t value) {
  _current_gain_rare_coin_num += value;
  // The display shows saved keys plus those of this play: 2 saved and 1 found show 3, though the
  // record still holds 2.
  if (IChestKeyMenu* keys = _menu_chest_key.get())
    keys->SetKeyNum(screen::Data().rareCoinNum() + _current_gain_rare_coin_num);
  co_return;
}

void Menu_InGame::AddFeverGauge(float duration) {
  if (!_is_enable_fever_button) return;
  SystemSaveData& data = screen::Data();
  // The record takes the gain at once, capped at a full gauge: 0.95 plus 0.1 stores 1.0.
  data.feverGaugeAmount = std::min(data.feverGaugeAmount + FeverGain(duration), 1.0f);
  // Ending the previous slide leaves a single routine writing the slider.
  Co::End(_lerp_fever_gauge_co);
  _lerp_fever_gauge_co = Co::Run(_LerpFeverGauge(data.feverGaugeAmount));
}

Routine Menu_InGame::_LerpFeverGauge(float end_value) {
  eng::Slider* slider = _fever_slider.get();
  if (!slider) co_return;
  // Starting from where the slider stands lets an interrupted slide go on without a jump. From 0.2
  // to 0.6, a curve value of 0.5 shows 0.4.
  const float start = slider->value();
  for (float t = 0; t < FEVER_GAUGE_LERP_SECONDS; t += eng::Time::deltaTime()) {
    if ((slider = _fever_slider.get())) {
      const float k = _fever_gauge_anim_curve.Evaluate(t / FEVER_GAUGE_LERP_SECONDS);
      slider->SetValueWithoutNotify(start + (end_value - start) * k);
    }
    _UpdateFeverGaugeState();
    co_yield nullptr;
  }
  if ((slider = _fever_slider.get())) slider->SetValueWithoutNotify(end_value);
  const bool ready = end_value >= 1.0f;
  // The button becomes ready only once the slide has ended, even though the record was full
  // before.
  ui::SetInteractable(_fever_button, ready);
  _SetFeverIcon(ready);
  _UpdateFeverGaugeState();
}

void Menu_InGame::_UpdateFeverGaugeState() {
  const eng::Button* button = _fever_button.get();
  Show(_fever_max_effect_root, button && button->interactable);
  if (const eng::Slider* slider = _fever_slider.get()) {
    // Guards the division below against a maximum of zero. A value of 0.45 with a maximum of 1
    // reads "45%".
    const float max = slider->maxValue > 0 ? slider->maxValue : 1.0f;
    ui::SetText(_fever_progress_text, fmt::format("{:.0f}%", slider->value() * 100.0f / max));
  }
}

void Menu_InGame::_SetFeverIcon(bool ready) {
  eng::Image* icon = _fever_icon_image.get();
  // Sprite 1 is the ready icon and sprite 0 the other; a list too short leaves the icon unchanged.
  const size_t i = ready ? 1 : 0;
  if (icon && i < _fever_icon_sprites.size()) icon->sprite = _fever_icon_sprites[i];
}

void Menu_InGame::OnFeverModeEvent(bool) {
  eng::Button* button = _fever_button.get();
  // The enabled flag follows waves and prompts, while interactable follows the gauge. Checking
  // both holds direct calls to the same rules as a click.
  if (!button || !button->enabled() || !button->interactable) return;
  // Emptied before the slide down, so a gain made during it counts from zero.
  screen::Data().feverGaugeAmount = 0;
  if (_tweens) {
    TweenUtility::Reset(*_tweens, "button_scale", false);
    TweenUtility::Pause(*_tweens, "button_scale");
  }
  // Switched off at once, because the slider still looks full while it slides down and a second
  // press would start fever again.
  button->interactable = false;
  _SetFeverIcon(false);
  Co::End(_lerp_fever_gauge_co);
  _lerp_fever_gauge_co = Co::Run(_LerpFeverGauge(0));
  if (StageBase* stage = _stage.get()) stage->PlayFeverMode();
}

void Menu_InGame::AddBonusCoinRate(eng::Vector3 pos, float rate) {
  eng::Text* label = _finish_game_rate_text.get();
  if (label && !label->gameObject()->activeSelf()) label->gameObject()->SetActive(true);
  if (label) {
    auto* parent = dynamic_cast<eng::RectTransform*>(label->transform()->parent());
    if (const auto local = screen::WorldToCanvasLocal(pos, StageServices::GetCamera("MainCamera"), parent,
                                                      ui::CanvasCameraOf(label))) {
      label->transform()->localPosition = {local->x, local->y, label->transform()->localPosition.z};
      if (auto* rect = dynamic_cast<eng::RectTransform*>(label->transform())) rect->AdoptLocalPosition();
    }
  }
  // Rates add up and do not multiply: 1.0 plus 0.5 shows x1.5, or x1.6 with the bonus character,
  // whose 0.5 counts as 0.6. The rate counts even when there is no label.
  _current_bonus_coin_rate +=
      screen::IsLegendaryEquipped(eSkinType::Character, kBonusCharacter) ? rate * kBonusCharacterRate : rate;
  if (label) {
    label->text = fmt::format("x{:.1f}", _current_bonus_coin_rate);
    TweenUtility::PlayForward(TweenUtility::GetTweens(label->transform()));
  }
}

Routine Menu_InGame::OnFinishGameEvent() {
  // The notice appears under the same condition that raises the rates in AddBonusCoinRate.
  if (!screen::IsLegendaryEquipped(eSkinType::Character, kBonusCharacter)) co_return;
  Show(_finish_game_bonus_notify, true);
  co_yield _PlayGroup("bonus_up_in");
  co_yield Wait::Seconds(0.5f);
  co_yield _PlayGroup("bonus_up_out");
  Show(_finish_game_bonus_notify, false);
}

Routine Menu_InGame::ProdBossSlash() {
  // The slash object is shown before its groups play and hidden after the last has ended, so a
  // caller waiting on this routine resumes with it gone.
  Show(_boss_slash, true);
  co_yield _PlayGroup("slash_in");
  co_yield Wait::Seconds(0.6f);
  co_yield _PlayGroup("slash_out");
  Show(_boss_slash, false);
}

Routine Menu_InGame::_PlayGroup(const char* group) {
  // Without tweens the group ends at once, and callers go on with only their own pauses.
  if (!_tweens) co_return;
  co_yield TweenUtility::PlayWhileEnd(*_tweens, group, false);
}

}  // namespace Orvane
