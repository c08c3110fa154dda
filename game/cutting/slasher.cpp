/*
 * Takes a hit on an object through its checks, its gimmick and the slicer to its defeat, with one
 * SlashInfo per target carrying hit position, direction, angle and effect state between the steps.
 * Cut fills that entry and sends the mesh off; the answer comes back to OnCuttedHandler, which
 * some gimmick kinds reach without the slicer. Handlers called on the way can destroy the target
 * or change the map, so entries are looked up again afterwards rather than held. SetUp must run
 * before a stage's cuts, since it prepares the slicer and clears what the last stage left.
 */
#include "game/cutting/slasher.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "game/content/master/master_data_manager.h"
#include "game/content/master/slash_effect_id_table.h"
#include "game/cutting/cut_target.h"
#include "game/cutting/cutting_hooks.h"
#include "game/frame/routine/co.h"
#include "game/frame/routine/wait.h"
#include "game/stage/gimmick.h"
#include "game/stage/play_data.h"
#include "game/stage/stage_services.h"

namespace Orvane {

ENG_REGISTER(Slasher)

namespace {

bool IsZero(const eng::Vector3& v) { return v.x == 0.0f && v.y == 0.0f && v.z == 0.0f; }

}  // namespace

// The factor turns radians into degrees: a stroke straight up, (0, 1), gives 90 and one to the
// left, (-1, 0), gives 180.
float Slasher::AngleZ(const eng::Vector3& dir) { return std::atan2(dir.y, dir.x) * 57.29578f; }

std::string Slasher::SlashEffectName() {
  const int32_t resource_id = PlayData::EquippedResourceId(eSkinType::SlashEffect);
  int32_t effect_type = 0;
  const auto* table = MasterDataManager::Table<MasterData_SlashEffectId>();
  // The resource id serves as a row index. The sign is tested before the cast, because -1 as
  // size_t would be a huge number; without a row the effect type stays 0.
  if (table && resource_id >= 0 && size_t(resource_id) < table->rows().size()) {
    effect_type = table->rows()[size_t(resource_id)].effect_type;
  } else {
    eng::Log::Debug("slash effect: no slash_effect_id row at {}; the first effect stands in", resource_id);
  }
  return PlayData::TemplateName("EffectSlash", effect_type);
}

void Slasher::_FetchCutter() {
  if (_cutter) return;
  _cutter = GetComponent<MeshSlicer>();
  if (!_cutter) _cutter = gameObject()->AddComponent<MeshSlicer>();
}

Slasher::SlashInfo* Slasher::_Info(const eng::GameObject* target) {
  if (!target) return nullptr;
  // The cast only serves to build the map's key; the target itself is not changed.
  auto it = _slash_info_dict.find(eng::Ref<eng::GameObject>(const_cast<eng::GameObject*>(target)));
  return it == _slash_info_dict.end() ? nullptr : &it->second;
}

Slasher::SlashInfo* Slasher::_Info(const eng::Ref<eng::GameObject>& key) {
  auto it = _slash_info_dict.find(key);
  return it == _slash_info_dict.end() ? nullptr : &it->second;
}

const Slasher::SlashInfo* Slasher::FindSlashInfo(const eng::GameObject* target) const {
  return const_cast<Slasher*>(this)->_Info(target);
}

void Slasher::SetUp() {
  _FetchCutter();
  if (!_main_camera) _main_camera = StageServices::GetCamera("MainCamera");
  if (MeshSlicer* cutter = _cutter.get()) {
    cutter->Initialize();
    cutter->SetUp(false);
  }
  SlasherBase::SetUp();
  // Ends the running effect routines before the map is cleared, so none of them goes on with an
  // entry from the previous set-up.
  _ReturnAllEffects();
  _slash_info_dict.clear();
  _slash_info_dict.reserve(8);
  _pause_obj_list.clear();
  _pause_obj_list.reserve(8);
  Co::End(_sword_movement_co);
  _ReturnSword();
}

void Slasher::OnDestroy() {
  SlasherBase::OnDestroy();
  _ReturnAllEffects();
  _ReturnSword();
}

void Slasher::Cut(eng::GameObject* target, eng::Vector3 hit_pos, eng::Vector3 normal, eng::Vector3 dir,
                  float effect_pause_on_time, bool is_ignore_gimmick) {
  if (!target) return;
  CutTarget* cut_target = target->GetComponent<CutTarget>();
  IDefeatable* defeatable = target->GetComponent<IDefeatable>();
  if (!cut_target || !defeatable || !defeatable->CanSlash()) return;

  const eng::Ref<eng::GameObject> key(target);
  if (!_Info(target)) {
    // Entries of objects gone for good are dropped as new ones come.
    if (_slash_info_dict.size() >= 64)
      std::erase_if(_slash_info_dict, [](const auto& entry) { return !entry.first; });
    // The freeze time is taken only when the entry is made. A later hit on a target already in the
    // map keeps the stored value, which the effect sets to -1 once it has played.
    _slash_info_dict[key].pauseOnTime = effect_pause_on_time;
  }
  SlashInfo* info = _Info(target);

  if (defeatable->IsDefeated() || info->isCutting) {
    // A target already defeated, or still with the slicer, is not cut again; a stroke of any
    // strength but 0 ends here without an effect.
    if (slashStrength != 0) return;
    // The crossing stroke shows an extra effect turned across the first.
    info->angleZ += 90.0f;
    // The turn is lent to this one effect: a stroke at 30 degrees shows the extra one at 120, then
    // the entry goes back to 30. It works only if the routine reads angleZ before _StartEffect
    // returns.
    _StartEffect(_PlaySlashEffect(key, true));
    if (SlashInfo* again = _Info(target)) again->angleZ -= 90.0f;
    return;
  }

  info->hitPos = hit_pos;
  // A hit without direction keeps the direction and angle of the one before. In a new entry both
  // are zero, and then no weapon flies.
  if (!IsZero(dir)) {
    info->dir = dir;
    info->angleZ = AngleZ(dir);
  }

  if (IGimmick* gimmick = target->GetComponent<IGimmick>()) {
    GimmickConditionsInfo conditions;
    conditions.slashDir = dir;
    const eGimmickKind kind = gimmick->GimmickKind();
    if (kind == eGimmickKind::NumberSlash) {
      // A null list means that the hit shows, sounds and vibrates without defeating the target.
      // Control then goes on to CanSlash, which decides whether this stroke also cuts it.
      OnCuttedHandler(true, nullptr, nullptr, target);
      conditions.slashStrength = std::max(conditions.slashStrength, slashStrength);
    } else if (kind == eGimmickKind::Shuriken) {
      if (auto* shuriken = dynamic_cast<IShurikenGimmick*>(gimmick)) shuriken->SetUp(this, nullptr);
      const std::vector<eng::Ref<eng::GameObject>> no_pieces;
      // An empty list, unlike a null one, does defeat the target, only without pieces. The slicer
      // is not needed, hence the return.
      OnCuttedHandler(true, &no_pieces, nullptr, target);
      return;
    }
    // The handler above may have destroyed the target, and the gimmick pointer would then be
    // dangling.
    if (!key) return;
    if (!gimmick->CanSlash(conditions) && !is_ignore_gimmick) {
      // Only these two kinds show a miss, and no new one starts while the last miss routine still
      // runs.
      if ((kind == eGimmickKind::SlashAngle || kind == eGimmickKind::BlockingBarrier) &&
          !Co::IsRun(_play_slash_failed_co))
        _play_slash_failed_co = Co::Run(_PlaySlashFailedEffect(hit_pos));
      return;
    }
  }

  info = _Info(target);
  _FetchCutter();
  MeshSlicer* cutter = _cutter.get();
  if (!info || !cutter) return;
  // Set before the request, so that an answer given within the call can clear it again. Set
  // afterwards, it would stay on and block later cuts of this target.
  info->isCutting = true;
  // The answer may come after this slasher is gone; the callback then finds an empty reference and
  // does nothing.
  eng::Ref<Slasher> self(this);
  cutter->Cut(
      cut_target, hit_pos, normal,
      [self](bool success, const std::vector<eng::Ref<eng::GameObject>>& pieces, const CutPlane& plane,
             eng::Object* userdata) {
        if (Slasher* s = self.get()) s->OnCuttedHandler(success, success ? &pieces : nullptr, &plane, userdata);
      },
      target);
}

void Slasher::OnCuttedHandler(bool success, const std::vector<eng::Ref<eng::GameObject>>* cutted_objects,
                              const CutPlane* plane, eng::Object* userdata) {
  auto* target = dynamic_cast<eng::GameObject*>(userdata);
  if (!target) return;
  IDefeatable* defeatable = target->GetComponent<IDefeatable>();
  SlashInfo* info = _Info(target);
  if (!defeatable || !info) return;
  // A failed cut only lifts the flag, so the next stroke may try the same target again.
  if (!success || defeatable->IsDefeated()) {
    info->isCutting = false;
    return;
  }

  const eng::Ref<eng::GameObject> held(target);
  _StartEffect(_PlaySlashEffect(held, false));
  if (cutted_objects) {
    DefeatObjectInfo defeat;
    defeat.cutObjects = *cutted_objects;
    if (plane) defeat.plane = *plane;
    defeatable->Defeat(defeat);
    // The wave's handlers may end the stage; the defeatable is reached through its object.
    if (held) {
      // Objects that count as defeat objects are announced to the OnCut listeners; the others
      // react by themselves.
      if (defeatable->IsDefeatObject()) OnCut.Invoke(defeat.cutObjects, defeat.plane, defeatable);
      else defeatable->DefeatReaction(defeat);
    }
  }
  // Handlers may have asked for more cuts, and the map may have moved.
  info = _Info(target);
  // The routine gets its own copy of the entry, so later changes to the map don't reach a weapon
  // in flight.
  if (info && !IsZero(info->dir)) {
    Co::End(_sword_movement_co);
    _sword_movement_co = Co::Run(_PlaySwordMovement(*info, held));
  }
  StageServices::Vibrate(StageServices::eVibration::Light);
  StageServices::PlaySE(GameConstant::eSE::Swing);
  StageServices::PlaySE(GameConstant::eSE::Slash);
  // Cleared last: after a slicer answer, a cut that the handlers ask for on this same target meets
  // the crossing-stroke branch instead of a second slicing.
  if (SlashInfo* now = _Info(target)) now->isCutting = false;
}

Routine Slasher::ReleasePause() {
  // Works on a copy, because effects that freeze during the waits add to the list.
  const std::vector<eng::Ref<eng::GameObject>> targets = _pause_obj_list;
  // Timed from the first release, so that the n-th comes n intervals after
  // it (rounded up to a frame) rather than drifting by a frame per wait.
  const float start = eng::Time::time();
  // With frames of 1/60 s the second release, due at 0.02 s, comes at about 0.033 s and the third,
  // due at 0.04 s, at 0.05 s. The small margin keeps float rounding from costing a further frame.
  for (size_t i = 0; i < targets.size(); ++i) {
    while (eng::Time::time() - start < kReleaseInterval * float(i) - 1e-4f) co_yield nullptr;
    // The entry still holds the frozen emitter and a freeze time of -1, so this call resumes that
    // emitter and lets it play out.
    _StartEffect(_PlaySlashEffect(targets[i], false));
    StageServices::Vibrate(StageServices::eVibration::Heavy);
  }
  // Only the released ones: a target frozen meanwhile waits for the next release.
  for (const auto& t : targets)
    if (auto it = std::find(_pause_obj_list.begin(), _pause_obj_list.end(), t); it != _pause_obj_list.end())
      _pause_obj_list.erase(it);
}

}  // namespace Orvane
