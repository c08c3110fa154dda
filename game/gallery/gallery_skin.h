#pragma once
// One skin on display in the gallery: its pedestal, its model (a character
// or a weapon skin, rented once and kept), the point the camera flies to and
// the collider a tap hits. Rented under "GallerySkin", one per lineup entry,
// for the whole run; pages move it between chests and the park.
//
// Looks: owned skins show their own or their gold look and idle; skins still
// to be won stand grey in a pose: the skin's grey look, and its own materials
// drawn without colour, so a bright costume does not read as owned.
#include <cstdint>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/transform.h"
#include "game/frame/routine/routine.h"
#include "game/frame/settings/enums.h"
#include "game/gallery/pedestal.h"
#include "game/skins/skin_base.h"

namespace Orvane {

class GallerySkin : public eng::Component {
  ENG_COMPONENT(GallerySkin, eng::Component)
 public:
  static constexpr const char* kPoolName = "GallerySkin";
  // How much a skin still to be won is darkened once greyed.
  static constexpr eng::Color kLockedTint{0.55f, 0.55f, 0.55f, 1.0f};

  eng::Ref<Pedestal> _pedestal;
  eng::Ref<eng::Transform> _weapon_root;
  eng::Ref<eng::Transform> _character_root;
  eng::Ref<eng::Transform> _normal_camera_point;
  eng::Ref<eng::Transform> _top_camera_point;
  eng::Ref<eng::Transform> _normal_collider;
  eng::Ref<eng::Transform> _top_collider;
  eng::Ref<eng::Transform> _weapon_effect_position;
  eng::Ref<eng::Transform> _character_effect_position;
  ENG_FIELDS(GallerySkin, _pedestal, _weapon_root, _character_root, _normal_camera_point, _top_camera_point,
             _normal_collider, _top_collider, _weapon_effect_position, _character_effect_position)

  // `is_top` is true for every entry but a page's lead: the lead keeps the
  // lock, the normal camera point and the normal collider.
  void Setup(int32_t master_id, bool is_top, eng::Vector3 pos, eng::Vector3 angle, float scale);
  void CreateSkinModel(eSkinType type, int32_t resource_id);
  void UpdateSkinModel(bool play_effect);
  void UpdateCollider(bool is_top);
  // Puts a model under the root of its kind, then at `pos`, turned by
  // `angle` (degrees) and scaled evenly by `scale`.
  void AdjustSkinTransForm(bool isWeapon, eng::Transform* model, eng::Vector3 pos, eng::Vector3 angle, float scale);
  void SetParent(eng::Transform* parent);
  void SetLocalTransform(eng::Vector3 position, eng::Quaternion rotation);

  // Hides the lock; with the bright effect unless `is_immidiate`.
  Routine ReleaseLock(bool is_immidiate);
  // The cracked, trembling lock, once, when the gallery still marked it locked.
  Routine BreakLock();
  Routine PlayBrigthEffect();
  Routine OnClickSkin();
  void ChangeGold(bool playe_effect);
  void ChangeRegular();

  Pedestal* pedestal() const { return _pedestal.get(); }
  eng::Transform* camera_point() const { return _camera_point.get(); }
  SkinBase* skin() const { return _skin.get(); }
  eSkinType skinType() const { return _type; }
  bool is_lock() const { return _is_lock; }
  bool is_gold() const { return _is_gold; }
  bool is_top() const { return _is_top; }
  int32_t master_id() const { return _master_id; }
  // The skin's save record says it is owned.
  bool IsOpen() const;
  eng::Transform* effect_position() const;

  bool ReceivesUpdates() const override { return false; }

 private:
  // The model's own materials drawn grey or in full colour (the gold look
  // has materials of its own and is never greyed).
  void _ShowOwnColours(bool in_colour);

  eng::Ref<eng::Transform> _camera_point;
  eng::Ref<SkinBase> _skin;
  eSkinType _type = eSkinType::Character;
  bool _is_lock = false;
  bool _is_gold = false;
  bool _is_top = false;
  int32_t _master_id = -1;
};

}  // namespace Orvane
