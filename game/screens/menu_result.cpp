/*
 * Plays the result of a finished stage and pays out what it earned. The opening sequence settles
 * the coin amounts and the prize skin, plays the logo and sound, raises the fill box, and ends on
 * a full box, the coin buttons or the failed panel. The amounts and flags it leaves in members are
 * what the button handlers read later, so a handler is only meaningful once that sequence has set
 * them. Handlers go through one gate that allows a single action at a time, those tied to a
 * rewarded video wait for it first, and the action then pays and closes the screen.
 */
#include "game/screens/menu_result.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/canvas/canvas.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "game/content/master/fill_box_tables.h"
#include "game/content/master/master_data_manager.h"
#include "game/frame/routine/co.h"
#include "game/frame/routine/wait.h"
#include "game/frame/settings/game_constant.h"
#include "game/progression/menu_app_review.h"
#include "game/progression/menu_coin.h"
#include "game/progression/menu_coin_effect.h"
#include "game/progression/progression_services.h"
#include "game/progression/ui_helpers.h"
#include "game/screens/screen_util.h"
#include "game/services/vantry_sdk.h"
#include "game/sound/sound_manager.h"
#include "game/ui/tween/tween_utility.h"

namespace Orvane {

ENG_REGISTER(Menu_Result)

namespace {

constexpr const char* kInGameShop = "Canvas_InGameShop";
using eReward = ProgressionServices::eReward;

// An enum value past the end of the list gives null instead of reading out of range. Callers use
// this with the Max values to mean "no object".
template <class E>
eng::GameObject* At(const std::vector<eng::Ref<eng::GameObject>>& list, E e) {
  const size_t i = size_t(e);
  return i < list.size() ? list[i].get() : nullptr;
}

void Listen(const eng::Ref<eng::Button>& button, std::function<void()> fn) {
  if (eng::Button* b = button.get()) b->onClick.AddListener(std::move(fn));
}

void PlaySE(GameConstant::eSE se) {
  if (SoundManager::IsAvailable()) SoundManager::instance()->PlaySE(se);
}

// Runs as its own routine so that the delay holds back only the sound and not the opening
// sequence.
Routine _FanfareAfter(float seconds) {
  co_yield Wait::Seconds(seconds);
  PlaySE(GameConstant::eSE::InGameClear);
}

}  // namespace

// The coin button and the failed panel's button share one handler, which tells the two cases apart
// by _is_lost. Buttons not set on the screen are skipped.
void Menu_Result::Awake() {
  Listen(_coin_button, [this] { OnClickClose(); });
  Listen(_failed_close_button, [this] { OnClickClose(); });
  Listen(_coin_reward_button, [this] { OnClickRewardCoin(); });
  Listen(_skin_reward_button, [this] { OnClickRewardSkin(); });
  Listen(_skip_button, [this] { OnClickSkip(); });
}

// Closing the fill box runs the same handler as the coin button, so the stage's coins are still
// paid when the player turns the prize down. Without a box the screen works on, just without these
// two roads.
Routine Menu_Result::Initialize() {
  if (IFillBoxMenu* box = ScreenLinks::FillBox()) {
    _fill_box = LinkRef(box);
    _fill_box_reward_listener = box->getRewardAction().AddListener([this] { GainFillBoxAds(); });
    _fill_box_close_listener = box->closeAction().AddListener([this] { OnClickClose(); });
  }
  co_yield MenuBase::Initialize();
}

// Rounds down, so 2 of 3 gives 66 and 100 is not reached by rounding up. The result is not capped:
// more cuts than cut_max gives over 100.
int32_t Menu_Result::CutPercent(int32_t cut_num, int32_t cut_max) {
  // A stage with nothing to cut has nothing to praise.
  if (cut_max <= 0) return 0;
  return int32_t(std::floor(float(cut_num) / float(cut_max) * 100.0f));
}

// The bands are up to 40 Nice, 41 to 60 Grate, 61 to 99 Excellent, and 100 or more Awesome. For
// example, 1 of 2 is 50 and gives Grate; a stage with nothing to cut counts as 0 and gives Nice.
Menu_Result::eComment Menu_Result::CommentFor(int32_t cut_num, int32_t cut_max) {
  const int32_t p = CutPercent(cut_num, cut_max);
  if (p <= 40) return eComment::Nice;
  if (p <= 60) return eComment::Grate;
  if (p >= 100) return eComment::Awesome;
  return eComment::Excellent;
}

// The number handed to the coin effect, not the sum credited. It is a fifth of the gain held
// between 10 and 50: 30 coins give 10, 120 give 24, 400 give 50.
int32_t Menu_Result::PaymentCoins(int32_t gain) { return std::clamp(std::max(gain / 5, 10), 0, 50); }

// Draws a random skin that is still closed, is not a world reward and has a master row. Returns -1
// when none is left, which makes _Open offer coins in the box instead.
int32_t Menu_Result::GetRewardSkinID() {
  SystemSaveData& data = screen::Data();
  const auto* table = MasterDataManager::Table<MasterData_FillBoxReward>();
  if (!table) return -1;
  std::vector<int32_t> candidates;
  for (const auto& row : table->rows()) {
    // A skin with no save entry counts as not open yet, so it stays a candidate.
    const SaveData_Skin* entry = data.PeekSkin(row.skin_id);
    if (entry && entry->isOpen) continue;
    // A skin listed as a world reward is held back, or the box could hand it out first and leave
    // that reward with nothing new to give.
    const bool promised = std::any_of(data.world.worldRewardList.begin(), data.world.worldRewardList.end(),
                                      [&](const SaveData_WorldReward& r) {
                                        return r.rewardType == SaveData_WorldReward::eWorldRewardType::Skin &&
                                               r.rewardValue == row.skin_id;
                                      });
    if (!promised && screen::SkinRow(row.skin_id)) candidates.push_back(row.skin_id);
  }
  // The skin offered last time is dropped only if there is more than one candidate, so a single
  // remaining skin can be offered again. An id of -1, stored after a coin prize, drops nothing.
  if (candidates.size() > 1 && data.prev_fill_box_skin_id > 0)
    candidates.erase(std::remove(candidates.begin(), candidates.end(), data.prev_fill_box_skin_id), candidates.end());
  // Also needed after the erase: if the table names the previous skin in several rows and no other
  // skin is left, the erase empties the list.
  if (candidates.empty()) return -1;
  return candidates[size_t(eng::Random::Range(0, int(candidates.size())))];
}

// Picks the logo and leaves the choice in _shown_logo, which _Open uses afterwards to find the
// tweens to play. A missing row counts as a Normal stage with level number 0. A stage type that
// matches none of the branches keeps Max, so no logo is shown.
void Menu_Result::_ShowTitleLogo(const MasterData_StageTable::StageTable* row) {
  for (const auto& logo : _title_logos)
    if (eng::GameObject* g = logo.get()) g->SetActive(false);
  const eStageType type = row ? row->stage_type : eStageType::Normal;
  _shown_logo = eTitleLogo::Max;
  if (type == eStageType::Normal) {
    _shown_logo = _data.isWin ? eTitleLogo::Complete : eTitleLogo::Failed;
    if (eng::GameObject* logo = At(_title_logos, _shown_logo)) {
      // The number may sit in a badge of the logo, not straight under it.
      for (eng::Text* text : logo->GetComponentsInChildren<eng::Text>(true))
        if (text->gameObject()->name() == "LevelNum") text->text = fmt::format("{}", row ? row->id : 0);
    }
  } else if (type == eStageType::Bonus) {
    _shown_logo = eTitleLogo::Bonus;
    if (eng::GameObject* logo = At(_title_logos, _shown_logo)) {
      if (eng::Transform* t = logo->transform()->Find("Root/Finish/Combo/Num"))
        if (auto* text = t->GetComponent<eng::Text>()) text->text = fmt::format("{}", _data.cutNum);
      if (eng::Transform* t = logo->transform()->Find("Root/Finish/Combo")) t->gameObject()->SetActive(true);
    }
  } else if (screen::IsBossStageType(type)) {
    _shown_logo = _data.isWin ? eTitleLogo::Win : eTitleLogo::Lose;
  }
  if (eng::GameObject* logo = At(_title_logos, _shown_logo)) logo->SetActive(true);
}

// Hides all the panels before showing one, so two modes are never up together. Passing eMode::Max
// leaves them all hidden.
void Menu_Result::_ShowMode(eMode mode) {
  for (const auto& m : _mode_objects)
    if (eng::GameObject* g = m.get()) g->SetActive(false);
  if (eng::GameObject* g = At(_mode_objects, mode)) g->SetActive(true);
}

void Menu_Result::_UpdateCoinTexts() {
  ui::SetText(_coin_text, fmt::format("+{}", _gain_coin_num));
  ui::SetText(_ads_coin_text, fmt::format("+{}", _gain_ads_coin_num));
}

Routine Menu_Result::Open(ResultData data) {
  // The whole sequence runs with input blocked; a second request while it
  // runs is not a new result.
  if (isOpen()) co_return;
  co_yield _Open(data);
}

Routine Menu_Result::_Open(ResultData data) {
  SetBlockInput(true);
  IsSkip = false;
  _data = data;
  // Forgets the action of the previous result, so that _Start judges only actions begun on this
  // one.
  _action.reset();
  ui::SetInteractable(_coin_button, false);
  ui::Show(_comment_object_root, false);
  SystemSaveData& save = screen::Data();
  const GameSettings& settings = GameConstant::settings();
  const MasterData_StageTable::StageTable* row = screen::StageRowAt(data.stageId);
  if (!row) eng::Log::Debug("Menu_Result: no stage row at {}", data.stageId);
  _stage_type = row ? row->stage_type : eStageType::Normal;
  // A bonus stage always pays, whether or not it was "won".
  _is_lost = !data.isWin && _stage_type != eStageType::Bonus;

  _ShowTitleLogo(row);
  ui::Show(_emotion_root, data.isWin);
  for (const auto& e : _emotion_images)
    if (eng::Image* image = e.get()) image->gameObject()->SetActive(false);
  // No panel is up during the logo and the box; the matching one appears at the end of the
  // sequence.
  _ShowMode(eMode::Max);

  if (!_is_lost) {
    // Drawn once and kept, so the box, the later grant and the "previous skin" record all refer to
    // the same skin.
    _reward_skin_id = GetRewardSkinID();
    if (IFillBoxMenu* box = _fill_box.get()) {
      if (_reward_skin_id >= 0) {
        // The box gets the progress from before this stage; the step for this stage is worked out
        // later and passed to OpenFill.
        box->Setup(save.fill_box_progress, IFillBoxMenu::eFillBoxRewardType::Skin, _reward_skin_id);
      } else {
        const int32_t amount = eng::Random::Range(settings.FillBoxRewardCoinMin, settings.FillBoxRewardCoinMax);
        box->Setup(save.fill_box_progress, IFillBoxMenu::eFillBoxRewardType::Coin, amount);
      }
    }
    _gain_coin_num = data.getCoinNum;
    const size_t type_index = size_t(_stage_type);
    // Each stage type has its own factor for the rewarded-video amount, and a type beyond the list
    // uses 1. The product is cut to a whole number: 33 coins at 2.5 give 82.
    const float m = type_index < settings.ResultCoinMagnifications.size()
                        ? settings.ResultCoinMagnifications[type_index]
                        : 1.0f;
    ui::SetText(_ads_button_text, fmt::format("x{}", m));
    _gain_ads_coin_num = int32_t(m * float(_gain_coin_num));
    _UpdateCoinTexts();
    // The shop is opened and waited for before the base Open, so the result appears only after the
    // player has left the shop.
    if (data.showInGameShop) {
      if (MenuBase* shop = ui::Find<MenuBase>(kInGameShop)) {
        co_yield shop->Open();
        co_yield shop->WaitClose();
      }
    }
  }

  co_yield MenuBase::Open();

  if (_is_lost) {
    PlaySE(GameConstant::eSE::GameOver);
  } else {
    if (screen::IsBossStageType(_stage_type)) {
      Co::Run(_FanfareAfter(0.6f));
    } else {
      PlaySE(GameConstant::eSE::InGameClear);
    }
    if (!_emotion_images.empty()) {
      const size_t pick = size_t(eng::Random::Range(0, int(_emotion_images.size())));
      if (eng::Image* image = _emotion_images[pick].get()) image->gameObject()->SetActive(true);
    }
  }

  // Each group is waited for before the next begins. Only a bonus stage goes on to the praise
  // comment, chosen from its cuts; other stages play "combo" instead.
  if (eng::GameObject* logo = At(_title_logos, _shown_logo)) {
    const TweenArray logo_tweens = TweenUtility::GetTweens(logo->transform());
    co_yield TweenUtility::PlayWhileEnd(logo_tweens, _stage_type == eStageType::Bonus ? "" : "logo", false);
    if (_stage_type != eStageType::Bonus) {
      co_yield TweenUtility::PlayWhileEnd(logo_tweens, "combo", false);
    } else {
      const eComment comment = CommentFor(data.cutNum, data.cutMax);
      for (const auto& c : _comment_objects)
        if (eng::GameObject* g = c.get()) g->SetActive(false);
      if (eng::GameObject* g = At(_comment_objects, comment)) g->SetActive(true);
      ui::Show(_comment_object_root, true);
      if (eng::GameObject* root = _comment_object_root.get()) {
        const TweenArray comment_tweens = TweenUtility::GetTweens(root->transform(), "comment");
        co_yield TweenUtility::PlayWhileEnd(comment_tweens, "comment", false);
      }
    }
  }

  if (!_is_lost) {
    // Counts down once per result that is not lost. At zero or below the square is shown and the
    // counter starts again from the interval plus a random extra, so the gap between showings
    // varies.
    --save.cpsquare_show_timing;
    if (save.cpsquare_show_timing <= 0) {
      const float w = float(eng::Screen::width()), h = float(eng::Screen::height());
      // The offsets are set for the reference screen size and scaled from the centre. On a screen
      // twice SCREEN_WIDTH wide, an offset of 100 becomes 200.
      const eng::Vector2 at{w * 0.5f + w / GameConstant::SCREEN_WIDTH * settings.CPSquarePosX,
                            h * 0.5f + h / GameConstant::SCREEN_HEIGHT * settings.CPSquarePosY};
      VantrySDK::CrossPromo().ShowSquare(at);
      save.cpsquare_show_timing = settings.ShowCPSquareInterval + eng::Random::Range(0, 3);
    }
  }

  _is_gain_skin = false;
  if (!_is_lost) {
    // The step comes from the row matching the number of boxes opened so far. With no such row,
    // the smallest step in the table is used: with rows 0 for 30 and 1 for 20, a player with 5
    // opened boxes gets 20.
    int32_t add = 0;
    if (const auto* exp = MasterDataManager::Table<MasterData_FillBoxExp>()) {
      for (const auto& r : exp->rows())
        if (r.open_num == save.fill_box_open_num) {
          add = r.add_progress;
          break;
        }
      if (add == 0) {
        // The first row sets the starting minimum; comparing against the initial 0 would never
        // pick up a positive step.
        bool first = true;
        for (const auto& r : exp->rows()) {
          if (first || r.add_progress < add) add = r.add_progress;
          first = false;
        }
      }
    }
    // Progress stops at 100 and the excess is not carried over: 90 plus 30 is stored as 100.
    save.fill_box_progress = std::min(save.fill_box_progress + add, 100);
    // Without a box on screen nobody could claim the prize or close it: the
    // full box waits for the next result that has one.
    _is_gain_skin = save.fill_box_progress >= 100 && _fill_box;
    if (IFillBoxMenu* box = _fill_box.get()) {
      co_yield box->OpenFill(add, 0.5f);
      // A box that did not fill up has nothing to offer: it goes after a
      // moment, or it would stand over the coin buttons with none of its own.
      if (!_is_gain_skin) {
        co_yield Wait::SecondsUnscaledTime(FILL_BOX_HOLD_SECONDS);
        // The reference is read again because the box may have gone during the waits.
        if ((box = _fill_box.get())) Co::Run(box->CloseFill());
      }
    }
  }

  // Asked for after a won boss stage and at most once per save, since the flag is set even if the
  // review menu was not found.
  if (!save.isAppReview && data.isWin && screen::IsBossStageType(_stage_type)) {
    if (auto* review = ui::Find<Menu_AppReview>(Menu_AppReview::kCanvasName)) co_yield review->Open();
    save.isAppReview = true;
  }

  // The progress is used up as soon as the full box is offered, whether or not the prize is then
  // claimed. No mode panel is shown here, because the box's own buttons lead to the payout.
  if (_is_gain_skin) {
    save.fill_box_progress = 0;
    save.prev_fill_box_skin_id = _reward_skin_id;
  } else if (!_is_lost) {
    _ShowMode(eMode::Normal);
    _AddBonusCoin(0.1f, data.bonusCoinRate);
    // Input is freed before the delayed tween, so the rest of the panel can be used while the coin
    // button is still coming in. That button stays disabled until its tween has ended.
    SetBlockInput(false);
    TweenUtility::PlayForward(_tweens.value_or(TweenArray{}), "button_in_loop");
    if (_tweens) co_yield TweenUtility::PlayWhileEnd(*_tweens, "button_delay_in", false);
    ui::SetInteractable(_coin_button, true);
  } else {
    _ShowMode(eMode::Failed);
    if (eng::GameObject* failed = At(_mode_objects, eMode::Failed))
      TweenUtility::PlayForward(TweenUtility::GetTweens(failed->transform()));
  }
  SetBlockInput(false);
}

// Applies the stage's bonus rate to both amounts, each cut to a whole number. With 33 and 82 coins
// and a rate of 1.5 the result is 49 and 123. Must run once per result, since the rate multiplies
// what is already stored.
void Menu_Result::_AddBonusCoin(float, float rate) {
  _gain_ads_coin_num = int32_t(rate * float(_gain_ads_coin_num));
  _gain_coin_num = int32_t(rate * float(_gain_coin_num));
  _UpdateCoinTexts();
  if (!_tweens) return;
  for (const char* group : {"ads_add_coin", "button_in_loop", "button_delay_in"}) {
    // Rewinds the groups that _Open plays after this call, so they start from their first frame
    // even if an earlier result left them finished.
    TweenUtility::Reset(*_tweens, group, false);
    TweenUtility::Pause(*_tweens, group);
  }
  // Not waited for: the buttons slide in while the screen goes on.
  Co::Run(TweenUtility::PlayWhileEnd(*_tweens, "button_in", false));
}

// A tap is dropped, not queued, while another action runs or once the screen is closing. This is
// what keeps a double tap from paying the coins twice.
void Menu_Result::_Start(Routine routine) {
  if (Co::IsRun(_action) || !isOpenWithoutClosing()) return;
  _action = Co::Run(std::move(routine));
}

// Takes a member function rather than a routine, so the reward's work is created only after the
// video has reported a reward. Without one the screen stays open and the player can choose again.
Routine Menu_Result::_PlayRewardAd(Routine (Menu_Result::*action)()) {
  SetBlockInput(true);
  co_yield ProgressionServices::PlayRewardedVideo();
  if (ProgressionServices::IsGainReward()) co_yield (this->*action)();
  SetBlockInput(false);
}

void Menu_Result::OnClickClose() {
  // A lost play closes without paying: _Open does not set the coin amounts for it, so they may
  // still hold those of an earlier result.
  if (_is_lost) {
    _Start(_CloseFromAction());
    return;
  }
  const eng::Vector3 from = _coin_text ? _coin_text->transform()->position() : transform()->position();
  _Start(_GetCoin(_gain_coin_num, from));
}

void Menu_Result::OnClickRewardCoin() { _Start(_PlayRewardAd(&Menu_Result::_RewardCoin)); }
void Menu_Result::OnClickRewardSkin() { _Start(_PlayRewardAd(&Menu_Result::_RewardSkin)); }
void Menu_Result::OnClickSkip() { _Start(_PlayRewardAd(&Menu_Result::_Skip)); }
void Menu_Result::GainFillBoxAds() { _Start(_PlayRewardAd(&Menu_Result::_GainFillBox)); }

// Pays the raised amount in place of the plain one, not on top of it.
Routine Menu_Result::_RewardCoin() {
  ProgressionServices::SendRewardEvent(eReward::CoinBonus);
  const eng::Vector3 from = _ads_coin_text ? _ads_coin_text->transform()->position() : transform()->position();
  co_yield _GetCoin(_gain_ads_coin_num, from);
}

// Opens the skin and also puts it on at once. An id without a master row changes nothing.
void Menu_Result::_GrantSkin(int32_t skin_id) {
  SystemSaveData& save = screen::Data();
  const MasterData_Skin::Skin* row = screen::SkinRow(skin_id);
  if (!row) return;
  if (SaveData_Skin* entry = save.FindSkin(skin_id)) entry->isOpen = true;
  // A row outside the skin types has nothing to wear it on.
  if (row->type != eSkinType::Max) save.SetSkinId(row->type, skin_id);
}

Routine Menu_Result::_RewardSkin() {
  SystemSaveData& save = screen::Data();
  if (_reward_skin_id >= 0) {
    ProgressionServices::SendRewardEvent(eReward::FillBox);
    _GrantSkin(_reward_skin_id);
    // This road does not pass through _GetCoin, so the stage's coins are credited here. The sum is
    // made in 64 bits so that it cannot wrap before the setter receives it.
    save.coinNum(int64_t(save.coinNum()) + _gain_coin_num);
    // The raised count selects the next row of the progress table, and so the step that fills the
    // following box.
    ++save.fill_box_open_num;
  }
  co_yield Close();
}

// Adds no coins. IsSkip stays set after closing, until the next _Open clears it.
Routine Menu_Result::_Skip() {
  IsSkip = true;
  ProgressionServices::SendRewardEvent(eReward::Skip);
  co_yield Close();
}

// Reads the prize from the box, which may hold either coins or a skin. With a balance of 500, a
// prize of 80 and 60 stage coins, the balance goes to 580 and then 640. A negative prize value
// skips only the prize part.
Routine Menu_Result::_GainFillBox() {
  SystemSaveData& save = screen::Data();
  SetBlockInput(true);
  IFillBoxMenu* box = _fill_box.get();
  if (box && box->rewardValue() >= 0) {
    ProgressionServices::SendRewardEvent(eReward::FillBox);
    const int32_t value = box->rewardValue();
    switch (box->rewardType()) {
      case IFillBoxMenu::eFillBoxRewardType::Coin: {
        Menu_Coin* coin = ui::Find<Menu_Coin>(Menu_Coin::kCanvasName);
        // The counter gets the old balance and the gain separately, so the prize is added to the
        // save only after it has run.
        if (coin && coin->isOpen()) co_yield coin->UpdateCoinUI(save.coinNum(), value, true);
        save.coinNum(int64_t(save.coinNum()) + value);
        break;
      }
      case IFillBoxMenu::eFillBoxRewardType::Skin: _GrantSkin(value); break;
      default: break;
    }
    ++save.fill_box_open_num;
  }
  // The stage's own coins are paid on this road too; closing the box
  // instead pays them through the coin button's road.
  save.coinNum(int64_t(save.coinNum()) + _gain_coin_num);
  SetBlockInput(false);
  co_yield Close();
}

// Plays the count-up and the flying coins side by side, waits for both, then credits the save and
// closes. When the box had filled up, the animation is left out and the coins are only credited. A
// missing coin menu or effect does not stop the payment.
Routine Menu_Result::_GetCoin(int32_t gain_coin_num, eng::Vector3 pos) {
  SetBlockInput(true);
  SystemSaveData& save = screen::Data();
  if (!_is_gain_skin) {
    Menu_Coin* coin = ui::Find<Menu_Coin>(Menu_Coin::kCanvasName);
    Menu_CoinEffect* effect = ui::Find<Menu_CoinEffect>(Menu_CoinEffect::kCanvasName);
    if (coin) {
      eng::Canvas::ForceUpdateCanvases();
      const Routine count_up = Co::Run(coin->UpdateCoinUI(save.coinNum(), gain_coin_num, effect == nullptr));
      if (effect) {
        // The two ends lie on canvases seen by different cameras, so both are turned into screen
        // points before the effect links them.
        const eng::Vector3 from = ui::ScreenPointOf(pos, ui::CanvasCameraOf(this));
        const eng::Vector3 to = ui::ScreenPointOf(coin->GetCoinPosition(), ui::SystemCamera());
        co_yield effect->Open(from, to, PaymentCoins(gain_coin_num), -1);
      }
      while (Co::IsRun(count_up)) co_yield nullptr;
    }
  }
  // Credited after the animation because the count-up was given the balance without this gain.
  save.coinNum(int64_t(save.coinNum()) + gain_coin_num);
  SetBlockInput(false);
  co_yield Close();
}

Routine Menu_Result::_CloseFromAction() { co_yield Close(); }

// Hides the promotion square and requests one for a later result. The box closes alongside the
// screen without being waited for. This also runs for a box that _Open has already closed or, on a
// lost play, did not open, so CloseFill has to cope with that.
Routine Menu_Result::Close() {
  VantrySDK::CrossPromo().HideSquare();
  VantrySDK::CrossPromo().RequestSquare();
  if (IFillBoxMenu* box = _fill_box.get()) Co::Run(box->CloseFill());
  co_yield MenuBase::Close();
}

}  // namespace Orvane
