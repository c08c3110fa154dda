#pragma once
// The connect finish game: a row of doors, each with three or more circles;
// the user draws one line through them with the finger, and the door falls
// apart along it. A door clears when every circle is connected, when the
// finger lifts with two or more connected, or when two or more have been
// connected for `_input_duration` seconds.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/camera.h"
#include "engine/render/gradient.h"
#include "engine/render/line_renderer.h"
#include "engine/render/material.h"
#include "game/opponents/finish/connect_slash_door.h"
#include "game/opponents/finish/finish_game_base.h"

namespace Orvane {

class ConnectSlashGame : public FinishGameBase {
  ENG_COMPONENT(ConnectSlashGame, FinishGameBase)
 public:
  struct ConnectSlashWavePoint : WavePointBase {
    using FieldBase = WavePointBase;
    eng::Ref<ConnectSlashDoor> door;
    bool isMoving = false;
    ENG_FIELDS(ConnectSlashWavePoint, door, isMoving)
  };
  struct LineRendererData {
    float startWidth = 0.1f;
    float endWidth = 0.1f;
    eng::Gradient color;
    std::shared_ptr<eng::Material> material;
    ENG_FIELDS(LineRendererData, startWidth, endWidth, color, material)
  };

  static constexpr std::array<const char*, 3> _variants = {"ConnectSlashDoor", "ChestSlashDoor", "BankSlashDoor"};
  // Points laid between two connected circles.
  static constexpr int kPointsBetween = 15;

  std::vector<ConnectSlashWavePoint> _wave_points;
  int32_t _max_door_pattern_num = 10;
  float _input_duration = 3.0f;
  LineRendererData _line_renderer_data;
  std::vector<int32_t> _variant_ids = {0, 1, 2};
  ENG_FIELDS(ConnectSlashGame, _wave_points, _max_door_pattern_num, _input_duration, _line_renderer_data,
             _variant_ids)

  eFinishGameType Kind() const override { return eFinishGameType::Connect; }
  std::vector<WavePointBase*> WavePointsBase() override;
  void SetUp(IMovable* player_movable) override;
  Routine Execute() override;
  void TearDown() override;

  // The door template of a variant and a pattern: "BankSlashDoor04".
  static std::string DoorName(int32_t variant, int32_t pattern);

  int32_t currentVariant() const { return _current_variant; }
  const std::vector<int32_t>& chosenPatterns() const { return _chosen_patterns; }
  ConnectSlashDoor* door(size_t wave) const;
  ConnectSlashDoor* currentDoor() const { return door(size_t(_current_wave_index)); }
  eng::LineRenderer* lineRenderer() const { return _line_renderer.get(); }
  bool IsWaveClearRunning() const;
  float currentTime() const { return _current_time; }

 private:
  void _ShowTarget();
  Routine _ShowTargetRoutine(int32_t index);
  void _DrawLine();
  void _UpdateWaveIndex();
  Routine _WaveClear(int32_t index);

  Routine _wave_clear_co;
  Routine _show_target_co;
  float _current_time = 0.0f;
  eng::Ref<eng::Camera> _main_camera;
  eng::Ref<eng::LineRenderer> _line_renderer;
  std::vector<int32_t> _chosen_patterns;
  int32_t _current_variant = -1;
};

}  // namespace Orvane
