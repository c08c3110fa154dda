/*
 * Plays named clips by turning an elapsed time into a pose on the objects below. The states are
 * built from the clip fields on the first call that needs them, so most entry points call Build
 * first. Enabling adds the component to the AnimationSystem; Tick hands the world's frame time to
 * Evaluate, which moves the enabled state's time on, and Sample writes the result through the rig.
 * Play switches the other states off before enabling its own, and Playing relies on that by taking
 * the first enabled one.
 */
#include "engine/anim/animation.h"

#include <cmath>

#include "engine/anim/animation_system.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"

namespace eng {

ENG_REGISTER(Animation)

void Animation::Build() {
  // The flag is set before any clip is added because AddClip calls Build itself; setting it last
  // would recurse without end.
  if (built_) return;
  built_ = true;
  rig_.Reset(transform());
  if (clip) AddClip(clip, clip->name());
  for (const auto& c : clips)
    if (c && !GetState(c->name())) AddClip(c, c->name());
}

void Animation::AddClip(std::shared_ptr<AnimationClip> c, std::string name) {
  Build();
  if (!c) return;
  for (AnimationState& s : states_)
    if (s.name == name) {
      // Replacing a clip starts a fresh state, so a clip that was playing under this name stops
      // and its speed returns to 1.
      s = AnimationState{std::move(name), std::move(c)};
      return;
    }
  // Growing the list may move the states, so a pointer from GetState must not be kept across this
  // call.
  states_.push_back(AnimationState{std::move(name), std::move(c)});
}

void Animation::RemoveClip(std::string_view name) {
  Build();
  std::erase_if(states_, [name](const AnimationState& s) { return s.name == name; });
}

int Animation::GetClipCount() {
  Build();
  return int(states_.size());
}

AnimationState* Animation::GetState(std::string_view name) {
  Build();
  for (AnimationState& s : states_)
    if (s.name == name) return &s;
  return nullptr;
}

AnimationState* Animation::Playing() {
  for (AnimationState& s : states_)
    if (s.enabled) return &s;
  return nullptr;
}

bool Animation::Play() {
  Build();
  if (!clip) {
    Log::Debug("{}: Animation has no default clip", gameObject()->name());
    return false;
  }
  return Play(clip->name());
}

bool Animation::Play(std::string_view name) {
  AnimationState* s = GetState(name);
  if (!s) {
    Log::Debug("{}: Animation has no clip \"{}\"", gameObject()->name(), name);
    return false;
  }
  for (AnimationState& o : states_)
    if (&o != s && o.enabled) {
      o.enabled = false;
      o.time = 0;
    }
  if (!s->enabled) {
    s->enabled = true;
    s->time = 0;
  }
  return true;
}

void Animation::Stop() {
  for (AnimationState& s : states_) {
    s.enabled = false;
    s.time = 0;
  }
}

void Animation::Stop(std::string_view name) {
  if (AnimationState* s = GetState(name)) {
    s->enabled = false;
    s->time = 0;
  }
}

bool Animation::IsPlaying(std::string_view name) {
  AnimationState* s = GetState(name);
  return s && s->enabled;
}

bool Animation::isPlaying() {
  Build();
  return Playing() != nullptr;
}

void Animation::Sample() {
  Build();
  AnimationState* s = Playing();
  if (!s || !s->clip) return;
  rig_.Defaults(pose_);
  rig_.Sample(s->clip, s->clip->WrapTime(s->time), pose_);
  rig_.Apply(pose_, true);
}

void Animation::Evaluate(float deltaTime) {
  Build();
  AnimationState* s = Playing();
  if (!s || !s->clip) return;
  if (std::isfinite(deltaTime)) s->time = std::max(0.0f, s->time + deltaTime * s->speed);
  // The last frame is sampled while the state is still enabled, since Sample finds its clip
  // through Playing; disabling first would leave the pose short of the end.
  if (s->clip->wrapMode == WrapMode::Once && s->time >= s->clip->length()) {
    s->time = s->clip->length();
    Sample();
    s->enabled = false;
    s->time = 0;
    return;
  }
  Sample();
}

void Animation::Tick() { Evaluate(World::current().time().deltaTime); }


void Animation::OnEnable() {
  AnimationSystem::current().Add(this);
  if (playAutomatically && clip && !isPlaying()) Play();
}

void Animation::OnDisable() {
  if (World* w = World::currentOrNull(); w && w->findService<AnimationSystem>()) AnimationSystem::current().Remove(this);
  // If only the component was disabled, the state keeps its time and goes on from there when
  // enabled again.
  if (!gameObject()->activeInHierarchy()) Stop();
}

}  // namespace eng
