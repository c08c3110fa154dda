#pragma once
// A playable stage: its waves, the character's start and path, the props
// along it, the goal and the finish game's locator. The spine of play:
// set-up, the run, waves and their clearing, the coins each wave pays, the
// cut counter, progress, fever mode, the finish and the tear-down.
//
// The in-game screen builds a stage from its template and calls SetUp; then
// StartGame, Run(stage index == 0) and FinishGame one after another; to
// leave it calls TearDown, Cleaner::AllTearDown and destroys the object.
#include <cstdint>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "game/frame/routine/routine.h"
#include "game/frame/settings/enums.h"
#include "game/stage/finish_game.h"
#include "game/stage/movable.h"
#include "game/stage/playable_movement.h"
#include "game/stage/slowable.h"
#include "game/stage/stage_prop.h"
#include "game/stage/stage_wave.h"

namespace Orvane {

class Player;

class StageBase : public eng::Component {
  ENG_COMPONENT(StageBase, eng::Component)
 public:
  // One segment of the running path.
  struct PlayerMovementInfo {
    PlayableMovement::eMoveType moveType = PlayableMovement::eMoveType::Lerp;
    // The segment's end, and in its rotation the character's turn for it.
    eng::Ref<eng::Transform> point;
    float moveDuration = 1.0f;
    // Vertical acceleration of a parabola.
    float parabolaGravity = -1.8f;
    ENG_FIELDS(PlayerMovementInfo, moveType, point, moveDuration, parabolaGravity)
  };

  // A designer's marker; its point is hidden at set-up.
  struct TempPlayerPoint {
    eng::Ref<eng::Transform> point;
    int32_t moveIndex = 0;
    float value = 0;
    ENG_FIELDS(TempPlayerPoint, point, moveIndex, value)
  };

  std::vector<eng::Ref<StageWave>> _stage_waves;
  eng::Ref<eng::Transform> _player_start_point;
  // The child "GoalArea" when empty at set-up.
  eng::Ref<eng::Transform> _goal_point;
  std::vector<PlayerMovementInfo> _player_movement_points;
  std::vector<eng::Ref<IStageProp>> _slashables;
  TempPlayerPoint _temp_player_point;
  eng::Ref<eng::Transform> _finish_game_locator;
  ENG_FIELDS(StageBase, _stage_waves, _player_start_point, _goal_point, _player_movement_points, _slashables,
             _temp_player_point, _finish_game_locator)

  // From the start of the current wave's slow motion until it is cleared.
  bool IsWavePlaying = false;
  // Defeat objects cut in this stage.
  int32_t CutNum = 0;

  virtual Routine Run(bool is_first_level) = 0;
  virtual void SetUp();
  virtual void TearDown();
  virtual Routine StartGame();
  virtual Routine FinishGame();

  bool IsClear() const;
  bool IsGameOver() const;
  bool IsPlayingFinishGame() const;
  int32_t CurrentWave() const { return _current_wave_num; }
  StageWave* currentWave() const;
  void SetRandomKeyChange();
  void SetUpSkin(eSkinType type);
  int32_t StageResourceId() const;
  float GetProgress() const;
  int32_t GetCutObjectNum() const;
  void PlayFeverMode();

  Player* player() const { return _player.get(); }
  IFinishGame* finishGame() const { return _finish_game.get(); }
  eng::GameObject* mapObject() const { return _map_obj.get(); }
  eSlowMode currentSlowMode() const { return _current_slow_mode; }
  float beginSlowTime() const { return _begin_slow_time; }
  int32_t difficultyLevel() const { return _difficulty_level; }
  bool isFeverMode() const { return _is_fever_mode; }
  // What a wave of `n` of the stage's `total` cuts pays, cleared `elapsed`
  // seconds after its slow motion began, out of `stage_coins`.
  static int32_t WaveCoins(int32_t n, int32_t total, int32_t stage_coins, float elapsed);

  bool ReceivesUpdates() const override { return false; }

 protected:
  virtual void _SetUpMapObject();
  // One frame of stage logic.
  virtual void _Execute();
  virtual Routine _UpdatePlayerMovement();
  virtual Routine _WaveClear();
  virtual void _GetCoin();

  void _UpdateWave();
  void _OnSlowMotion(eSlowMode mode);
  void _OnCut();

  eng::Ref<Player> _player;
  int32_t _current_wave_num = 0;
  Routine _wave_clear_co;
  eng::Ref<IFinishGame> _finish_game;
  Routine _player_move_co;
  eng::Ref<IMovable> _player_movable;
  bool _is_bonus_stage = false;
  float _begin_slow_time = 0.0f;
  eSlowMode _current_slow_mode = eSlowMode::None;
  bool _is_fever_mode = false;
  eng::Ref<eng::GameObject> _map_obj;
  int32_t _difficulty_level = 0;
};

}  // namespace Orvane
