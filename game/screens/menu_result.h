#pragma once
// The result screen "Canvas_Result", shown after every play: a title logo
// for the outcome, the coins earned with an offer to multiply them by a
// rewarded video, the fill box filling up, maybe the in-game shop and the
// review request first, and on a lost stage the offer to skip it by a video.
// Every road ends in Close; the in-game display waits for that and reads
// IsSkip.
#include <cstdint>
#include <vector>

#include "engine/canvas/button.h"
#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "engine/core/game_object.h"
#include "game/content/master/stage_table.h"
#include "game/screens/screen_links.h"
#include "game/ui/menu/menu_base.h"

namespace Orvane {

class Menu_Result : public MenuBase {
  ENG_COMPONENT(Menu_Result, MenuBase)
 public:
  static constexpr const char* kCanvasName = "Canvas_Result";
  static constexpr int32_t EMOTION_MAX = 5;
  // How long a box that did not fill up stays after its filling.
  static constexpr float FILL_BOX_HOLD_SECONDS = 0.8f;

  enum class eTitleLogo : int32_t { Complete = 0, Failed = 1, Win = 2, Lose = 3, Bonus = 4, Max = 5 };
  enum class eComment : int32_t { Nice = 0, Grate = 1, Excellent = 2, Awesome = 3, Max = 4 };
  enum class eMode : int32_t { Normal = 0, SkinGet = 1, Failed = 2, Max = 3 };

  // What the in-game display hands over after a play.
  struct ResultData {
    int32_t stageId = 0;  // position in the stage table
    bool isWin = false;
    bool showInGameShop = false;
    int32_t cutNum = 0;
    int32_t cutMax = 0;
    int32_t getCoinNum = 0;
    float bonusCoinRate = 1.0f;  // the finish game's multiplier, at least 1
  };

  std::vector<eng::Ref<eng::GameObject>> _title_logos;      // by eTitleLogo
  eng::Ref<eng::GameObject> _comment_object_root;           // "Finish/Comment"
  std::vector<eng::Ref<eng::GameObject>> _comment_objects;  // by eComment
  eng::Ref<eng::GameObject> _emotion_root;
  std::vector<eng::Ref<eng::Image>> _emotion_images;        // "Emotion00" .. "Emotion04"
  std::vector<eng::Ref<eng::GameObject>> _mode_objects;     // by eMode
  eng::Ref<eng::Text> _ads_coin_text;                       // "CoinRewardButton/Text"
  eng::Ref<eng::Button> _coin_button;                       // "CoinButton"
  eng::Ref<eng::Text> _coin_text;                           // its "Text"
  eng::Ref<eng::Text> _ads_button_text;                     // "RateText"
  eng::Ref<eng::Button> _coin_reward_button;
  eng::Ref<eng::Button> _skin_reward_button;
  eng::Ref<eng::Button> _skip_button;
  eng::Ref<eng::Button> _failed_close_button;
  ENG_FIELDS(Menu_Result, _title_logos, _comment_object_root, _comment_objects, _emotion_root, _emotion_images,
             _mode_objects, _ads_coin_text, _coin_button, _coin_text, _ads_button_text, _coin_reward_button,
             _skin_reward_button, _skip_button, _failed_close_button)

  // The result says to skip the stage (a lost stage skipped by a video).
  bool IsSkip = false;

  void Awake() override;
  Routine Initialize() override;
  using MenuBase::Open;
  Routine Open(ResultData data);
  Routine Close() override;

  void OnClickClose();
  void OnClickRewardCoin();
  void OnClickRewardSkin();
  void OnClickSkip();
  void GainFillBoxAds();

  // The comment of a bonus stage by the share of objects cut.
  static eComment CommentFor(int32_t cut_num, int32_t cut_max);
  static int32_t CutPercent(int32_t cut_num, int32_t cut_max);
  // Flying coins for a payment.
  static int32_t PaymentCoins(int32_t gain);
  // The fill box prize skin: an unowned fill box skin that is not a pending
  // world reward, not the last box's skin when another is left; -1 for none.
  static int32_t GetRewardSkinID();

  const ResultData& data() const { return _data; }
  int32_t gainCoinNum() const { return _gain_coin_num; }
  int32_t gainAdsCoinNum() const { return _gain_ads_coin_num; }
  int32_t rewardSkinId() const { return _reward_skin_id; }
  bool isGainSkin() const { return _is_gain_skin; }
  bool isLost() const { return _is_lost; }
  // The logo shown, or Max.
  eTitleLogo shownLogo() const { return _shown_logo; }
  const Routine& action() const { return _action; }

 private:
  void _ShowTitleLogo(const MasterData_StageTable::StageTable* row);
  void _AddBonusCoin(float duration, float rate);
  void _UpdateCoinTexts();
  void _ShowMode(eMode mode);
  Routine _Open(ResultData data);
  Routine _PlayRewardAd(Routine (Menu_Result::*action)());
  Routine _RewardCoin();
  Routine _RewardSkin();
  Routine _Skip();
  Routine _GainFillBox();
  Routine _GetCoin(int32_t gain_coin_num, eng::Vector3 pos);
  Routine _CloseFromAction();
  // Starts one button's road; a second tap while one runs does nothing.
  void _Start(Routine routine);
  void _GrantSkin(int32_t skin_id);

  eng::Ref<IFillBoxMenu> _fill_box;
  int _fill_box_reward_listener = 0;
  int _fill_box_close_listener = 0;
  int32_t _gain_coin_num = 0;
  int32_t _gain_ads_coin_num = 0;
  int32_t _reward_skin_id = -1;
  ResultData _data;
  bool _is_gain_skin = false;
  bool _is_lost = false;
  eStageType _stage_type = eStageType::Normal;
  eTitleLogo _shown_logo = eTitleLogo::Max;
  Routine _action;
};

}  // namespace Orvane
