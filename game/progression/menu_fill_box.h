#pragma once
// The fill box "Canvas_FillBox" over the result screen: a gift box that
// fills by a percentage after every won stage and, at 100 %, opens to show
// its reward (a skin or coins). The result screen decides the reward and
// the progress; this menu shows them and raises its two events.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/canvas/button.h"
#include "engine/canvas/event.h"
#include "engine/canvas/image.h"
#include "engine/canvas/sprite.h"
#include "engine/canvas/text.h"
#include "game/ui/menu/menu_base.h"

namespace Orvane {

enum class eFillBoxRewardType : int32_t { Invalid = -1, Skin = 0, Coin = 1 };

class Menu_FillBox : public MenuBase {
  ENG_COMPONENT(Menu_FillBox, MenuBase)
 public:
  static constexpr const char* kCanvasName = "Canvas_FillBox";

  eng::Ref<eng::Image> _fill_box_image;
  eng::Ref<eng::Text> _progress;
  std::shared_ptr<eng::Sprite> _fill_box_open_sprite;
  std::shared_ptr<eng::Sprite> _fill_box_close_sprite;
  eng::Ref<eng::GameObject> _complete_root;
  eng::Ref<eng::Image> _reward_image;
  eng::Ref<eng::GameObject> _reward_root;
  eng::Ref<eng::Image> _fill_box_root;
  std::vector<eng::Ref<eng::GameObject>> _title_object;  // by reward type: 0 skin, 1 coins
  eng::Ref<eng::Text> _coin_reward_text;
  // The claim and close buttons, shown once the box has opened.
  eng::Ref<eng::GameObject> _reward_buttons;
  // Parts shown together with the percentage (its backing, the hint).
  std::vector<eng::Ref<eng::GameObject>> _progress_parts;
  eng::Ref<eng::Button> _reward_button;
  eng::Ref<eng::Button> _close_button;
  ENG_FIELDS(Menu_FillBox, _fill_box_image, _progress, _fill_box_open_sprite, _fill_box_close_sprite, _complete_root,
             _reward_image, _reward_root, _fill_box_root, _title_object, _coin_reward_text, _reward_buttons,
             _progress_parts, _reward_button, _close_button)

  eFillBoxRewardType reward_type = eFillBoxRewardType::Invalid;
  int32_t reward_value = 0;  // a skin id, or coins
  eng::Event<> get_reward_action;
  eng::Event<> close_action;

  // The finders' defaults: "Mask", "Mask/FillBox", "Mask/Progress",
  // "Complete", "Mask/Reward" and its "Reward".
  void AuthoringDefaults() override;
  void Awake() override;

  void Setup(int32_t progress, eFillBoxRewardType type, int32_t value);
  void SetProgress(int32_t progress);
  using MenuBase::Open;
  // Fills by `add_progress` over `duration` seconds of real time; at 100 %
  // the box opens and shows its reward.
  Routine Open(int32_t add_progress, float duration);
  void SetupComplete();
  void OnClickRewardSkin() { get_reward_action.Invoke(); }
  void OnClickClose() { close_action.Invoke(); }

  int32_t nowProgress() const { return _now_progress; }
  // The sprite a reward is shown with; nothing for an unknown skin.
  static std::shared_ptr<eng::Sprite> RewardSprite(eFillBoxRewardType type, int32_t value);

 private:
  Routine _OpenReward();
  int32_t _now_progress = 0;
};

}  // namespace Orvane
