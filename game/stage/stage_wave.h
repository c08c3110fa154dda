#pragma once
// One wave of a stage: its guns fire when the character passes its trigger
// point, and it is cleared once as many defeat objects as it asks for were
// cut, or the character was hit. A bullet that flies past the character
// uncut can no longer be reached: it is put away and, when its cut would
// have counted, counts as missed, so a wave whose bullets went by wide still
// ends.
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/transform.h"
#include "game/frame/routine/routine.h"
#include "game/stage/defeatable.h"
#include "game/stage/stage_gun.h"

namespace Orvane {

class Player;

class StageWave : public eng::Component {
  ENG_COMPONENT(StageWave, eng::Component)
 public:
  struct WaveInfo {
    std::vector<eng::Ref<IGun>> guns;
    // The trigger point on the path.
    eng::Ref<eng::Transform> passingTrans;
    ENG_FIELDS(WaveInfo, guns, passingTrans)
  };

  struct CutReactionInfo {
    DefeatObjectInfo defeatInfo;
    eng::Ref<IDefeatable> defeatable;
  };

  // How far behind the character a bullet is out of play: past the hit box
  // and the reach of any stroke, whatever its size.
  static constexpr float kMissedDistance = 1.5f;

  // Cuts that clear the wave; also its share of the stage's coins.
  int32_t _max_defeat_num = 0;
  WaveInfo _wave_info;
  ENG_FIELDS(StageWave, _max_defeat_num, _wave_info)

  // Called for every defeat object cut while this wave is current; set by the stage.
  std::function<void()> onCut;

  bool IsClear() const;
  int32_t CutObjectNum() const { return _max_defeat_num; }

  void SetUp(Player* player);
  // Once per wave: the cut and damage handlers go to the character.
  void RegisterAction(Player* player);
  int32_t GetBulletCount() const;
  void SetChangeKey(int32_t index);
  void Execute(Player* player, int32_t difficulty_level);
  // One recorded cut's reaction per frame (boss stages).
  Routine CutReaction();

  void _CheckPlayerPassing(Player* player, int32_t difficulty_level);
  void _OnDefeat(const std::vector<eng::Ref<eng::GameObject>>& objects, const CutPlane& plane,
                 IDefeatable* defeatable);
  void _OnPlayerDamage();
  // Puts away the bullets of this wave's guns that are behind the character.
  void _PutAwayMissedBullets(const Player& player);

  bool isPassingPlayer() const { return _is_passing_player; }
  bool isPlayerDamage() const { return _is_player_damage; }
  size_t cutCount() const { return _cut_reaction_list.size(); }
  int32_t missedCount() const { return _missed_num; }
  bool ReceivesUpdates() const override { return false; }

 private:
  bool _is_passing_player = false;
  bool _is_register_action = false;
  std::vector<CutReactionInfo> _cut_reaction_list;
  bool _is_player_damage = false;
  int32_t _missed_num = 0;
  // This wave's bullets in flight, as its guns fired them.
  std::vector<eng::Ref<eng::GameObject>> _fired;
};

}  // namespace Orvane
