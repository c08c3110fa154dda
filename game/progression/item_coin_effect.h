#pragma once
// One flying coin of the coin effect: it bursts out from where the coins
// were won, then flies on a curve into the coin counter. Its position is a
// screen point turned into a local point of the rectangle it sits in.
#include "engine/anim/animation_curve.h"
#include "engine/canvas/rect_transform.h"
#include "engine/core/math.h"
#include "game/frame/routine/routine.h"

namespace Orvane {

class Item_CoinEffect : public eng::Component {
  ENG_COMPONENT(Item_CoinEffect, eng::Component)
 public:
  struct PlayParameter {
    eng::Vector3 from{0, 0, 0};  // screen points; x and y matter
    eng::Vector3 to{0, 0, 0};
    float spread_radius_min = 0;
    float sprad_radius_max = 0;
    float spread_time = 0;
    eng::AnimationCurve spread_curve;
    float gather_from_vec_strength = 0;
    float gather_to_vec_sterngth = 0;
    float gahter_time = 0;
    eng::AnimationCurve gather_curve;
  };
  struct MoveParameter {
    eng::Vector3 from{0, 0, 0};
    eng::Vector3 to{0, 0, 0};
    eng::Vector3 from_vec{0, 0, 0};
    eng::Vector3 to_vec{0, 0, 0};
    float move_time = 0;
    eng::AnimationCurve curve;
  };

  eng::Ref<eng::RectTransform> _rect_transform;
  eng::Ref<eng::RectTransform> _parent_rect_transform;
  ENG_FIELDS(Item_CoinEffect, _rect_transform, _parent_rect_transform)

  bool isPlaying = false;

  void Awake() override;
  bool ReceivesUpdates() const override { return false; }

  Routine Play(PlayParameter parameter);
  Routine _Move(MoveParameter param);

  // The Hermite point between the ends at curve factor t (x and y only).
  static eng::Vector3 CurvePoint(const MoveParameter& param, float t);

 private:
  void _Place(const eng::Vector3& screen_point);
};

}  // namespace Orvane
