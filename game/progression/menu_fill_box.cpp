/*
 * Takes the gift box through its states: Setup puts it back to closed, Open fills it, and at 100
 * _OpenReward swaps the box for the reward. _now_progress is both the value shown and the start of
 * the next fill, so Setup has to come before Open. SetupComplete is the other ending, which shows
 * the complete part in place of the box.
 */
#include "game/progression/menu_fill_box.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/canvas/mask.h"
#include "engine/core/time.h"
#include "game/frame/routine/co.h"
#include "game/progression/menu_confetti.h"
#include "game/progression/skin_icon.h"
#include "game/progression/ui_atlas.h"
#include "game/progression/ui_helpers.h"
#include "game/ui/tween/tween_utility.h"

namespace Orvane {

ENG_REGISTER(Menu_FillBox)

namespace {
// Gives an empty reference when the path does not exist, so a menu lacking a part still loads;
// later uses check for it.
template <class T>
eng::Ref<T> Child(eng::Transform* root, std::string_view path) {
  eng::Transform* t = root->Find(path);
  return t ? eng::Ref<T>(t->gameObject()->GetComponent<T>()) : eng::Ref<T>();
}
}  // namespace

void Menu_FillBox::AuthoringDefaults() {
  MenuBase::AuthoringDefaults();
  _fill_box_root = Child<eng::Image>(transform(), "Mask");
  _fill_box_image = Child<eng::Image>(transform(), "Mask/FillBox");
  _progress = Child<eng::Text>(transform(), "Mask/Progress");
  if (eng::Transform* t = transform()->Find("Complete")) _complete_root = t->gameObject();
  if (eng::Transform* t = transform()->Find("Mask/Reward")) _reward_root = t->gameObject();
  _reward_image = Child<eng::Image>(transform(), "Mask/Reward/Reward");
}

void Menu_FillBox::Awake() {
  if (eng::Button* b = _reward_button.get()) b->onClick.AddListener([this] { OnClickRewardSkin(); });
  if (eng::Button* b = _close_button.get()) b->onClick.AddListener([this] { OnClickClose(); });
}

std::shared_ptr<eng::Sprite> Menu_FillBox::RewardSprite(eFillBoxRewardType type, int32_t value) {
  // Coins share one picture whatever the amount; only for a skin does the value choose the sprite.
  if (type == eFillBoxRewardType::Coin) return UIAtlas::GetSprite("icon40_rewardMoney");
  if (type == eFillBoxRewardType::Skin) return SkinIcon::Sprite(value);
  return nullptr;
}

void Menu_FillBox::Setup(int32_t progress, eFillBoxRewardType type, int32_t value) {
  if (_tweens) TweenUtility::Reset(*_tweens, "", false);
  reward_type = type;
  reward_value = value;
  ui::Show(_complete_root, false);
  // _OpenReward turns off the mask's picture, its clipping and the box, so all of these are turned
  // on again for the next use.
  if (eng::Image* mask = _fill_box_root.get()) {
    mask->gameObject()->SetActive(true);
    mask->setEnabled(true);
    if (auto* clip = mask->GetComponent<eng::Mask>()) clip->setEnabled(true);
  }
  ui::Show(_reward_root, false);
  ui::Show(_reward_buttons, false);
  SetProgress(progress);
  if (eng::Image* reward = _reward_image.get()) {
    reward->sprite = RewardSprite(type, value);
    // The size comes from the sprite, so this has to follow the assignment.
    reward->SetNativeSize();
  }
  if (eng::Image* box = _fill_box_image.get()) {
    box->gameObject()->SetActive(true);
    box->sprite = _fill_box_close_sprite;
  }
  ui::ShowOf(_progress, true);
  for (const auto& part : _progress_parts) ui::Show(part, true);
  for (const auto& title : _title_object) ui::Show(title, false);
  ui::SetText(_coin_reward_text, "");
  const int32_t index = static_cast<int32_t>(type);
  // Invalid is -1, which would become a huge index as size_t, so the sign is tested first.
  if (index >= 0 && size_t(index) < _title_object.size()) ui::Show(_title_object[size_t(index)], true);
  if (type == eFillBoxRewardType::Coin) ui::SetText(_coin_reward_text, fmt::format("{}", value));
}

// Stores the value as given, without limiting it; Open does the clamping. A progress of 35 shows
// "35%" and fills 0.35 of the box.
void Menu_FillBox::SetProgress(int32_t progress) {
  _now_progress = progress;
  ui::SetText(_progress, fmt::format("{}%", progress));
  if (eng::Image* box = _fill_box_image.get()) box->fillAmount = float(progress) / 100.0f;
}

Routine Menu_FillBox::Open(int32_t add_progress, float duration) {
  SetBlockInput(true);
  co_yield MenuBase::Open();
  // Progress beyond the top is cut off: 80 plus 35 gives 100.
  const int32_t target = std::clamp(_now_progress + add_progress, 0, 100);
  // Taken after the menu has opened, so the opening does not use up the fill time.
  const float start = eng::Time::unscaledTime();
  float elapsed = 0;
  // A duration of zero skips the loop, which also avoids dividing by it, and the target is set
  // directly below.
  while (elapsed < duration) {
    elapsed = eng::Time::unscaledTime() - start;
    // From the value shown the frame before: quick at first, slower near the end.
    const float t = std::clamp(elapsed / duration, 0.0f, 1.0f);
    const float value = float(_now_progress) + (float(target) - float(_now_progress)) * t;
    // From 0 to 50, a frame at half time shows 25, and the next at 0.6 shows 25 + 25 * 0.6 = 40.
    // Rounding up keeps small steps from stalling: 48.2 becomes 49.
    SetProgress(std::min(target, int32_t(std::ceil(value))));
    co_yield nullptr;
  }
  SetProgress(target);
  SetBlockInput(false);
  if (target < 100) co_return;
  co_yield _OpenReward();
}

Routine Menu_FillBox::_OpenReward() {
  Menu_Confetti::Play();
  if (eng::Image* box = _fill_box_image.get()) box->sprite = _fill_box_open_sprite;
  ui::Show(_reward_root, true);
  ui::Show(_reward_buttons, true);
  ui::ShowOf(_progress, false);
  for (const auto& part : _progress_parts) ui::Show(part, false);
  if (_tweens) {
    TweenUtility::PlayForward(*_tweens, "reward_loop");
    // The loop tween runs on unattended, but the entrance is awaited: the mask and the box must
    // stay until the reward is fully in.
    co_yield TweenUtility::PlayWhileEnd(*_tweens, "reward_in", false);
  }
  if (eng::Image* mask = _fill_box_root.get()) {
    mask->setEnabled(false);
    // Without its picture the mask no longer cuts the reward's rays.
    if (auto* clip = mask->GetComponent<eng::Mask>()) clip->setEnabled(false);
  }
  ui::ShowOf(_fill_box_image, false);
}

void Menu_FillBox::SetupComplete() {
  // In the default layout the box, percentage and reward all sit under this root, so hiding it
  // removes them together. Setup shows it again.
  ui::ShowOf(_fill_box_root, false);
  ui::Show(_complete_root, true);
}

}  // namespace Orvane
