#pragma once
// The red flash over the screen when the character is hit, the highlight
// pulse, and the marker where a bullet struck. Tween groups "OnDamage",
// "OnDie" and "OnHighlight".
#include <vector>

#include "engine/canvas/image.h"
#include "engine/core/component.h"
#include "game/stage/stage_hud.h"
#include "game/ui/tween/tween.h"

namespace Orvane {

class Item_DamageUI : public eng::Component, public IDamageOverlay {
  ENG_COMPONENT(Item_DamageUI, eng::Component)
 public:
  using eHitImageType = IDamageOverlay::eHitImageType;
  static constexpr const char* kPoolName = "Item_DamageUI";

  // By eHitImageType: the marker under "Hit/Bullet".
  std::vector<eng::Ref<eng::Image>> _hit_images;
  ENG_FIELDS(Item_DamageUI, _hit_images)

  bool ReceivesUpdates() const override { return false; }

  // Goes under the set-up record's point, hides the markers and rewinds the tweens.
  void SetUp(const CleanerSetUpInfo* info) override;
  void TearDown() override;

  void PlayDamage(bool is_die) override;
  void PlayHighlight() override;
  Routine PlayDamage(eHitImageType image_type, eng::Vector3 hit_position) override;

  const TweenArray& tweens() const { return _tweens; }

 private:
  void _Restart(const char* group);
  void _HideHitImages();

  TweenArray _tweens;
  bool _is_collected = false;
};

}  // namespace Orvane
