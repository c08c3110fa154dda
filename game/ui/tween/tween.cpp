/*
 * Keeps time for the tween components and provides the older group helpers. OnEnable puts a tween
 * on its world's pass list and OnDisable takes it off; the pass calls Step with FrameDelta. Step
 * turns the time into a progress, the curve shapes that into a factor, and UpdateValue writes the
 * result to the target. Play goes through Reset first, so direction, time and pose are set before
 * the tween is enabled. The static helpers hand on to shared functions, except Resume and
 * IsPlaying, which loop over the tweens themselves.
 */
#include "game/ui/tween/tween.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "game/ui/tween/tween_utility.h"

namespace Orvane {

ENG_REGISTER(Tween)

namespace {

// The enabled tweens of a world, stepped after every LateUpdate in the order
// they were enabled. Stepping enables and disables tweens (an end disables
// its own, a finish listener may play others), so removals leave holes that
// are closed after the pass, and tweens enabled during it wait for the next.
struct TweenPass {
  std::vector<eng::Ref<Tween>> list;
  int systemId = 0;
  bool ticking = false;
  bool holes = false;

  void Add(Tween* t) { list.emplace_back(t); }
  void Remove(Tween* t) {
    auto it = std::find_if(list.begin(), list.end(), [t](const eng::Ref<Tween>& r) { return r.unsafe_raw() == t; });
    if (it == list.end()) return;
    if (ticking) {
      // Blanked, not erased, so that the indices Tick is walking do not shift.
      it->reset();
      holes = true;
    } else {
      list.erase(it);
    }
  }
  void Tick() {
    ticking = true;
    // The size is taken once, so tweens appended by a step lie beyond n; indexing stays valid even
    // when the vector reallocates.
    const size_t n = list.size();
    for (size_t i = 0; i < n; ++i) {
      Tween* t = list[i].get();
      if (t && t->isActiveAndEnabled()) t->Step(t->FrameDelta());
    }
    ticking = false;
    if (holes) {
      std::erase_if(list, [](const eng::Ref<Tween>& r) { return !r; });
      holes = false;
    }
  }
};

}  // namespace

float Tween::FrameDelta() const {
  // Unscaled tweens ignore SlowScale as well as the time scale.
  return _is_ignore_timescale ? eng::Time::unscaledDeltaTime() : eng::Time::deltaTime() * SlowScale;
}

void Tween::_RandomStart() {
  // Starts with part of the delay already served and at a random point of the duration.
  _current_delay = eng::Random::Range(0.0f, _delay);
  _current_time = eng::Random::Range(0.0f, _duration);
}

void Tween::Reset(bool is_reverse) {
  _is_reverse = is_reverse;
  if (_duration <= 0) _duration = 1;
  if (_is_random_play) {
    _RandomStart();
  } else {
    _current_time = is_reverse ? _duration : 0;
    _current_delay = 0;
  }
  UpdateValue(_Evaluate(_Progress()));
}

void Tween::Play(bool is_reverse) {
  Reset(is_reverse);
  setEnabled(true);
}

void Tween::Step(float dt) {
  // A duration set to zero or less since the last reset would divide by
  // zero; it means one second, as at a reset.
  if (_duration <= 0) _duration = 1;
  // The start pose is held while the delay runs, and the frame that completes it does not advance
  // the time: with a delay of 0.5 and frames of 0.25, the third frame is the first to move.
  if (_current_delay < _delay) {
    _current_delay += dt;
    UpdateValue(_Evaluate(_Progress()));
    return;
  }
  _current_time += _is_reverse ? -dt : dt;
  switch (_play_type) {
    case ePlayType::PlayOnce:
      if (!_is_reverse && _current_time > _duration) {
        _current_time = _duration;
        UpdateValue(_Evaluate(1));
        // Disabled before the event, so that a listener that plays this tween again leaves it
        // enabled.
        setEnabled(false);
        onFinished.Invoke();
      } else if (_is_reverse && _current_time < 0) {
        _current_time = 0;
        UpdateValue(_Evaluate(0));
        setEnabled(false);
        onFinished.Invoke();
      } else {
        UpdateValue(_Evaluate(_Progress()));
      }
      break;
    case ePlayType::Loop:
      if (!_is_reverse && _current_time > _duration) {
        // Keeps the overshoot, so the loop does not drift: with a duration of 1, a time of 1.05
        // becomes 0.05.
        _current_time -= _duration;
        onFinished.Invoke();
      } else if (_is_reverse && _current_time < 0) {
        _current_time += _duration;
        onFinished.Invoke();
      }
      UpdateValue(_Evaluate(_Progress()));
      break;
    case ePlayType::PingPong:
      if ((!_is_reverse && _current_time > _duration) || (_is_reverse && _current_time < 0)) {
        // The time is not clamped at the turn; the next step runs it back from slightly outside
        // the range.
        _is_reverse = !_is_reverse;
        onFinished.Invoke();
      }
      UpdateValue(_Evaluate(_Progress()));
      break;
    default:
      break;
  }
}

void Tween::Awake() {
  if (_is_random_play) _RandomStart();
}

void Tween::OnEnable() {
  eng::World& w = eng::World::current();
  TweenPass& pass = w.service<TweenPass>();
  // Registered once per world, when its first tween is enabled. The system keeps a reference to
  // the pass, which must therefore stay at its address.
  if (!pass.systemId) pass.systemId = w.AddSystem(eng::FramePhase::AfterLateUpdate, [&pass] { pass.Tick(); });
  pass.Add(this);
}

void Tween::OnDisable() {
  // Uses the lookups that may return null, so a disable with no world or no pass is simply
  // ignored.
  if (eng::World* w = eng::World::currentOrNull())
    if (TweenPass* pass = w->findService<TweenPass>()) pass->Remove(this);
}

// ---- the older static helpers ----------------------------------------------

TweenArray Tween::GetUGUITweens(const eng::Transform* transform, std::string_view group_name) {
  return TweenUtility::GetTweens(transform, group_name);
}

void Tween::PlayFoward(std::span<const eng::Ref<Tween>> tweens, std::string_view group_name) {
  TweenUtility::PlayForward(tweens, group_name);
}

void Tween::PlayReverse(std::span<const eng::Ref<Tween>> tweens, std::string_view group_name) {
  TweenUtility::PlayReverse(tweens, group_name);
}

void Tween::Pause(std::span<const eng::Ref<Tween>> tweens, std::string_view group_name) {
  TweenUtility::Pause(tweens, group_name);
}

// No Reset here: each matching tween continues from its current time and remaining delay.
void Tween::Resume(std::span<const eng::Ref<Tween>> tweens, std::string_view group_name) {
  for (const auto& r : tweens)
    if (Tween* t = r.get(); t && (group_name.empty() || t->groupName() == group_name)) t->setEnabled(true);
}

// A PlayOnce tween disables itself at its end and so stops counting; an empty list gives false.
bool Tween::IsPlaying(std::span<const eng::Ref<Tween>> tweens, std::string_view group_name) {
  for (const auto& r : tweens)
    if (const Tween* t = r.get(); t && (group_name.empty() || t->groupName() == group_name) && t->enabled())
      return true;
  return false;
}

Routine Tween::PlayWhileEnd(std::span<const eng::Ref<Tween>> tweens, std::string_view group_name, bool is_reverse) {
  return tween_detail::PlayWhileEnd(tweens, group_name, is_reverse, false);
}

void Tween::SetDuration(std::span<const eng::Ref<Tween>> tweens, float duration, std::string_view group_name) {
  TweenUtility::SetDuration(tweens, duration, group_name);
}

void Tween::Reset(std::span<const eng::Ref<Tween>> tweens, std::string_view group_name, bool is_reverse) {
  TweenUtility::Reset(tweens, group_name, is_reverse);
}

}  // namespace Orvane
