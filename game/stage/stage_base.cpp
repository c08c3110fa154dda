/*
 * Carries a stage from set-up through its waves to the finish and tear-down. SetUp rents the
 * character, scenery and finish game from the pool and hooks up the slow-motion and cut callbacks.
 * While the stage runs, _UpdateWave drives the wave at _current_wave_num, and once that wave is
 * clear the _WaveClear coroutine pays its coins, releases the slow motion and moves the index on.
 * The end tests compare that index with the wave count, so the stage cannot count as clear before
 * the last wave's coroutine has advanced it. TearDown hands the rented objects back.
 */
#include "game/stage/stage_base.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "game/frame/routine/co.h"
#include "game/frame/routine/wait.h"
#include "game/frame/settings/game_constant.h"
#include "game/frame/util/extend_method_scene_object.h"
#include "game/stage/cleaner.h"
#include "game/stage/main_camera_controller.h"
#include "game/stage/play_data.h"
#include "game/stage/player.h"
#include "game/stage/slasher_base.h"
#include "game/stage/slow_objects_holder.h"
#include "game/stage/stage_hud.h"
#include "game/stage/stage_object_base.h"
#include "game/stage/stage_services.h"
#include "game/ui/menu/menu_base.h"

namespace Orvane {

ENG_REGISTER(StageBase)

namespace {
MainCameraController* CameraRig() {
  return MainCameraController::IsAvailable() ? MainCameraController::instance() : nullptr;
}
IInGameHud* Hud() { return StagePool::Rent<IInGameHud>(IInGameHud::kPoolName); }
const char* FinishGameName(eFinishGameType type) {
  switch (type) {
    case eFinishGameType::Bamboo: return "BambooSlashGame";
    case eFinishGameType::Connect: return "ConnectSlashGame";
    case eFinishGameType::Firewood: return "FirewoodSlashGame";
    default: return nullptr;
  }
}
}  // namespace

// ---- set-up and tear-down ----------------------------------------------------

void StageBase::SetUp() {
  IsWavePlaying = false;
  StageObjectBase::SlowMode = eSlowMode::None;
  CutNum = 0;
  if (!_goal_point) _goal_point = transform()->Find("GoalArea");

  _current_wave_num = 0;
  // Splats use the first wave as their floor from the start; _WaveClear moves the floor on with
  // the waves.
  if (!_stage_waves.empty() && _stage_waves.front()) SplatEffect::floor = _stage_waves.front()->transform();

  _begin_slow_time = eng::Time::time();
  _is_fever_mode = false;
  _current_slow_mode = eSlowMode::None;
  _is_bonus_stage = PlayData::IsNowBonusStage();

  _player = StagePool::Rent<Player>("Player");
  Player* player = _player.get();
  if (player) {
    player->gameObject()->SetActive(true);
    CleanerSetUpInfo info{_player_start_point};
    Cleaner::instance()->Register(player, &info);
    Cleaner::instance()->SetUp(player);
    if (IMovable* m = player->GetComponentInChildren<IMovable>(true))
      _player_movable = eng::Ref<IMovable>(m, dynamic_cast<const eng::Object*>(m));
  } else {
    eng::Log::Debug("{}: no \"Player\" template in the pool; the stage runs without a character", gameObject()->name());
  }

  for (size_t i = 0; i < _stage_waves.size(); ++i)
    if (StageWave* w = _stage_waves[i].get()) {
      w->SetUp(player);
      // Only the first wave registers its action here; _UpdateWave does it for whichever wave is
      // current.
      if (i == 0) w->RegisterAction(player);
    }

  // The callbacks capture a ref instead of the bare pointer, so each can test that the stage still
  // exists before calling into it.
  eng::Ref<StageBase> self(this);
  if (player)
    player->SetHitAction([self](eSlowMode mode) {
      if (StageBase* s = self.get()) s->_OnSlowMotion(mode);
    });

  _SetUpMapObject();

  for (const auto& p : _slashables)
    if (IStageProp* prop = p.get()) prop->SetUpAsProp(true);

  if (eng::Transform* t = _temp_player_point.point.get()) t->gameObject()->SetActive(false);

  // Only the current wave reports its cuts; _WaveClear hands the callback on to the next one.
  if (StageWave* first = currentWave())
    first->onCut = [self] {
      if (StageBase* s = self.get()) s->_OnCut();
    };

  const auto* row = PlayData::CurrentStage();
  // Without a stage row the difficulty is 0 and no key bullet is placed.
  _difficulty_level = row ? row->difficultylevel : 0;
  if (row && row->is_exist_key) SetRandomKeyChange();

  const char* name = row ? FinishGameName(row->finish_game_type) : nullptr;
  // A missing row or a type without a finish game ends set-up here with _finish_game empty, and
  // FinishGame then skips that part.
  if (!name) return;
  if (eng::Transform* locator = _finish_game_locator.get()) locator->localScale = eng::Vec3::one;
  IFinishGame* game = StagePool::Rent<IFinishGame>(name);
  auto* component = dynamic_cast<eng::Component*>(game);
  if (!game || !component) return;
  _finish_game = eng::Ref<IFinishGame>(game, component);
  component->transform()->localPosition = eng::Vec3::zero;
  component->transform()->SetParent(_finish_game_locator.get(), false);
  component->gameObject()->SetActive(false);
  game->SetUp(_player_movable.get());
}

void StageBase::TearDown() {
  // The coroutines end first, so neither of these two resumes after the objects it works on have
  // gone back to the pool.
  Co::End(_wave_clear_co);
  Co::End(_player_move_co);
  _wave_clear_co.reset();
  _player_move_co.reset();
  if (Player* p = _player.get()) StagePool::Return(p);
  if (eng::GameObject* m = _map_obj.get()) StagePool::Return(m);
  _player.reset();
  _player_movable.reset();
  _map_obj.reset();
  if (IFinishGame* game = _finish_game.get()) {
    // The finish game cleans up after itself before the pool takes it back.
    game->TearDown();
    if (auto* c = dynamic_cast<eng::Component*>(game)) {
      StagePool::Return(c);
      ExtendMethodSceneObject::ResetTransform(c->transform());
    }
  }
  _finish_game.reset();
  // Lets the camera go, so it does not stay attached to a character that is back in the pool.
  if (MainCameraController* cam = CameraRig()) cam->SetCameraParent(nullptr);
}

void StageBase::_SetUpMapObject() {
  const auto* row = PlayData::CurrentStage();
  // A bonus stage keeps the map object it already has. Any other stage returns the old one and
  // rents anew, which is how a changed environment skin reaches the scenery.
  if (_map_obj && row && row->stage_type == eStageType::Bonus) return;
  if (eng::GameObject* old = _map_obj.get()) StagePool::Return(old);
  _map_obj.reset();
  const int32_t env = row ? row->environment_id : 0;
  // An ordinary name is built from two ids, world and environment; a bonus name uses the
  // environment alone.
  const std::string name = PlayData::IsNowBonusStage()
                               ? PlayData::TemplateName("BonusMapObject_", env)
                               : PlayData::TemplateName(PlayData::TemplateName("MapObject", StageResourceId()) + "_", env);
  _map_obj = StagePool::Rent(name);
  if (eng::GameObject* m = _map_obj.get()) m->SetActive(true);
}

// Rebuilds just the part the changed skin touches, so a skin can change without a new SetUp; other
// types are ignored.
void StageBase::SetUpSkin(eSkinType type) {
  Player* p = _player.get();
  switch (type) {
    case eSkinType::SlashEffect:
      if (p) p->SetUpTrailEffect();
      break;
    case eSkinType::Environment: _SetUpMapObject(); break;
    case eSkinType::Character:
      if (p) p->SetUpCharacter();
      break;
    case eSkinType::Weapon:
      if (p) p->SetUpWeapon();
      break;
    default: break;
  }
}

int32_t StageBase::StageResourceId() const {
  // Before a world is chosen the first world's scenery stands in.
  const int32_t world = PlayData::System().world.currentWorldId;
  return world < 0 ? 0 : world;
}

// Chooses the key bullet by drawing one number over the total bullet count and walking the waves
// until it falls inside one, so waves with more bullets are likelier. The first two waves and
// waves with fewer than two bullets are left out. With counts 5, 4, 3, 1, 2 the sum is 3 + 2 = 5;
// a draw of 3 passes the third wave, becomes 0 and picks bullet 0 of the fifth.
void StageBase::SetRandomKeyChange() {
  if (_stage_waves.empty()) return;
  auto counted = [this](size_t i) -> int32_t {
    const StageWave* w = _stage_waves[i].get();
    const int32_t n = w ? w->GetBulletCount() : 0;
    return n >= 2 ? n : 0;
  };
  int32_t sum = 0;
  for (size_t i = 2; i < _stage_waves.size(); ++i) sum += counted(i);
  if (sum == 0) return;
  int32_t r = eng::Random::Range(0, sum);
  for (size_t i = 2; i < _stage_waves.size(); ++i) {
    const int32_t n = counted(i);
    if (n == 0) continue;
    if (r < n) {
      // A count above zero means a wave was found at this index, so the ref needs no test here.
      _stage_waves[i]->SetChangeKey(r);
      return;
    }
    r -= n;
  }
}

// ---- the run ---------------------------------------------------------------

bool StageBase::IsClear() const {
  // A character that fell is never through, whatever it reached first.
  const Player* p = _player.get();
  return p && p->IsClear && !p->IsGameOver() && _current_wave_num >= int32_t(_stage_waves.size());
}

bool StageBase::IsGameOver() const {
  const Player* p = _player.get();
  return p && p->IsGameOver();
}

bool StageBase::IsPlayingFinishGame() const {
  const Player* p = _player.get();
  return p && p->IsPlayingFinishGame && _current_wave_num >= int32_t(_stage_waves.size());
}

StageWave* StageBase::currentWave() const {
  // Null once the index has passed the last wave, and also for an empty slot; callers take null as
  // nothing to do.
  if (_current_wave_num < 0 || size_t(_current_wave_num) >= _stage_waves.size()) return nullptr;
  return _stage_waves[size_t(_current_wave_num)].get();
}

Routine StageBase::StartGame() {
  if (auto* c = dynamic_cast<eng::Component*>(_finish_game.get())) c->gameObject()->SetActive(false);
  if (MainCameraController* cam = CameraRig()) co_yield cam->ResetInTween();
  if (Player* p = _player.get()) {
    p->ResetHP();
    p->SetActiveModel(false);
  }
}

void StageBase::_Execute() { _UpdateWave(); }

// Walks the path one segment at a time: it waits while a move runs, then starts the next, with the
// turn running beside it for the same duration. A game over stops the move partway; the end of the
// list, or a missing point or movable, ends the walk.
Routine StageBase::_UpdatePlayerMovement() {
  if (_player_movement_points.empty()) co_return;
  size_t index = 0;
  for (;;) {
    if (IsGameOver()) {
      Co::End(_player_move_co);
      co_return;
    }
    if (Co::IsRun(_player_move_co)) {
      co_yield nullptr;
      continue;
    }
    if (index >= _player_movement_points.size()) {
      Co::End(_player_move_co);
      co_return;
    }
    Co::End(_player_move_co);
    const PlayerMovementInfo info = _player_movement_points[index];
    eng::Transform* point = info.point.get();
    IMovable* movable = _player_movable.get();
    if (!point || !movable) co_return;
    Co::Run(movable->SlerpRotate(point->rotation(), info.moveDuration));
    switch (info.moveType) {
      case PlayableMovement::eMoveType::Parabola:
        _player_move_co = Co::Run(movable->ParabolaMovement(point->position(), info.parabolaGravity, info.moveDuration));
        break;
      case PlayableMovement::eMoveType::Lerp:
        _player_move_co = Co::Run(movable->LerpMovement(point->position(), info.moveDuration, std::nullopt));
        break;
      // Another move type starts no move, so the next frame goes on to the following segment.
      default: break;
    }
    ++index;
    co_yield nullptr;
  }
}

void StageBase::_UpdateWave() {
  StageWave* wave = currentWave();
  if (!wave) return;
  Player* p = _player.get();
  wave->RegisterAction(p);
  wave->Execute(p, _difficulty_level);
  // The wave can still read as clear during _WaveClear's wait. Without the IsRun test the
  // coroutine would start again, paying the wave twice and moving the index too far.
  if (wave->IsClear() && !Co::IsRun(_wave_clear_co)) {
    Co::End(_wave_clear_co);
    _wave_clear_co = Co::Run(_WaveClear());
  }
}

void StageBase::_OnSlowMotion(eSlowMode mode) {
  const Player* p = _player.get();
  // A hit that comes after the character is through or has fallen must not slow the stage again.
  if (!p || p->IsClear || p->IsGameOver()) return;
  SlowObjectsHolder::instance()->SlowAll(mode);
  _is_fever_mode = false;
  _current_slow_mode = mode;
  // Both the fever gauge and the wave's coins are measured from this moment, so each new slow
  // motion restarts the clock.
  _begin_slow_time = eng::Time::time();
  IsWavePlaying = true;
}

void StageBase::_OnCut() {
  ++CutNum;
  IInGameHud* hud = Hud();
  if (_is_bonus_stage && hud) hud->SetHitNum(CutNum);
  // Cuts in a boss's slow motion or in fever mode add nothing to the gauge. Otherwise the time
  // since the slow motion began is passed: begun at 10.0 s and cut at 10.4 s, it is 0.4.
  if (_current_slow_mode != eSlowMode::Boss && !_is_fever_mode && hud)
    hud->AddFeverGauge(eng::Time::time() - _begin_slow_time);
}

Routine StageBase::_WaveClear() {
  IsWavePlaying = false;
  // Paid before the wait and before the index moves: _GetCoin reads the current wave and the
  // elapsed time, and paying later would count the 0.3 s delay against the player.
  _GetCoin();
  co_yield Wait::Seconds(0.3f);
  SlowObjectsHolder::instance()->ReleaseAll();
  _current_slow_mode = eSlowMode::None;
  _is_fever_mode = false;
  // Dropped before the index moves, so a late cut in the old wave no longer counts.
  if (StageWave* cleared = currentWave()) cleared->onCut = nullptr;
  // After the last wave this makes currentWave return null and lets the end tests come true.
  ++_current_wave_num;
  if (StageWave* next = currentWave()) {
    eng::Ref<StageBase> self(this);
    next->onCut = [self] {
      if (StageBase* s = self.get()) s->_OnCut();
    };
    SplatEffect::floor = next->transform();
  }
}

// Sums the waves whether cleared or not; _GetCoin uses the result as the total that a wave's share
// is measured against.
int32_t StageBase::GetCutObjectNum() const {
  int32_t total = 0;
  for (const auto& w : _stage_waves)
    if (const StageWave* wave = w.get()) total += wave->CutObjectNum();
  return total;
}

// Pays the wave's share of the stage's coins times a factor for speed. For 10 of 40 cuts and 200
// coins the share is 50; an entry of 0.5 s per cut allows 5 s, so clearing in 4 s at its factor
// 1.5 pays 75.
int32_t StageBase::WaveCoins(int32_t n, int32_t total, int32_t stage_coins, float elapsed) {
  float magnification = 1.0f;
  const auto& infos = GameConstant::settings().WaveCoinInfos;
  if (!infos.empty()) {
    // A wave slower than every limit keeps the last entry's factor. The first entry that fits
    // wins, so the list has to run from the shortest duration to the longest.
    magnification = infos.back().magnification;
    for (const auto& info : infos)
      if (info.duration * float(n) >= elapsed) {
        magnification = info.magnification;
        break;
      }
  }
  // A stage whose waves ask for no cuts has nothing to share out.
  if (total <= 0) return 0;
  // The share and the final product are each cut to whole coins, so waves can add up to less than
  // the stage's coins: three equal waves of 100 coins give 33 each.
  const int32_t base = int32_t(float(n) / float(total) * float(stage_coins));
  return int32_t(magnification * float(base));
}

void StageBase::_GetCoin() {
  const StageWave* wave = currentWave();
  if (!wave) return;
  const auto* row = PlayData::CurrentStage();
  const int32_t amount = WaveCoins(wave->CutObjectNum(), GetCutObjectNum(), row ? row->total_get_coin : 0,
                                   eng::Time::time() - _begin_slow_time);
  if (IInGameHud* hud = Hud()) Co::Run(hud->GetCoin(amount));
}

// Measures progress along local z: at 10 of a goal at 40 it is 0.25. The result is not clamped, so
// it passes 1 beyond the goal, and a missing character or goal reads as 1.
float StageBase::GetProgress() const {
  const Player* p = _player.get();
  const eng::Transform* goal = _goal_point.get();
  if (!p || !goal) return 1.0f;
  // A goal on the start line would divide by zero; the run is all there is.
  if (goal->localPosition.z == 0.0f) return 1.0f;
  return p->transform()->localPosition.z / goal->localPosition.z;
}

void StageBase::PlayFeverMode() {
  // Keeps cuts from filling the gauge until a new slow motion or the wave's clearing drops the
  // flag.
  _is_fever_mode = true;
  if (Player* p = _player.get()) Co::Run(p->FeverSlash());
}

// Runs after every kind of ending: the finish game is played only if the character reached it,
// then the character is stopped. The character is looked up afresh after the yields, as it may
// have gone meanwhile.
Routine StageBase::FinishGame() {
  Player* p = _player.get();
  if (IsPlayingFinishGame())
    if (IFinishGame* game = _finish_game.get()) {
      if (IInGameHud* hud = Hud()) co_yield hud->OnFinishGameEvent();
      if (MenuBase* confetti = StagePool::Rent<MenuBase>("Canvas_Confetti")) Co::Run(confetti->Open());
      if (auto* c = dynamic_cast<eng::Component*>(game)) c->gameObject()->SetActive(true);
      if ((p = _player.get())) p->SetFinishGame(game->Kind());
      // A game over ends the play, the finish game with it: the finish game
      // takes no strokes from a fallen character and would wait for good.
      Routine play = Co::Run(game->Execute());
      while (Co::IsRun(play) && !IsGameOver()) co_yield nullptr;
      Co::End(play);
    }
  if ((p = _player.get())) {
    p->GameClear();
    p->Stop();
  }
  // A game over leaves here, without the model being shown or the closing camera move.
  if (!IsClear()) co_return;
  if ((p = _player.get())) p->SetActiveModel(true);
  if (MainCameraController* cam = CameraRig()) co_yield cam->PlayEndLevelTween();
  co_yield Wait::Seconds(0.5f);
}

}  // namespace Orvane
