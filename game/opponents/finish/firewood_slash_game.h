#pragma once
// The firewood finish game: the character rides down a stack of blocks
// while its weapon sinks through them and splits whatever it passes; the
// user steers the blade left and right while holding. The game ends when
// every level is cut or the blade has sunk past the floor.
#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "game/cutting/mesh_slicer.h"
#include "game/opponents/finish/finish_game_base.h"
#include "game/opponents/finish/firewood_group.h"
#include "game/skins/skin_weapon.h"

namespace Orvane {

class FirewoodSlashGame : public FinishGameBase {
  ENG_COMPONENT(FirewoodSlashGame, FinishGameBase)
 public:
  static constexpr std::array<const char*, 6> _variants = {"Firewood", "Soap", "Paper", "Cheese", "Sand", "Slime"};
  // Sphere casts along the way the blade moved in a frame.
  static constexpr int kCastSteps = 6;
  static constexpr float kCastRadius = 0.08f;

  eng::Ref<eng::Transform> _firewood_root;
  eng::Ref<eng::Transform> _floor;
  eng::Ref<eng::Transform> _start_point;
  eng::Ref<eng::Transform> _weapon_root;
  eng::Ref<eng::Transform> _weapon_parent;
  // Scaled to the stack's height.
  eng::Ref<eng::Transform> _collider;
  eng::Ref<MeshSlicer> _cutter;
  float _max_ray_dist = 10.0f;
  float _start_move_duration = 2.0f;
  float _skin_height = 1.0f;
  // Euler angles the character turns to for the ride down.
  eng::Vector3 _player_angle{0, 0, 0};
  float _player_follow_speed = 5.0f;
  float _weapon_move_speed = 0.2f;
  float _drag_speed = 0.5f;
  float _limit_move_x = 1.2f;
  float _offset_goal_line = -2.0f;
  std::vector<int32_t> _variant_ids = {0, 1, 2, 3, 4, 5};
  ENG_FIELDS(FirewoodSlashGame, _firewood_root, _floor, _start_point, _weapon_root, _weapon_parent, _collider, _cutter,
             _max_ray_dist, _start_move_duration, _skin_height, _player_angle, _player_follow_speed,
             _weapon_move_speed, _drag_speed, _limit_move_x, _offset_goal_line, _variant_ids)

  eFinishGameType Kind() const override { return eFinishGameType::Firewood; }
  // The stack has no wave points.
  std::vector<WavePointBase*> WavePointsBase() override { return {}; }
  void SetUp(IMovable* player_movable) override;
  Routine Execute() override;
  void TearDown() override;

  // The group template of a variant and a pattern number: "Soap07".
  static std::string GroupName(int32_t variant, int32_t pattern);

  int32_t currentVariant() const { return _current_variant; }
  const std::vector<eng::Ref<FirewoodGroup>>& firewoods() const { return _firewoods; }
  eng::Vector3 endPosition() const { return _end_pos; }
  bool IsAllDefeated() const;
  // The blade's way down in one frame: steering while held, sinking always.
  void MoveWeapon(float axis, bool is_hold, float dt);
  // Splits whatever the blade passed since the last call.
  void CutStep();
  // The stack as it would be laid for a table row, with this row instead
  // of a random one (tests, previews).
  void LayStack(const std::vector<int32_t>& array_pattern);

 private:
  void _ReturnGroups();
  void _CutObject(eng::GameObject* target, const eng::Vector3& point, const eng::Vector3& normal);
  static float _InputAxis();

  std::vector<eng::Ref<FirewoodGroup>> _firewoods;
  eng::Vector3 _end_pos{0, 0, 0};
  eng::Ref<SkinWeapon> _weapon;
  // By object id: a cut of that object is under way.
  std::map<uint64_t, bool> _is_cutting_dict;
  eng::Vector3 _prev_pos{0, 0, 0};
  int32_t _current_variant = -1;
};

}  // namespace Orvane
