/*
 * Runs one wave from its trigger to its end. SetUp resets the counters, RegisterAction gives the
 * player callbacks that record cuts and damage, and Execute starts the guns at the trigger point,
 * then sweeps up bullets left behind. Cuts, misses and damage meet in IsClear, while CutReaction
 * later replays the recorded cuts.
 */
#include "game/stage/stage_wave.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "game/frame/routine/co.h"
#include "game/stage/player.h"
#include "game/stage/slow_objects_holder.h"

namespace Orvane {

ENG_REGISTER(StageWave)

bool StageWave::IsClear() const {
  // With a maximum of 5, three recorded cuts and two misses are enough. A maximum of 0 is clear
  // from the start.
  return int32_t(_cut_reaction_list.size()) + _missed_num >= _max_defeat_num || _is_player_damage;
}

void StageWave::SetUp(Player*) {
  _is_passing_player = false;
  _is_register_action = false;
  _is_player_damage = false;
  _missed_num = 0;
  _fired.clear();
  _cut_reaction_list.clear();
}

void StageWave::RegisterAction(Player* player) {
  // A null player leaves the flag unset, so a later call can still register.
  if (_is_register_action || !player) return;
  _is_register_action = true;
  // The player may keep these callbacks longer than the wave exists, so they go through a Ref and
  // do nothing once it is empty.
  eng::Ref<StageWave> self(this);
  player->SetDefeatAction([self](const std::vector<eng::Ref<eng::GameObject>>& objects, const CutPlane& plane,
                                 IDefeatable* defeatable) {
    if (StageWave* w = self.get()) w->_OnDefeat(objects, plane, defeatable);
  });
  player->SetDamageAction([self] {
    if (StageWave* w = self.get()) w->_OnPlayerDamage();
  });
}

int32_t StageWave::GetBulletCount() const {
  int32_t sum = 0;
  for (const auto& g : _wave_info.guns)
    if (const IGun* gun = g.get()) sum += gun->GetBulletCount();
  return sum;
}

void StageWave::SetChangeKey(int32_t index) {
  for (const auto& g : _wave_info.guns) {
    IGun* gun = g.get();
    if (!gun) continue;
    const int32_t count = gun->GetBulletCount();
    if (count == 0) continue;
    // The index runs across all guns in list order. With guns of 3 and 2 bullets, index 4 skips
    // the first, becomes 1 and goes to the second; an index of 5 changes nothing.
    if (count > index) {
      gun->SetKeyChange(index);
      return;
    }
    index -= count;
  }
}

void StageWave::Execute(Player* player, int32_t difficulty_level) {
  _CheckPlayerPassing(player, difficulty_level);
  if (player && _is_passing_player) _PutAwayMissedBullets(*player);
}

void StageWave::_PutAwayMissedBullets(const Player& player) {
  // The bullets are followed by the wave itself once fired: a gun goes with
  // the figure holding it (destroyed a while after it is cut), and its
  // bullet, still flying, must still be able to count as missed.
  std::vector<eng::GameObject*> flying;
  for (const auto& g : _wave_info.guns)
    if (const IGun* gun = g.get()) gun->BulletsInFlight(flying);
  for (eng::GameObject* bullet : flying)
    if (std::find(_fired.begin(), _fired.end(), bullet) == _fired.end())
      _fired.emplace_back(bullet);
  // The run goes along +z, as the trigger points assume.
  const float behind = player.transform()->position().z - kMissedDistance;
  std::erase_if(_fired, [&](const eng::Ref<eng::GameObject>& ref) {
    eng::GameObject* bullet = ref.get();
    if (!bullet) return true;
    const IDefeatable* d = bullet->GetComponent<IDefeatable>();
    // Defeated bullets leave the list before the distance test, so none of them is also counted as
    // missed.
    if (d && d->IsDefeated()) return true;
    // With the player at z 10 the limit is 8.5: a bullet at 8.5 stays, one at 8.4 is put away.
    // Inactive bullets stay listed.
    if (!bullet->activeInHierarchy() || bullet->transform()->position().z >= behind) return false;
    if (d && d->IsDefeatObject()) ++_missed_num;
    bullet->SetActive(false);
    return true;
  });
}

void StageWave::_CheckPlayerPassing(Player* player, int32_t difficulty_level) {
  if (_is_passing_player || !player) return;
  const eng::Transform* passing = _wave_info.passingTrans.get();
  // Without a trigger point the guns never start.
  if (!passing || player->transform()->position().z < passing->position().z) return;
  for (const auto& g : _wave_info.guns)
    if (IGun* gun = g.get()) Co::Run(gun->Shoot(difficulty_level));
  Co::Run(player->OnUpdateWave(_wave_info));
  _is_passing_player = true;
}

void StageWave::_OnDefeat(const std::vector<eng::Ref<eng::GameObject>>& objects, const CutPlane& plane,
                          IDefeatable* defeatable) {
  CutReactionInfo info;
  info.defeatInfo.cutObjects = objects;
  info.defeatInfo.plane = plane;
  if (defeatable)
    if (const auto* owner = dynamic_cast<const eng::Object*>(defeatable))
      info.defeatable = eng::Ref<IDefeatable>(defeatable, owner);
  // Stored before onCut runs, so the callback already sees this cut in IsClear.
  _cut_reaction_list.push_back(std::move(info));
  if (defeatable && defeatable->IsDefeatObject() && onCut) onCut();
}

void StageWave::_OnPlayerDamage() {
  SlowObjectsHolder::instance()->ForEach([](ISlowable& s) {
    if (dynamic_cast<IBullet*>(&s))
      if (auto* c = dynamic_cast<eng::Component*>(&s)) c->gameObject()->SetActive(false);
  });
  _is_player_damage = true;
}

Routine StageWave::CutReaction() {
  // The size is read again after each yield, since the list can change while the routine is
  // suspended.
  for (size_t i = 0; i < _cut_reaction_list.size(); ++i) {
    // A copy: a reaction may clear the wave's list.
    CutReactionInfo entry = _cut_reaction_list[i];
    if (IDefeatable* d = entry.defeatable.get()) d->DefeatReaction(entry.defeatInfo);
    co_yield nullptr;
  }
}

}  // namespace Orvane
