/*
 * Runs a finish game in which waves of stalks must be cut down in order. SetUp picks one look for
 * the whole game, rents a group from the pool for each wave and lists its standing stalks in the
 * wave point. Execute then polls those lists once per frame and moves the wave index on, and
 * TearDown gives the groups back. _groups runs parallel to _wave_points, so one index serves both.
 */
#include "game/opponents/finish/bamboo_slash_game.h"

#include <fmt/format.h>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "game/frame/util/extend_method_scene_object.h"
#include "game/stage/stage_services.h"
#include "game/ui/tween/tween_utility.h"

namespace Orvane {

ENG_REGISTER(BambooSlashGame)

namespace {
bool ShownWithin(const eng::Transform* t, const eng::Transform* root) {
  // Climbs from the stalk and stops below `root`, so the active state of the group and of its
  // parents plays no part.
  for (; t && t != root; t = t->parent())
    if (!t->gameObject()->activeSelf()) return false;
  return true;
}
}  // namespace

std::vector<FinishGameBase::WavePointBase*> BambooSlashGame::WavePointsBase() {
  std::vector<WavePointBase*> out;
  for (auto& p : _wave_points) out.push_back(&p);
  return out;
}

std::string BambooSlashGame::GroupName(int32_t variant, const BambooIndexData& pair) {
  // A variant outside the table falls back to the first stem: -1 with the pair {0, 3} gives
  // "BambooPattern05_00_03".
  const char* stem = variant >= 0 && size_t(variant) < _variants.size() ? _variants[size_t(variant)] : _variants[0];
  return fmt::format("{}{:02}_{:02}", stem, pair.dirIndex, pair.kindIndex);
}

void BambooSlashGame::SetUp(IMovable* player_movable) {
  FinishGameBase::SetUp(player_movable);
  std::vector<BambooIndexData> pairs;
  auto refill = [this, &pairs] {
    for (int32_t dir = 0; dir < _max_bamboo_dir_num; ++dir)
      for (int32_t kind = 0; kind < _max_bamboo_kind_num; ++kind) pairs.push_back({dir, kind});
  };
  refill();
  _current_variant = ChooseVariantAvoidingTwo(_variant_ids);
  _groups.assign(_wave_points.size(), {});
  _chosen_pairs.clear();
  for (size_t i = 0; i < _wave_points.size(); ++i) {
    BambooSlashWavePoint& point = _wave_points[i];
    point.bamboos.clear();
    // More waves than pairs would run out; start the list again rather than
    // leave a wave without stalks.
    if (pairs.empty()) refill();
    // Still empty after a refill means that one of the two maximums is 0 or less, so there is
    // nothing to draw for the remaining waves either.
    if (pairs.empty()) break;
    const size_t pick = size_t(eng::Random::Range(0, int(pairs.size())));
    const BambooIndexData pair = pairs[pick];
    // Drawn pairs leave the list, so none repeats until all are used; with 4 by 4 pairs that is
    // the first 16 waves.
    pairs.erase(pairs.begin() + std::ptrdiff_t(pick));
    _chosen_pairs.push_back(pair);
    const std::string name = GroupName(_current_variant, pair);
    BambooGroup* group = StagePool::Rent<BambooGroup>(name);
    if (!group) {
      eng::Log::Debug("{}: no bamboo group \"{}\" in the pool", gameObject()->name(), name);
      // This wave keeps an empty stalk list, which IsWaveDefeated reads as done, so the game
      // passes over it instead of getting stuck.
      continue;
    }
    _groups[i] = group;
    group->gameObject()->SetActive(true);
    group->transform()->SetParent(point.objectRoot.get(), false);
    ExtendMethodSceneObject::ResetTransform(group->transform());
    group->SetUp();
    // Hidden stalks cannot be cut, so only the standing ones count. The
    // game itself may still be switched off here: what counts is whether
    // the stalk stands within its group.
    for (MeshCombineObject* stalk : group->gameObject()->GetComponentsInChildren<MeshCombineObject>(true)) {
      if (!ShownWithin(stalk->transform(), group->transform())) continue;
      stalk->SetUp();
      point.bamboos.emplace_back(stalk);
    }
  }
}

bool BambooSlashGame::IsWaveDefeated(size_t wave) const {
  if (wave >= _wave_points.size()) return true;
  // A stalk whose object no longer exists counts as down, as does a wave index past the end.
  for (const auto& ref : _wave_points[wave].bamboos)
    if (const MeshCombineObject* stalk = ref.get(); stalk && !stalk->IsDefeat()) return false;
  return true;
}

Routine BambooSlashGame::Execute() {
  co_yield TweenUtility::PlayWhileEnd(_tweens, "", false);
  while (size_t(_current_wave_index) < _wave_points.size()) {
    PlayerMove();
    // Copied before the index can rise, so after a wave falls the two differ during the next
    // PlayerMove call.
    _prev_wave_index = _current_wave_index;
    if (IsWaveDefeated(size_t(_current_wave_index))) ++_current_wave_index;
    co_yield nullptr;
  }
}

void BambooSlashGame::TearDown() {
  FinishGameBase::TearDown();
  for (size_t i = 0; i < _wave_points.size(); ++i) {
    // The stalks are torn down while their group is still held; only then does the group go back
    // to the pool.
    for (const auto& ref : _wave_points[i].bamboos)
      if (MeshCombineObject* stalk = ref.get()) stalk->TearDown();
    _wave_points[i].bamboos.clear();
    if (i < _groups.size())
      if (BambooGroup* group = _groups[i].get()) {
        StagePool::Return(group);
        ExtendMethodSceneObject::ResetTransform(group->transform());
      }
  }
  _groups.clear();
}

}  // namespace Orvane
