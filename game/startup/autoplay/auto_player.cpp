#include "game/startup/autoplay/auto_player.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>

#include <fmt/format.h>

#include "engine/canvas/button.h"
#include "engine/core/input.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "game/content/save/save_data_holder.h"
#include "game/cutting/mesh_slicer.h"
#include "game/frame/part/part_manager.h"
#include "game/frame/pool/resource_pack.h"
#include "game/progression/menu_chest.h"
#include "game/screens/item_world_select.h"
#include "game/screens/menu_in_game.h"
#include "game/screens/menu_result.h"
#include "game/screens/menu_title.h"
#include "game/screens/menu_world_select.h"
#include "game/stage/defeatable.h"
#include "game/stage/gimmick.h"
#include "game/stage/player.h"
#include "game/stage/slow_objects_holder.h"
#include "game/stage/stage_object_base.h"
#include "game/stage/stage_services.h"
#include "game/startup/autoplay/boss_strokes.h"
#include "game/startup/autoplay/finish_strokes.h"

namespace Orvane {

namespace {

constexpr float kFps = 60.0f;

// Screens that are part of the play or decorate it, never tapped through.
constexpr std::array<std::string_view, 11> kNotDialogs{
    "Canvas_Title",     "Canvas_InGame",      "Canvas_Coin",    "Canvas_CoinEffect", "Canvas_ChestKey", "Canvas_Confetti",
    "Canvas_WorldResult", "Canvas_Loading", "Canvas_Ads",     "Canvas_BossCutin",  "Canvas_FeverSlash"};

// What a player taps to move on, best first; videos are never watched.
constexpr std::array<std::string_view, 7> kMoveOn{"CoinButton", "GetButton", "NextButton", "CloseButton",
                                                  "OKButton",   "NoThanks",  "SkinButton"};

// Cuts answered in the frame they were asked for, whatever the machine's
// load, so that a seed plays the same every time.
void WaitForEveryCut() {
  for (eng::GameObject* g : eng::World::current().objects())
    if (g)
      if (auto* slicer = g->GetComponent<MeshSlicer>()) slicer->_result_wait_ms = 2000.0f;
}

bool Usable(const eng::Button* b) {
  return b && b->gameObject()->activeInHierarchy() && b->enabled() && b->IsInteractable();
}

// What a stage that would not end was waiting on, for the line the bot logs
// when it gives up on it: the wave, the slow motion, the character and the
// targets still standing.
std::string StageState(const StageBase* stage) {
  if (!stage) return "no stage";
  std::string s = fmt::format("wave {} of {}", stage->CurrentWave() + 1, stage->_stage_waves.size());
  if (const StageWave* w = stage->currentWave())
    s += fmt::format(" ({} of {} cuts{})", w->cutCount(), w->CutObjectNum(), w->isPassingPlayer() ? "" : ", not reached");
  s += fmt::format(", slow mode {}, stage slow {:.2f}", int32_t(StageObjectBase::SlowMode),
                   StageObjectBase::WholeSlowScale);
  if (const Player* p = stage->player()) {
    const eng::Vector3 at = p->transform()->position();
    s += fmt::format(", character at ({:.1f}, {:.1f}, {:.1f})", at.x, at.y, at.z);
  }
  int standing = 0;
  SlowObjectsHolder::instance()->ForEach([&](ISlowable& sl) {
    auto* d = dynamic_cast<IDefeatable*>(&sl);
    auto* c = dynamic_cast<eng::Component*>(&sl);
    if (!d || !c || d->IsDefeated() || !c->gameObject()->activeInHierarchy()) return;
    if (++standing > 8) return;
    const eng::Collider* col = d->Collider();
    const eng::Vector3 at = col ? col->bounds().center : c->transform()->position();
    s += fmt::format("; {} at ({:.1f}, {:.1f}, {:.1f})", StripCloneSuffixes(c->gameObject()->name()), at.x, at.y, at.z);
    if (!d->CanSlash()) s += " unslashable";
    if (!col || !col->enabled()) s += " no collider";
  });
  if (standing > 8) s += fmt::format("; {} more", standing - 8);
  if (standing == 0) s += "; nothing left standing";
  return s;
}

// Where a stroke through a target goes and, when its gimmick asks for one,
// which way as a screen direction.
struct MarkedStroke {
  eng::Vector3 aim;
  std::optional<eng::Vector2> along;
};

// A slash-angle bullet is struck along its arrow, its own up axis (the slash
// compares the stroke's screen movement with that axis); a shielded bullet
// level through its lower part, as the shield over its upper half takes any
// stroke that crosses it; anything else through its middle.
MarkedStroke StrokeFor(const eng::Component& target, const eng::Collider& collider) {
  const eng::Vector3 centre = collider.bounds().center;
  if (const IGimmick* gimmick = target.GetComponent<IGimmick>();
      gimmick && gimmick->GimmickKind() == eGimmickKind::SlashAngle) {
    const eng::Vector3 up = target.transform()->up();
    const eng::Vector2 along(up.x, up.y);
    if (glm::dot(along, along) > 1e-6f) return {centre, glm::normalize(along)};
  }
  for (const IGimmick* gimmick : target.gameObject()->GetComponentsInChildren<IGimmick>())
    if (gimmick->GimmickKind() == eGimmickKind::BlockingBarrier)
      return {centre - eng::Vector3(0, collider.bounds().extents.y * 0.6f, 0), eng::Vector2(1, 0)};
  return {centre, std::nullopt};
}

template <class T>
T* FromPack(const char* name) {
  ResourcePack* pack = ResourcePack::instance();
  return pack ? pack->Rent<T>(name) : nullptr;
}

}  // namespace

AutoPlayer::AutoPlayer(AutoPlayOptions options) : _options(std::move(options)), _random(_options.seed) {}

void AutoPlayer::_Finish(const std::string& why) {
  _finished = true;
  _failure = why;
  if (!why.empty()) eng::Log::Warning("autoplay: {}", why);
}

void AutoPlayer::_Press(eng::Button* button) {
  if (!Usable(button) || _hold_taps) return;
  button->Press();
  _progress_frame = _frame;
}

void AutoPlayer::Step(eng::World& world) {
  ++_frame;
  eng::InputState& input = world.input();
  if (!_pointer.empty()) {
    const PointerStep s = _pointer.front();
    _pointer.pop_front();
    input.SetPointer(s.down, s.at);
  } else if (input.button[0]) {
    input.SetPointer(false, input.mousePosition);
  }
  if (_finished) return;

  const int64_t menu_frames = int64_t(_options.menuSeconds * kFps);
  PartManager* parts = PartManager::instance();
  if (_phase == ePhase::StartUp) {
    if (parts->currentPart == PartDefinitions::ePart::Main && !parts->isTransiting) {
      _phase = ePhase::Title;
      _progress_frame = _frame;
      if (_options.onTitle) _options.onTitle(_frame);
    } else if (_frame > menu_frames) {
      _Finish("the start-up never reached the title");
    }
    return;
  }

  Menu_Title* title = FromPack<Menu_Title>(Menu_Title::kCanvasName);
  Menu_InGame* hud = FromPack<Menu_InGame>(Menu_InGame::kCanvasName);
  Menu_Result* result = FromPack<Menu_Result>(Menu_Result::kCanvasName);
  if (!title || !hud) {
    _Finish("the resource pack has no title or in-game screen");
    return;
  }

  switch (_phase) {
    case ePhase::Title:
      if (hud->IsPlaying) {
        _phase = ePhase::Playing;
        const SystemSaveData& data = SaveDataHolder::instance()->system_data;
        _current = StageRecord{};
        _current.index = data.stage;
        _current.world = data.world.currentWorldId;
        if (const auto& row = hud->stageMasterData()) {
          _current.type = row->stage_type;
          _current.finish_game = row->finish_game_type;
        }
        _stage_start_frame = _frame;
        _stage_start_time = eng::Time::time();
        const StageBase* stage = hud->stage();
        const Player* player = stage ? stage->player() : nullptr;
        _start_hp = player && player->gameOver() ? player->gameOver()->currentHP() : 0;
        _recorded = false;
        _gave_up = false;
        _strokes.clear();
        _strokes_phase = -1;
        _progress_frame = _frame;
        break;
      }
      _OnMenus();
      _OnTitle(*title, *hud);
      break;
    case ePhase::Playing:
      _OnPlaying(*hud, result);
      break;
    case ePhase::AfterPlay:
      _OnMenus();
      if (!hud->IsPlaying && title->isOpen() && !title->IsBlockInput()) {
        _phase = ePhase::Title;
        _title_ready_since = -1;
        _progress_frame = _frame;
        if (_options.stages >= 0 && int32_t(_records.size()) >= _options.stages) _Finish("");
      }
      break;
    case ePhase::StartUp: break;
  }
  if (!_finished && _phase != ePhase::Playing && _frame - _progress_frame > menu_frames)
    _Finish("the game stayed away from the title between stages (open: " + _OpenMenus() + ")");
}

void AutoPlayer::_OnTitle(Menu_Title& title, Menu_InGame& hud) {
  const bool ready = title.isOpen() && !title.IsBlockInput() && hud.stage() && !_waiting_menu;
  if (!ready) {
    _title_ready_since = -1;
    return;
  }
  if (_title_ready_since < 0) _title_ready_since = _frame;
  if (_frame - _title_ready_since >= _options.readFrames && !_hold_taps) {
    _Press(title._play_button.get());
    _title_ready_since = -1;
  }
}

void AutoPlayer::_OnPlaying(Menu_InGame& hud, Menu_Result* result) {
  StageBase* stage = hud.stage();
  if (result && result->isOpen()) {
    if (!_recorded) {
      const Menu_Result::ResultData& r = result->data();
      _current.won = r.isWin;
      _current.coins = int32_t(std::max(1.0f, r.bonusCoinRate) * float(r.getCoinNum));
      _current.cuts = r.cutNum;
      _current.cut_total = r.cutMax;
      _current.keys = hud.currentGainRareCoinNum();
      const Player* player = stage ? stage->player() : nullptr;
      const int32_t hp = player && player->gameOver() ? player->gameOver()->currentHP() : _start_hp;
      _current.hits_taken = std::max(0, _start_hp - hp);
      _current.frames = _frame - _stage_start_frame;
      _current.seconds = double(eng::Time::time() - _stage_start_time);
      _current.timed_out = _gave_up;
      _records.push_back(_current);
      _recorded = true;
      if (_options.onStage) _options.onStage(_current);
    }
    _phase = ePhase::AfterPlay;
    _progress_frame = _frame;
    return;
  }

  // Between a stage's end and its result a dialog may come first (the
  // in-game shop after a clear); the result waits for it to be closed.
  if (stage && (stage->IsClear() || stage->IsGameOver())) _OnMenus();

  const float elapsed = eng::Time::time() - _stage_start_time;
  if (elapsed > _options.stageSeconds) {
    Player* player = stage ? stage->player() : nullptr;
    if (!_gave_up) {
      _gave_up = true;
      eng::Log::Info("autoplay: stage {} passed its time limit of {} s; ended as lost ({})", _current.index + 1,
                     _options.stageSeconds, StageState(stage));
      if (player && player->gameOver() && !player->IsGameOver()) player->gameOver()->Damage(nullptr, false, 9999);
    }
    if (elapsed > _options.stageSeconds + 30.0f) {
      _Finish("a stage would not end after its time limit (" + StageState(stage) + ")");
      return;
    }
  }
  if (!stage) return;
  // Each phase of a stage (a wave, a boss's falter) gives every target its
  // strokes afresh.
  const int32_t phase_key = stage->CurrentWave() * 16 + int32_t(StageObjectBase::SlowMode) + 1;
  if (phase_key != _strokes_phase) {
    _strokes_phase = phase_key;
    _strokes.clear();
  }
  if ((_frame - _stage_start_frame) % 30 == 1) WaitForEveryCut();
  if (hud.isEnableFeverButton() && stage->IsWavePlaying && hud._fever_button) _Press(hud._fever_button.get());
  if (_pointer.empty()) _Stroke(hud);
}

std::optional<eng::Vector3> AutoPlayer::_PickTarget(const eng::Camera& camera) {
  const bool finish = StageObjectBase::SlowMode == eSlowMode::None;
  std::optional<eng::Vector3> best;
  float best_score = 0;
  eng::ObjectId best_id{};
  const eng::Vector3 eye = camera.transform()->position();
  SlowObjectsHolder::instance()->ForEach([&](ISlowable& s) {
    auto* d = dynamic_cast<IDefeatable*>(&s);
    auto* c = dynamic_cast<eng::Component*>(&s);
    if (!d || !c || d->IsDefeated() || !c->gameObject()->activeInHierarchy()) return;
    // Outside slow motion only the finish games' pieces are fair game.
    if (finish && d->IsDefeatObject()) return;
    if (!d->CanSlash()) return;
    const eng::Collider* col = d->Collider();
    if (!col || !col->enabled() || !col->gameObject()->activeInHierarchy()) return;
    // Something struck again and again without falling (a gimmick that wants
    // another stroke, a piece behind another) is left for what else is there.
    if (_StrokesAt(c->id()) >= kStrokesPerTarget) return;
    const MarkedStroke stroke = StrokeFor(*c, *col);
    const eng::Vector3 centre = stroke.aim;
    const eng::Vector3 screen = camera.WorldToScreenPoint(centre);
    if (screen.z <= 0.3f || screen.x < 0 || screen.y < 0 || screen.x > float(eng::Screen::width()) ||
        screen.y > float(eng::Screen::height()))
      return;
    // Nearest first; in slow motion what counts for the wave comes before
    // decoration.
    float score = glm::length(centre - eye);
    if (!finish && !d->IsDefeatObject()) score += 1000.0f;
    if (!best || score < best_score) {
      best = screen;
      best_score = score;
      best_id = c->id();
      _target_along = stroke.along;
    }
  });
  if (best) _CountStroke(best_id);
  return best;
}

void AutoPlayer::_CountStroke(eng::ObjectId id) {
  auto it = std::find_if(_strokes.begin(), _strokes.end(), [&](const auto& e) { return e.first == id; });
  if (it == _strokes.end()) _strokes.emplace_back(id, 1);
  else ++it->second;
}

int AutoPlayer::_StrokesAt(eng::ObjectId id) const {
  for (const auto& e : _strokes)
    if (e.first == id) return e.second;
  return 0;
}

void AutoPlayer::_Stroke(Menu_InGame& hud) {
  const StageBase* stage = hud.stage();
  if (!stage || StageServices::IsWaitTutorial()) return;
  const bool slow = StageObjectBase::SlowMode != eSlowMode::None;
  if (!slow && !stage->IsPlayingFinishGame()) return;
  const eng::Camera* camera = StageServices::GetCamera("MainCamera");
  if (!camera) return;
  if (float steer = 0; FinishStrokes::FirewoodSteer(*stage, steer)) {
    // The firewood game: the finger stays down and slides sideways, back to
    // the middle when it nears an edge (a jump the blade hardly feels).
    const float w = float(eng::Screen::width()), h = float(eng::Screen::height());
    eng::Vector2 at = eng::World::current().input().button[0] ? eng::Vector2(eng::World::current().input().mousePosition)
                                                               : eng::Vector2(w * 0.5f, h * 0.5f);
    at.x += steer * w * 0.02f;
    if (at.x < w * 0.2f || at.x > w * 0.8f) at.x = w * 0.5f;
    _pointer.push_back({true, at});
    return;
  }
  if (stage->IsPlayingFinishGame()) {
    // The connect game: press on the first circle and draw through the rest
    // without lifting, a few frames between two circles.
    const std::vector<eng::Vector2> path = FinishStrokes::ConnectPath(*stage, *camera);
    if (!path.empty()) {
      _pointer.push_back({true, path.front()});
      for (size_t i = 1; i < path.size(); ++i)
        for (int k = 1; k <= 4; ++k) _pointer.push_back({true, path[i - 1] + (path[i] - path[i - 1]) * (float(k) / 4.0f)});
      _pointer.push_back({true, path.back()});
      _pointer.push_back({false, path.back()});
      return;
    }
  }
  // The character takes strokes only with its sword in hand and still.
  const Player* player = stage->player();
  if (player && player->state() != Player::eState::None) return;
  if (BossStrokes::DuelRunning()) {
    const eng::Vector2 middle(float(eng::Screen::width()) * 0.5f, float(eng::Screen::height()) * 0.5f);
    _pointer.push_back({true, middle});
    _pointer.push_back({false, middle});
    return;
  }
  if (const eng::Collider* weapon = BossStrokes::WeaponTarget(camera->transform()->position())) {
    const eng::Vector3 s = camera->WorldToScreenPoint(weapon->bounds().center);
    const eng::Vector2 centre(s.x, s.y);
    const float reach = float(eng::Screen::width()) * 0.12f;
    std::uniform_real_distribution<float> angle(-0.8f, 0.8f);
    const float a = angle(_random);
    const eng::Vector2 along(std::cos(a) * reach, std::sin(a) * reach);
    _Swipe(centre - along, centre, centre + along);
    return;
  }
  const auto given_up = [this](const eng::Collider& c) { return _StrokesAt(c.id()) >= kStrokesPerTarget; };
  if (const eng::Collider* body = BossStrokes::BodyTarget(*camera, given_up)) {
    _CountStroke(body->id());
    // The faltering boss: long strokes through its largest piece, each at a
    // new angle, so that every cut leaves pieces for the next.
    std::uniform_real_distribution<float> angle(0.0f, 3.1416f);
    const float a = angle(_random);
    const eng::Vector3 c = body->bounds().center;
    const eng::Vector3 d(std::cos(a) * 1.2f, std::sin(a) * 0.7f, 0);
    const auto screen = [&](eng::Vector3 p) {
      const eng::Vector3 s = camera->WorldToScreenPoint(p);
      return eng::Vector2(s.x, s.y);
    };
    _Swipe(screen(c - d), screen(c), screen(c + d));
    return;
  }
  const std::optional<eng::Vector3> target = _PickTarget(*camera);
  if (!target) return;
  // A short stroke straight through the target at an angle of the bot's
  // choosing, or the way its mark asks.
  const float reach = float(eng::Screen::width()) * 0.09f;
  const eng::Vector2 centre(target->x, target->y);
  eng::Vector2 along;
  if (_target_along) {
    along = *_target_along * reach;
  } else {
    std::uniform_real_distribution<float> angle(-0.6f, 0.6f);
    const float a = angle(_random);
    along = eng::Vector2(std::cos(a) * reach, std::sin(a) * reach);
  }
  _Swipe(centre - along, centre, centre + along);
}

void AutoPlayer::_Swipe(eng::Vector2 from, eng::Vector2 through, eng::Vector2 to) {
  _pointer.push_back({true, from});
  _pointer.push_back({true, through});
  _pointer.push_back({true, to});
  _pointer.push_back({false, to});
}

std::string AutoPlayer::_OpenMenus() {
  std::string names;
  for (eng::GameObject* g : eng::World::current().objects()) {
    if (!g || !g->activeInHierarchy()) continue;
    const MenuBase* menu = g->GetComponent<MenuBase>();
    if (!menu || !menu->isOpen()) continue;
    if (!names.empty()) names += ", ";
    names += StripCloneSuffixes(g->name());
    if (menu->IsBlockInput()) names += " (busy)";
  }
  return names.empty() ? "none" : names;
}

void AutoPlayer::_OnMenus() {
  // Every dialog up now; one shown over another (the fill box over the
  // result) is tried before the one beneath, which does not take taps then.
  std::vector<MenuBase*> open;
  MenuBase* busy = nullptr;
  for (eng::GameObject* g : eng::World::current().objects()) {
    if (!g || !g->activeInHierarchy()) continue;
    MenuBase* menu = g->GetComponent<MenuBase>();
    if (!menu || !menu->isOpenWithoutClosing()) continue;
    const std::string name = StripCloneSuffixes(g->name());
    if (std::find(kNotDialogs.begin(), kNotDialogs.end(), name) != kNotDialogs.end()) continue;
    // One still opening (or waiting on another) takes no taps yet.
    if (menu->IsBlockInput()) {
      busy = menu;
      continue;
    }
    if (dynamic_cast<Menu_Result*>(menu)) open.push_back(menu);
    else open.insert(open.begin(), menu);
  }
  if (open.empty()) {
    // A dialog still opening counts as there: the title is not tapped behind it.
    if (busy) {
      _waiting_menu = busy;
      _waiting_since = _frame;
    } else {
      _waiting_menu.reset();
    }
    return;
  }
  if (_waiting_menu.get() != open.front()) {
    _waiting_menu = open.front();
    _waiting_since = _frame;
    return;
  }
  if (_frame - _waiting_since < _options.readFrames) return;
  for (MenuBase* menu : open)
    if (_TapDialog(*menu)) {
      _waiting_since = _frame;
      return;
    }
}

bool AutoPlayer::_TapDialog(MenuBase& menu) {
  const auto press = [&](eng::Button* b) {
    if (!Usable(b) || _hold_taps) return false;
    _Press(b);
    return true;
  };
  if (auto* result = dynamic_cast<Menu_Result*>(&menu)) {
    if (result->isLost()) return press(result->_failed_close_button.get());
    return press(result->_coin_button.get());
  }
  if (auto* select = dynamic_cast<Menu_WorldSelect*>(&menu)) {
    if (Item_WorldSelect* left = select->_item_world_select_left.get()) return press(left->_normal_button.get());
    return false;
  }
  if (auto* chest = dynamic_cast<Menu_Chest*>(&menu)) {
    for (const auto& prize : chest->_prizes)
      if (Item_ChestPrize* p = prize.get(); p && press(p->_button.get())) return true;
    return press(chest->_next_button.get()) || press(chest->_no_thanks_button.get());
  }
  const std::vector<eng::Button*> buttons = menu.gameObject()->GetComponentsInChildren<eng::Button>();
  for (std::string_view name : kMoveOn)
    for (eng::Button* b : buttons)
      if (b->gameObject()->name() == name && press(b)) return true;
  return false;
}

}  // namespace Orvane
