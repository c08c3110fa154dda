/*
 * Walks the character from wave to wave and switches the waves' objects on ahead of it. SetUp puts
 * the indices at 0 and -1, so the first PlayerMove sees a difference and starts a walk; its handle
 * is kept so that a new walk, SetUp or TearDown can end it. The variant choices keep their memory
 * in the order of the id array.
 */
#include "game/opponents/finish/finish_game_base.h"

#include <utility>

#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "game/frame/routine/co.h"
#include "game/frame/routine/wait.h"
#include "game/ui/tween/tween_utility.h"

namespace Orvane {

ENG_REGISTER(FinishGameBase)

int32_t FinishGameBase::ChooseVariantAvoidingTwo(std::vector<int32_t>& ids) {
  if (ids.empty()) return 0;
  if (ids.size() < 3) {
    // Too few to keep two back: at least avoid the last one.
    return ChooseVariantAvoidingOne(ids);
  }
  // Entry 0 holds the id given last, entry 1 the one before. The swap keeps the last id in entry
  // 1, and the older one then trades places with a pick from entry 2 on. {0, 1, 2} becomes {1, 0,
  // 2}, then {2, 0, 1}, and gives 2; the next call gives 1.
  std::swap(ids[0], ids[1]);
  const int p = eng::Random::Range(2, int(ids.size()));
  std::swap(ids[size_t(p)], ids[0]);
  return ids[0];
}

int32_t FinishGameBase::ChooseVariantAvoidingOne(std::vector<int32_t>& ids) {
  if (ids.empty()) return 0;
  if (ids.size() < 2) return ids[0];
  const int p = eng::Random::Range(1, int(ids.size()));
  std::swap(ids[size_t(p)], ids[0]);
  return ids[0];
}

void FinishGameBase::SetUp(IMovable* player_movable) {
  _player_movable = eng::Ref<IMovable>(player_movable, dynamic_cast<const eng::Object*>(player_movable));
  _current_wave_index = 0;
  _prev_wave_index = -1;
  Co::End(_player_move_co);
  _player_move_co.reset();
  TweenUtility::Reset(_tweens, "", false);
  TweenUtility::Pause(_tweens);
  const std::vector<WavePointBase*> points = WavePointsBase();
  for (size_t i = 0; i < points.size(); ++i) _SetWaveObjectsActive(i, int32_t(i) < MAX_SHOW_WAVE_NUM);
}

void FinishGameBase::TearDown() {
  Co::End(_player_move_co);
  _player_move_co.reset();
  _player_movable.reset();
}

void FinishGameBase::_SetWaveObjectsActive(size_t index, bool active) {
  const std::vector<WavePointBase*> points = WavePointsBase();
  if (index >= points.size() || !points[index]) return;
  if (eng::Transform* root = points[index]->objectRoot.get()) root->gameObject()->SetActive(active);
}

void FinishGameBase::PlayerMove() {
  // The indices are compared but not changed here, so a call made while they still differ ends the
  // walk under way and starts it over.
  if (_current_wave_index == _prev_wave_index) return;
  Co::End(_player_move_co);
  _player_move_co = Co::Run(_StartPlayerMove());
}

Routine FinishGameBase::_StartPlayerMove() {
  const int32_t index = _current_wave_index;
  if (index < 0 || size_t(index) >= WavePointsBase().size()) co_return;
  _SetWaveObjectsActive(size_t(index), true);
  _SetWaveObjectsActive(size_t(index) + 1, true);
  if (index > 0) co_yield Wait::Seconds(0.1f);
  const std::vector<WavePointBase*> points = WavePointsBase();
  if (size_t(index) >= points.size() || !points[size_t(index)]) co_return;
  WavePointBase& point = *points[size_t(index)];
  IMovable* movable = _player_movable.get();
  eng::Transform* to = point.playerPoint.get();
  // Done before the check below, so the collider goes off even with no character or no point to
  // walk to.
  if (eng::Collider* blocking = point.blockingCollider.get()) blocking->setEnabled(false);
  if (!movable || !to) co_return;
  Routine move = movable->LerpMovement(to->position(), _player_move_duration, _move_curve);
  co_yield move;
}

}  // namespace Orvane
