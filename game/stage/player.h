#pragma once
// The running character: turns the user's strokes into cuts, keeps the hit
// points (through its hit box), decides when a wave's slow motion begins
// (through its slow field), shows the sword being drawn and stored, and
// wears the equipped skins. Rented from the pool as "Player" for each stage.
//
// Legendary skills of equipped skins whose save entry has the skill
// unlocked: character 23 may shrug off a hit, character 26 may freeze a
// wave, weapon 57 adds a second stroke crossing each one, weapon 59 may
// throw a weapon that cuts one bullet of a wave.
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "engine/core/camera.h"
#include "engine/core/math.h"
#include "engine/physics/physics_world.h"
#include "engine/render/trail_renderer.h"
#include "game/frame/settings/enums.h"
#include "game/skins/skin_character_model.h"
#include "game/skins/skin_weapon.h"
#include "game/skins/sword_animation.h"
#include "game/stage/particle_emitter.h"
#include "game/stage/playable_movement.h"
#include "game/stage/player_game_over.h"
#include "game/stage/player_slow_field.h"
#include "game/stage/slasher_base.h"
#include "game/stage/stage_object_base.h"
#include "game/stage/stage_wave.h"
#include "game/ui/tween/tween.h"

namespace Orvane {

class Player : public StageObjectBase {
  ENG_COMPONENT(Player, StageObjectBase)
 public:
  enum class eState : int32_t { None = -1, DrawnSword = 0, StorageSword = 1 };

  // Length of the touch rays.
  float _max_ray_dist = 20.0f;
  eng::Ref<SwordAnimation> _sword_anim;
  eng::Ref<ParticleEmitter> _put_sword_effect;
  eng::Ref<PlayableMovement> _move;
  // The template slasher under the character, copied at every set-up.
  eng::Ref<SlasherBase> _slasher_origin;
  eng::Ref<PlayerSlowField> _slow_field;
  eng::Ref<PlayerGameOver> _game_over;
  eng::Ref<eng::Transform> _camera_point;
  eng::Ref<eng::Transform> _model_root;
  // Chance per wave of weapon skin 59's throw.
  float _legendSkillTriggerRate = 0.1f;
  ENG_FIELDS(Player, _max_ray_dist, _sword_anim, _put_sword_effect, _move, _slasher_origin, _slow_field, _game_over,
             _camera_point, _model_root, _legendSkillTriggerRate)

  // Rays the stroke sampling casts per frame between two touch positions.
  static constexpr int kRaysPerFrame = 20;
  static constexpr float kMinMoveSq = 0.0001f;

  bool IsPlayingFinishGame = false;
  bool IsClear = false;

  bool IsGameOver() const;
  eng::Transform* CameraPoint() const { return _camera_point.get(); }
  eng::Transform* ModelRoot() const { return _model_root.get(); }
  PlayableMovement* movement() const { return _move.get(); }
  SlasherBase* slasher() const { return _slasher.get(); }
  PlayerSlowField* slowField() const { return _slow_field.get(); }
  PlayerGameOver* gameOver() const { return _game_over.get(); }
  SkinCharacterModel* characterModel() const { return _chara_model.get(); }
  eng::TrailRenderer* trail() const { return _trail_renderer.get(); }
  eState state() const { return _state; }

  Routine Execute();
  void SetUpTrailEffect();
  void SetUpCharacter();
  void SetUpWeapon();
  void ApplyModelMaterial();
  SkinWeapon* _GetWeapon(eAttachmentType attachment_type) const;
  void SetActiveModel(bool is_activate);
  void FightBoss(bool is_activate);
  void Stop();
  void ResetHP();
  void SetFinishGame(std::optional<eFinishGameType> kind);
  void StopWind(bool is_deactivate);
  void ReleaseSlashPause();

  using DefeatAction =
      std::function<void(const std::vector<eng::Ref<eng::GameObject>>&, const CutPlane&, IDefeatable*)>;
  void SetDefeatAction(DefeatAction on_defeat);
  void SetDamageAction(std::function<void()> on_damage);
  void SetHitAction(std::function<void(eSlowMode)> on_hit);

  Routine DrawnSwordReaction(bool is_show_slash_text);
  Routine DrawnSwordReaction(eng::Ref<SwordAnimation> sword_anime, bool is_show_slash_text);
  Routine StorageSwordReaction();
  Routine FeverSlash();
  void AllSlash();
  Routine OnUpdateWave(StageWave::WaveInfo waveinfo);
  void GameClear();

  void OnTriggerEnter(eng::Collider* other) override;

 protected:
  void _SetUp(const CleanerSetUpInfo* info) override;
  void _TearDown() override;

  void _UpdateMouseEvent();
  void _Raycast(eng::Vector3 pos);
  // One touch ray through a screen point; the seam tests watch.
  virtual bool _CastTouchRay(const eng::Vector3& screen_point, eng::RaycastHit& hit, eng::Ray& ray);
  void _Cut(eng::GameObject* target, const eng::Vector3& hit_pos, const eng::Vector3& normal,
            const eng::Vector3& dir, float pause);

  eng::Vector3 _prev_mouse_pos{0, 0, 0};
  eng::Ref<eng::Camera> _main_camera;
  eng::Ref<eng::Camera> _ui_camera;
  TweenArray _tweens;
  eState _state = eState::None;
  bool _is_stop = false;
  bool _is_battle_boss = false;
  bool _is_hit_ray = false;
  eng::Ref<eng::TrailRenderer> _trail_renderer;
  eng::Ref<SkinCharacterModel> _chara_model;
  eFinishGameType _current_finish_game_kind = eFinishGameType::None;
  eng::Ref<SlasherBase> _slasher;
};

}  // namespace Orvane
