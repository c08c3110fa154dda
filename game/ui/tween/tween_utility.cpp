/*
 * Applies one operation to a span of tween references, narrowed by group name and skipping
 * references that no longer resolve. Most operations go through ForEach; the two that collect
 * tweens fill one static scratch list and hand back a copy. PlayWhileEnd wraps the same selection
 * in a routine that starts the tweens on its first step and polls them on later ones.
 */
#include "game/ui/tween/tween_utility.h"

#include <string>

#include "engine/core/game_object.h"

namespace Orvane {

namespace {

// Shared scratch space for building group arrays; every caller gets its own copy.
TweenArray& Scratch() {
  // Built on first use and kept, so later collections reuse its storage. It is shared state: each
  // user clears it before filling and again after copying.
  static TweenArray list = [] {
    TweenArray l;
    l.reserve(16);
    return l;
  }();
  return list;
}

bool InGroup(const Tween* t, std::string_view group_name) {
  return group_name.empty() || t->groupName() == group_name;
}

template <class F>
void ForEach(std::span<const eng::Ref<Tween>> tweens, std::string_view group_name, F&& f) {
  for (const auto& r : tweens)
    if (Tween* t = r.get(); t && InGroup(t, group_name)) f(t);
}

// With needs_active unset, an enabled tween on an inactive object still counts as running.
bool Running(const Tween* t, bool needs_active) {
  return t->enabled() && (!needs_active || t->gameObject()->activeInHierarchy());
}

// Copies the references and the group name, because the routine lives on after the call that
// passed those views. The first Advance selects and plays, later ones poll, and once _End has run
// each further call returns false.
class TweenWait final : public RoutineBase {
 public:
  TweenWait(std::span<const eng::Ref<Tween>> tweens, std::string_view group_name, bool is_reverse, bool needs_active)
      : _source(tweens.begin(), tweens.end()),
        _group(group_name),
        _reverse(is_reverse),
        _needs_active(needs_active) {}

  bool Advance() override {
    if (_done) return false;
    if (!_started) {
      _started = true;
      if (_source.empty()) return _End();
      // Selection waits for the first step, so tweens destroyed between creating the routine and
      // running it are left out.
      _targets = TweenUtility::Select(_source, _group);
      _source.clear();
      if (_targets.empty()) return _End();
      for (const auto& r : _targets)
        if (Tween* t = r.get()) t->Play(_reverse);
      // The step that starts the tweens always yields; whether they still run is first asked on
      // the next one.
      return true;
    }
    // One running tween keeps the wait open, while a destroyed one stops counting and so cannot
    // hold it.
    for (const auto& r : _targets)
      if (const Tween* t = r.get(); t && Running(t, _needs_active)) return true;
    return _End();
  }

 private:
  bool _End() {
    _done = true;
    _targets.clear();
    return false;
  }

  TweenArray _source;
  TweenArray _targets;
  std::string _group;
  bool _reverse;
  bool _needs_active;
  bool _started = false;
  bool _done = false;
};

}  // namespace

Routine tween_detail::PlayWhileEnd(std::span<const eng::Ref<Tween>> tweens, std::string_view group_name,
                                   bool is_reverse, bool needs_active) {
  return Routine::Make<TweenWait>(tweens, group_name, is_reverse, needs_active);
}

TweenArray TweenUtility::GetTweens(const eng::Transform* transform, std::string_view group_name) {
  if (!transform) return {};
  std::vector<Tween*> found;
  transform->gameObject()->GetComponentsInChildren(found, false);
  TweenArray& s = Scratch();
  s.clear();
  for (Tween* t : found)
    if (InGroup(t, group_name)) s.emplace_back(t);
  TweenArray out(s);
  s.clear();
  return out;
}

TweenArray TweenUtility::Select(std::span<const eng::Ref<Tween>> tweens, std::string_view group_name) {
  TweenArray& s = Scratch();
  s.clear();
  ForEach(tweens, group_name, [&s](Tween* t) { s.emplace_back(t); });
  TweenArray out(s);
  s.clear();
  return out;
}

void TweenUtility::PlayForward(std::span<const eng::Ref<Tween>> tweens, std::string_view group_name) {
  ForEach(tweens, group_name, [](Tween* t) { t->Play(false); });
}

void TweenUtility::PlayReverse(std::span<const eng::Ref<Tween>> tweens, std::string_view group_name) {
  ForEach(tweens, group_name, [](Tween* t) { t->Play(true); });
}

void TweenUtility::Reset(std::span<const eng::Ref<Tween>> tweens, std::string_view group_name, bool is_reverse) {
  ForEach(tweens, group_name, [is_reverse](Tween* t) { t->Reset(is_reverse); });
}

void TweenUtility::Pause(std::span<const eng::Ref<Tween>> tweens, std::string_view group_name) {
  // Running reads this same enabled flag, so pausing a whole group also ends a PlayWhileEnd wait
  // on it at its next step.
  ForEach(tweens, group_name, [](Tween* t) { t->setEnabled(false); });
}

void TweenUtility::Resume(std::span<const eng::Ref<Tween>> tweens, std::string_view group_name, bool is_reverse) {
  ForEach(tweens, group_name, [is_reverse](Tween* t) {
    t->setEnabled(true);
    t->_is_reverse = is_reverse;
  });
}

bool TweenUtility::IsPlaying(std::span<const eng::Ref<Tween>> tweens, std::string_view group_name) {
  // An enabled tween on an inactive object therefore counts as playing when no name is given, but
  // not when its group is named.
  const bool needs_active = !group_name.empty();
  for (const auto& r : tweens)
    if (const Tween* t = r.get(); t && InGroup(t, group_name) && Running(t, needs_active)) return true;
  return false;
}

Routine TweenUtility::PlayWhileEnd(std::span<const eng::Ref<Tween>> tweens, std::string_view group_name,
                                   bool is_reverse) {
  return tween_detail::PlayWhileEnd(tweens, group_name, is_reverse, true);
}

void TweenUtility::SetDuration(std::span<const eng::Ref<Tween>> tweens, float duration, std::string_view group_name) {
  const float stored = (!group_name.empty() && duration <= 0) ? 0.01f : duration;
  ForEach(tweens, group_name, [stored](Tween* t) { t->_duration = stored; });
}

}  // namespace Orvane
