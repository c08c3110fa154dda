/*
 * Leads the player through a row of doors, each opened by connecting its circles. Execute calls
 * three steps per frame: _ShowTarget starts the approach to a new door, _DrawLine draws the
 * connection so far, and _UpdateWaveIndex decides when the input is over and starts _WaveClear.
 * The steps and their routines share the wave index, its previous value, the isMoving flag of each
 * wave and the input clock. SetUp must have rented the doors before Execute runs, and TearDown
 * gives them back.
 */
#include "game/opponents/finish/connect_slash_game.h"

#include <fmt/format.h>

#include "engine/core/game_object.h"
#include "engine/core/input.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "game/frame/routine/co.h"
#include "game/frame/routine/wait.h"
#include "game/frame/settings/game_settings.h"
#include "game/frame/util/extend_method_scene_object.h"
#include "game/stage/particle_emitter.h"
#include "game/stage/stage_services.h"
#include "game/ui/tween/tween_utility.h"

namespace Orvane {

ENG_REGISTER(ConnectSlashGame)

namespace {
bool IsPointerHeld() { return eng::Input::GetMouseButton(0) || eng::Input::touchCount() > 0; }
}  // namespace

std::vector<FinishGameBase::WavePointBase*> ConnectSlashGame::WavePointsBase() {
  std::vector<WavePointBase*> out;
  for (auto& p : _wave_points) out.push_back(&p);
  return out;
}

std::string ConnectSlashGame::DoorName(int32_t variant, int32_t pattern) {
  // A variant outside the table uses the first stem. The pattern is padded to two digits, so 3
  // becomes "03".
  const char* stem = variant >= 0 && size_t(variant) < _variants.size() ? _variants[size_t(variant)] : _variants[0];
  return fmt::format("{}{:02}", stem, pattern);
}

ConnectSlashDoor* ConnectSlashGame::door(size_t wave) const {
  return wave < _wave_points.size() ? _wave_points[wave].door.get() : nullptr;
}

bool ConnectSlashGame::IsWaveClearRunning() const { return Co::IsRun(_wave_clear_co); }

void ConnectSlashGame::SetUp(IMovable* player_movable) {
  FinishGameBase::SetUp(player_movable);
  std::vector<int32_t> pool;
  auto refill = [this, &pool] {
    for (int32_t i = 0; i < _max_door_pattern_num; ++i) pool.push_back(i);
  };
  refill();
  _current_variant = ChooseVariantAvoidingOne(_variant_ids);
  _chosen_patterns.clear();
  for (ConnectSlashWavePoint& point : _wave_points) {
    point.isMoving = false;
    point.door.reset();
    // More doors than patterns would run out; start again rather than leave a gap.
    if (pool.empty()) refill();
    // Only a pattern maximum of 0 or less leaves the pool empty after a refill; the remaining
    // waves then have no door.
    if (pool.empty()) break;
    const size_t pick = size_t(eng::Random::Range(0, int(pool.size())));
    const int32_t pattern = pool[pick];
    // Removing the drawn pattern keeps doors from repeating until every pattern has been used
    // once.
    pool.erase(pool.begin() + std::ptrdiff_t(pick));
    _chosen_patterns.push_back(pattern);
    const std::string name = DoorName(_current_variant, pattern);
    ConnectSlashDoor* door = StagePool::Rent<ConnectSlashDoor>(name);
    if (!door) {
      eng::Log::Debug("{}: no door \"{}\" in the pool", gameObject()->name(), name);
      // The wave stays without a door, and _UpdateWaveIndex steps over it.
      continue;
    }
    door->gameObject()->SetActive(true);
    door->transform()->SetParent(point.objectRoot.get(), false);
    ExtendMethodSceneObject::ResetTransform(door->transform());
    door->SetUp();
    point.door = door;
  }
  _current_time = 0.0f;
  _main_camera = StageServices::GetCamera("MainCamera");

  // A line left from an earlier SetUp is destroyed first, so that two never exist side by side.
  if (eng::LineRenderer* old = _line_renderer.get()) eng::Destroy(old->gameObject());
  eng::GameObject* line_object = eng::GameObject::Create("LineRendererObject");
  line_object->setLayer(int(GameSettings::eLayer::Model));
  auto* line = line_object->AddComponent<eng::LineRenderer>();
  line->setPositionCount(0);
  if (_line_renderer_data.material) line->sharedMaterials = {_line_renderer_data.material};
  line->colorGradient = _line_renderer_data.color;
  line->startWidth = _line_renderer_data.startWidth;
  line->endWidth = _line_renderer_data.endWidth;
  _line_renderer = line;
}

Routine ConnectSlashGame::Execute() {
  if (IMovable* m = _player_movable.get()) {
    Co::Run(m->ResetLookAt(0.3f));
    if (const ConnectSlashDoor* first = door(0)) Co::Run(m->SlerpRotate(first->transform()->rotation(), 0.3f));
  }
  co_yield TweenUtility::PlayWhileEnd(_tweens, "", false);
  while (size_t(_current_wave_index) < _wave_points.size()) {
    // _ShowTarget must run before _UpdateWaveIndex, which sets the previous index equal to the
    // current one. The other way round, a step made by _WaveClear between two frames would be
    // overwritten before it was noticed, and the next door would not be approached.
    _ShowTarget();
    _DrawLine();
    _UpdateWaveIndex();
    co_yield nullptr;
  }
}

void ConnectSlashGame::_ShowTarget() {
  if (_current_wave_index == _prev_wave_index) return;
  // An approach still under way is ended, so only the routine of the newest wave can show circles.
  Co::End(_show_target_co);
  _show_target_co = Co::Run(_ShowTargetRoutine(_current_wave_index));
}

Routine ConnectSlashGame::_ShowTargetRoutine(int32_t index) {
  if (index < 0 || size_t(index) >= _wave_points.size()) co_return;
  // While this flag is set, _UpdateWaveIndex neither runs the clock nor clears the wave.
  _wave_points[size_t(index)].isMoving = true;
  // The pieces are cut ahead of time; a door shown before its last piece
  // arrived would be switched off again by the cut.
  if (ConnectSlashDoor* d = door(size_t(index))) {
    // The condition is tested over several frames, so it holds a Ref rather than a pointer; a door
    // that is gone ends the wait.
    eng::Ref<ConnectSlashDoor> held(d);
    Routine ready = Wait::Until([held] {
      const ConnectSlashDoor* live = held.get();
      return !live || live->IsPreCutDone();
    });
    co_yield ready;
    if (ConnectSlashDoor* live = held.get()) live->ShowDoorModel();
  }
  Co::End(_player_move_co);
  _player_move_co = Co::Run(_StartPlayerMove());
  Routine walk = Wait::While([this] { return Co::IsRun(_player_move_co); });
  co_yield walk;
  // The wave list is checked again because frames have passed since the check at the top.
  if (size_t(index) >= _wave_points.size()) co_return;
  _wave_points[size_t(index)].isMoving = false;
  if (ConnectSlashDoor* d = door(size_t(index))) d->ShowTargets();
  // The previous wave is switched off only once the walk has ended, so its opened door does not
  // vanish while the character is leaving it.
  if (index > 0) _SetWaveObjectsActive(size_t(index - 1), false);
}

void ConnectSlashGame::_DrawLine() {
  // The line keeps its last shape during the collapse; _WaveClear empties it afterwards.
  if (IsWaveClearRunning()) return;
  eng::LineRenderer* line = _line_renderer.get();
  const ConnectSlashDoor* d = currentDoor();
  if (!line || !d) return;
  std::vector<eng::Vector3> points;
  for (size_t i = 0; i < d->ConnectList.size(); ++i) {
    const ConnectTarget* target = d->ConnectList[i].get();
    if (!target) continue;
    const eng::Vector3 at = target->position();
    if (!points.empty()) {
      // The segment starts at the last point added, so a circle that no longer exists is bridged
      // by a straight line between its neighbours.
      const eng::Vector3 from = points.back();
      for (int k = 1; k <= kPointsBetween; ++k) points.push_back(eng::Vec3::Lerp(from, at, float(k) / kPointsBetween));
    }
    points.push_back(at);
  }
  const eng::Camera* camera = _main_camera.get();
  // The loose end follows the pointer while it is held or a circle is connected, and goes once all
  // circles are hit.
  if ((IsPointerHeld() || !d->ConnectList.empty()) && !d->IsComplete() && camera) {
    const eng::Vector3 mouse = eng::Input::mousePosition();
    // Placed one unit beyond the near plane, so that the point lies in front of the camera and is
    // not clipped.
    points.push_back(camera->ScreenToWorldPoint({mouse.x, mouse.y, camera->nearClipPlane + 1.0f}));
  }
  // An empty list is passed on as well, which removes a line drawn earlier.
  line->SetPositions(std::move(points));
}

void ConnectSlashGame::_UpdateWaveIndex() {
  _prev_wave_index = _current_wave_index;
  if (size_t(_current_wave_index) >= _wave_points.size()) return;
  const ConnectSlashWavePoint& point = _wave_points[size_t(_current_wave_index)];
  // Once a clear has started, this keeps later frames from starting a second one for the same
  // door.
  if (point.isMoving || IsWaveClearRunning()) return;
  const ConnectSlashDoor* d = point.door.get();
  if (!d) {
    // No door to open: nothing to wait for.
    ++_current_wave_index;
    return;
  }
  const size_t connected = d->ConnectList.size();
  // The clock starts with the second circle. With fewer than two connected, neither time nor
  // letting go ends the input, so the player can start over at leisure.
  if (connected >= 2) _current_time += eng::Time::deltaTime();
  const bool released = connected >= 2 && !IsPointerHeld();
  // Three things end the input: all circles hit, the pointer let go after at least two, or the
  // time used up. The door opens in each case, even if circles are left.
  if (d->IsComplete() || released || _current_time > _input_duration) {
    Co::End(_wave_clear_co);
    _wave_clear_co = Co::Run(_WaveClear(_current_wave_index));
  }
}

Routine ConnectSlashGame::_WaveClear(int32_t index) {
  if (ConnectSlashDoor* d = door(size_t(index))) {
    Routine collapse = d->Collapse();
    // The wait spans the whole weapon flight; the line, the vibration and the effect follow after
    // the door has burst.
    co_yield collapse;
  }
  if (eng::LineRenderer* line = _line_renderer.get()) line->setPositionCount(0);
  StageServices::Vibrate(StageServices::eVibration::Heavy);
  // The door is looked up again, since the pointer from before the wait may no longer be valid.
  if (const ConnectSlashDoor* d = door(size_t(index))) Co::Run(ParticleEmitter::PlayEffect("EffectMoney01", d->transform()->position()));
  co_yield Wait::Seconds(0.03f);
  _current_time = 0.0f;
  // Comes last: raising the index lets Execute move to the next door, or leave its loop after the
  // final one, so the clock must already be back at 0.
  ++_current_wave_index;
}

void ConnectSlashGame::TearDown() {
  FinishGameBase::TearDown();
  // Both routines work on the doors across frames, so they are stopped before the doors are torn
  // down and returned.
  Co::End(_wave_clear_co);
  Co::End(_show_target_co);
  _wave_clear_co.reset();
  _show_target_co.reset();
  for (ConnectSlashWavePoint& point : _wave_points) {
    if (ConnectSlashDoor* d = point.door.get()) {
      // The door destroys its circles and pieces before it returns to the pool, so the next user
      // does not receive them.
      d->TearDown();
      StagePool::Return(d);
      ExtendMethodSceneObject::ResetTransform(d->transform());
    }
    point.door.reset();
    point.isMoving = false;
  }
  if (eng::LineRenderer* line = _line_renderer.get()) eng::Destroy(line->gameObject());
  _line_renderer.reset();
}

}  // namespace Orvane
