/*
 * Plays hit feedback by restarting named tween groups and, for a hit with a position, placing a
 * marker image where that world point falls on the canvas. SetUp gathers the tweens once and
 * rewinds them, so it must run before a play call; TearDown hides the markers and rewinds again,
 * which leaves the object ready for its next use.
 */
#include "game/screens/item_damage_ui.h"

#include "engine/canvas/canvas.h"
#include "engine/canvas/rect_transform.h"
#include "game/screens/screen_util.h"
#include "game/stage/stage_services.h"
#include "game/ui/tween/tween_utility.h"

namespace Orvane {

ENG_REGISTER(Item_DamageUI)

void Item_DamageUI::SetUp(const CleanerSetUpInfo* info) {
  if (info && info->point) transform()->SetParent(info->point.get(), false);
  if (!_is_collected) {
    // Collected while active, so that every group is found.
    const bool was_active = gameObject()->activeSelf();
    gameObject()->SetActive(true);
    _tweens = TweenUtility::GetTweens(transform());
    _is_collected = true;
    gameObject()->SetActive(was_active);
  }
  _HideHitImages();
  TweenUtility::Reset(_tweens, "", false);
  TweenUtility::Pause(_tweens);
}

void Item_DamageUI::TearDown() {
  _HideHitImages();
  TweenUtility::Reset(_tweens, "", false);
  TweenUtility::Pause(_tweens);
}

void Item_DamageUI::_Restart(const char* group) {
  gameObject()->SetActive(true);
  TweenUtility::PlayForward(_tweens, group);
}

void Item_DamageUI::PlayDamage(bool is_die) { _Restart(is_die ? "OnDie" : "OnDamage"); }

void Item_DamageUI::PlayHighlight() { _Restart("OnHighlight"); }

Routine Item_DamageUI::PlayDamage(eHitImageType image_type, eng::Vector3 hit_position) {
  // The flash plays before the marker is looked up, so a hit with no usable marker still shows it.
  _Restart("OnDie");
  const size_t i = size_t(image_type);
  // An image type past the end of the list gives null instead of an out-of-range read.
  eng::Image* image = i < _hit_images.size() ? _hit_images[i].get() : nullptr;
  if (!image) co_return;
  auto* parent = dynamic_cast<eng::RectTransform*>(image->transform()->parent());
  eng::Canvas* canvas = GetComponentInParent<eng::Canvas>(true);
  const eng::Camera* ui_camera = canvas ? canvas->rootCanvas()->eventCamera() : nullptr;
  if (const auto local = screen::WorldToCanvasLocal(hit_position, StageServices::GetCamera("MainCamera"), parent,
                                                    ui_camera)) {
    if (auto* rect = dynamic_cast<eng::RectTransform*>(image->transform())) {
      // The projection supplies only x and y; the marker keeps its own z.
      rect->localPosition = {local->x, local->y, rect->localPosition.z};
      rect->AdoptLocalPosition();
    }
  }
  image->gameObject()->SetActive(true);
}

void Item_DamageUI::_HideHitImages() {
  for (const auto& h : _hit_images)
    if (eng::Image* image = h.get()) image->gameObject()->SetActive(false);
}

}  // namespace Orvane
