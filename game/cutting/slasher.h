#pragma once
// Turns a hit of a stroke, of the thrown weapon or of the fever slash into a
// cut: checks that the object may be cut and what its gimmick says, sends
// its mesh to the slicer with the cut plane, and when the slicer answers,
// defeats the object, tells the waves, plays the slash effect, flies a copy
// of the equipped weapon along the stroke, vibrates and sounds.
//
// A target is with the slicer from the request until the answer, so two
// strokes on it before the answer make one cut. In boss fights the slash
// effect of a character hit stands frozen until ReleasePause lets the
// frozen ones play out one after the other.
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/core/camera.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "game/cutting/mesh_slicer.h"
#include "game/skins/skin_weapon.h"
#include "game/stage/particle_emitter.h"
#include "game/stage/slasher_base.h"

namespace Orvane {

class Slasher : public SlasherBase {
  ENG_COMPONENT(Slasher, SlasherBase)
 public:
  struct SlashInfo {
    eng::Vector3 hitPos{0, 0, 0};
    // The stroke direction.
    eng::Vector3 dir{0, 0, 0};
    // The stroke's angle in the screen plane, degrees.
    float angleZ = 0.0f;
    // When the slash effect freezes; negative: it plays to its end.
    float pauseOnTime = -1.0f;
    eng::Ref<ParticleEmitter> emitter;
    // A cut request is with the slicer.
    bool isCutting = false;
  };

  static constexpr float kSwordFlightDuration = 0.8f;
  static constexpr float kFailedEffectInterval = 0.2f;
  static constexpr float kReleaseInterval = 0.02f;

  // The slicer on this object when left empty.
  eng::Ref<MeshSlicer> _cutter;
  // The flying weapon's tuning.
  float _move_lerp_speed = 0.7f;
  float _rot_lerp_speed = 35.0f;
  float _target_move_speed = 20.0f;
  ENG_FIELDS(Slasher, _cutter, _move_lerp_speed, _rot_lerp_speed, _target_move_speed)

  void SetUp() override;
  void Cut(eng::GameObject* target, eng::Vector3 hit_pos, eng::Vector3 normal, eng::Vector3 dir,
           float effect_pause_on_time, bool is_ignore_gimmick) override;
  Routine ReleasePause() override;
  // The slicer's answer; gimmicks call it directly. `cutted_objects` is
  // nullptr for a hit that cuts nothing, an empty list for a defeat without pieces.
  void OnCuttedHandler(bool success, const std::vector<eng::Ref<eng::GameObject>>* cutted_objects,
                       const CutPlane* plane, eng::Object* userdata);

  // The angle of a stroke direction in the screen plane.
  static float AngleZ(const eng::Vector3& dir);
  // "EffectSlash" and the effect type of the equipped slash-effect skin.
  static std::string SlashEffectName();

  const SlashInfo* FindSlashInfo(const eng::GameObject* target) const;
  const std::vector<eng::Ref<eng::GameObject>>& pausedTargets() const { return _pause_obj_list; }
  eng::Transform* flyingSword() const { return _slash_sword.get(); }
  MeshSlicer* cutter() const { return _cutter.get(); }

  void OnDestroy() override;

 private:
  SlashInfo* _Info(const eng::GameObject* target);
  // Also for a target that is gone (its frozen effect is still released).
  SlashInfo* _Info(const eng::Ref<eng::GameObject>& key);
  Routine _PlaySlashEffect(eng::Ref<eng::GameObject> target, bool force_return);
  Routine _PlaySlashFailedEffect(eng::Vector3 pos);
  Routine _PlaySwordMovement(SlashInfo info, eng::Ref<eng::GameObject> target);
  void _StartEffect(Routine routine);
  void _ReturnSword();
  // Back to the pool, cleared, when it is still out.
  void _ReturnEmitter(ParticleEmitter* emitter);
  void _ReturnAllEffects();
  void _FetchCutter();

  std::unordered_map<eng::Ref<eng::GameObject>, SlashInfo> _slash_info_dict;
  std::vector<eng::Ref<eng::GameObject>> _pause_obj_list;
  eng::Ref<eng::Camera> _main_camera;
  Routine _sword_movement_co;
  Routine _play_slash_failed_co;
  eng::Ref<eng::Transform> _slash_sword;
  eng::Ref<SkinWeapon> _skin_weapon;
  // Every slash effect rented and not yet returned, so that none is lost
  // when this slasher goes.
  std::vector<eng::Ref<ParticleEmitter>> _rented_emitters;
  std::vector<Routine> _effect_routines;
};

}  // namespace Orvane
