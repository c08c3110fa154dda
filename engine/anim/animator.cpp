/*
 * Plays a controller's states and writes the blended result to the objects. Parameter, state and
 * layer calls go through Ready first, which rebuilds the runtime when the controller was swapped
 * and the rig when it was marked stale. Evaluate turns a written state number into transitions,
 * advances each layer's clocks, samples the layers, overlays them in order and applies the result
 * once. values_ and layers_ run parallel to the bound controller's parameters and layers, so an
 * index into one is valid for the other.
 */
#include "engine/anim/animator.h"

#include <cmath>

#include "engine/anim/animation_system.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"

namespace eng {

ENG_REGISTER(Animator)

bool Animator::Ready() {
  // A controller may be swapped at any time and is noticed at the next call. bound_ changes first
  // because ResetRuntime builds from it; with a null controller the runtime is left empty and
  // Ready returns false.
  if (controller != bound_) {
    bound_ = controller;
    rigBound_ = false;
    ResetRuntime();
  }
  if (!bound_) return false;
  if (!rigBound_) {
    rigBound_ = true;
    rig_.Reset(transform());
    for (const auto& layer : bound_->layers)
      for (const auto& s : layer.states)
        if (s.clip) rig_.SlotsOf(s.clip);
  }
  return true;
}

// Returns parameters and layers to the controller's defaults. Clearing stateWritten_ drops a state
// number written but not yet evaluated, whose value is lost here.
void Animator::ResetRuntime() {
  values_.clear();
  layers_.clear();
  stateWritten_ = false;
  stateParam_ = speedParam_ = -1;
  if (!bound_) return;
  for (const auto& p : bound_->parameters) {
    Value v{};
    if (p.type == AnimatorParameterType::Float) v.f = p.defaultFloat;
    else if (p.type == AnimatorParameterType::Int) v.i = p.defaultInt;
    else v.b = p.defaultBool;
    values_.push_back(v);
  }
  // The index is kept only when the declared type matches exactly. A state parameter declared as a
  // float, say, yields -1, and writing it then moves no layer.
  auto typed = [this](const std::string& name, AnimatorParameterType type) {
    int i = bound_->FindParameter(AnimatorNameHash(name));
    return (i >= 0 && bound_->parameters[size_t(i)].type == type) ? i : -1;
  };
  stateParam_ = typed(bound_->stateParameter, AnimatorParameterType::Int);
  speedParam_ = typed(bound_->speedParameter, AnimatorParameterType::Float);
  for (const auto& layer : bound_->layers) {
    LayerRun run;
    // A layer without states keeps current at -1, which the later steps test for.
    if (!layer.states.empty())
      run.current = (layer.defaultState >= 0 && size_t(layer.defaultState) < layer.states.size()) ? layer.defaultState
                                                                                                 : 0;
    run.weight = layer.weight;
    layers_.push_back(std::move(run));
  }
}

// Only marks the rig stale; the next call through Ready rebuilds it. Layer times and parameter
// values carry on.
void Animator::Rebind() { rigBound_ = false; }

// ---- parameters -----------------------------------------------------------

int Animator::ParamIndex(int id, AnimatorParameterType type, const char* what) {
  if (!Ready()) return -1;
  int i = bound_->FindParameter(id);
  if (i < 0) {
    Log::Debug("{}: {}: the animator has no such parameter ({})", gameObject()->name(), what, id);
    return -1;
  }
  AnimatorParameterType t = bound_->parameters[size_t(i)].type;
  // Bools and triggers share the b member of Value, so either is accepted for the other. Floats
  // and ints must match exactly, since each type uses its own union member.
  bool boolish = type == AnimatorParameterType::Bool || type == AnimatorParameterType::Trigger;
  bool same = t == type || (boolish && (t == AnimatorParameterType::Bool || t == AnimatorParameterType::Trigger));
  if (!same) {
    Log::Debug("{}: {}: parameter \"{}\" is of another type", gameObject()->name(), what,
               bound_->parameters[size_t(i)].name);
    return -1;
  }
  return i;
}

void Animator::SetInteger(int id, int value) {
  int i = ParamIndex(id, AnimatorParameterType::Int, "SetInteger");
  if (i < 0) return;
  values_[size_t(i)].i = value;
  if (i == stateParam_) stateWritten_ = true;
}
int Animator::GetInteger(int id) {
  int i = ParamIndex(id, AnimatorParameterType::Int, "GetInteger");
  return i < 0 ? 0 : values_[size_t(i)].i;
}
void Animator::SetFloat(int id, float value) {
  int i = ParamIndex(id, AnimatorParameterType::Float, "SetFloat");
  if (i >= 0) values_[size_t(i)].f = std::isfinite(value) ? value : 0.0f;
}
float Animator::GetFloat(int id) {
  int i = ParamIndex(id, AnimatorParameterType::Float, "GetFloat");
  return i < 0 ? 0.0f : values_[size_t(i)].f;
}
void Animator::SetBool(int id, bool value) {
  int i = ParamIndex(id, AnimatorParameterType::Bool, "SetBool");
  if (i >= 0) values_[size_t(i)].b = value;
}
bool Animator::GetBool(int id) {
  int i = ParamIndex(id, AnimatorParameterType::Bool, "GetBool");
  return i >= 0 && values_[size_t(i)].b;
}

const std::vector<AnimatorParameter>& Animator::parameters() {
  static const std::vector<AnimatorParameter> none;
  return Ready() ? bound_->parameters : none;
}

// ---- states ---------------------------------------------------------------

float Animator::SpeedMultiplier() const {
  return speedParam_ >= 0 ? values_[size_t(speedParam_)].f : 1.0f;
}

AnimatorStateInfo Animator::InfoOf(int layer, int state, float time) const {
  const AnimatorStateDef& s = bound_->layers[size_t(layer)].states[size_t(state)];
  AnimatorStateInfo info;
  info.fullPathHash = s.fullPathHash;
  info.shortNameHash = s.nameHash;
  info.length = s.length();
  info.normalizedTime = time / info.length;
  info.speed = s.speed;
  info.speedMultiplier = SpeedMultiplier();
  info.loop = s.loop();
  return info;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) {
  if (!Ready() || layer < 0 || layer >= int(layers_.size()) || layers_[size_t(layer)].current < 0) return {};
  return InfoOf(layer, layers_[size_t(layer)].current, layers_[size_t(layer)].time);
}

AnimatorStateInfo Animator::GetNextAnimatorStateInfo(int layer) {
  if (!Ready() || layer < 0 || layer >= int(layers_.size()) || layers_[size_t(layer)].next < 0) return {};
  return InfoOf(layer, layers_[size_t(layer)].next, layers_[size_t(layer)].nextTime);
}

bool Animator::IsInTransition(int layer) {
  return Ready() && layer >= 0 && layer < int(layers_.size()) && layers_[size_t(layer)].next >= 0;
}

bool Animator::HasState(int layer, int stateHash) {
  return Ready() && layer >= 0 && layer < int(layers_.size()) &&
         bound_->layers[size_t(layer)].FindState(stateHash) >= 0;
}

int Animator::layerCount() { return Ready() ? int(layers_.size()) : 0; }

std::string Animator::GetLayerName(int layer) {
  return (Ready() && layer >= 0 && layer < int(layers_.size())) ? bound_->layers[size_t(layer)].name : std::string();
}

int Animator::GetLayerIndex(std::string_view name) {
  if (!Ready()) return -1;
  for (size_t i = 0; i < bound_->layers.size(); ++i)
    if (bound_->layers[i].name == name) return int(i);
  return -1;
}

float Animator::GetLayerWeight(int layer) {
  return (Ready() && layer >= 0 && layer < int(layers_.size())) ? layers_[size_t(layer)].weight : 0.0f;
}

void Animator::SetLayerWeight(int layer, float weight) {
  if (Ready() && layer >= 0 && layer < int(layers_.size())) layers_[size_t(layer)].weight = Mathf::Clamp01(weight);
}

void Animator::Play(int stateHash, int layer, float normalizedTime) {
  if (!Ready()) return;
  for (size_t l = 0; l < layers_.size(); ++l) {
    if (layer >= 0 && int(l) != layer) continue;
    int s = bound_->layers[l].FindState(stateHash);
    if (s < 0) continue;
    LayerRun& run = layers_[l];
    run.current = s;
    // Normalised time becomes seconds: 1.5 in a state of length 2 starts at 3 seconds. Dropping
    // next and frozen below ends a blend in progress, which would otherwise carry on over the new
    // state.
    run.time = std::isfinite(normalizedTime) ? normalizedTime * bound_->layers[l].states[size_t(s)].length() : 0.0f;
    run.next = -1;
    run.frozen = false;
    return;
  }
  Log::Debug("{}: the animator has no state {} to play", gameObject()->name(), stateHash);
}

void Animator::CrossFade(int stateHash, float seconds, int layer) {
  if (!Ready()) return;
  for (size_t l = 0; l < layers_.size(); ++l) {
    if (layer >= 0 && int(l) != layer) continue;
    int s = bound_->layers[l].FindState(stateHash);
    if (s < 0) continue;
    StartTransition(int(l), s, seconds);
    return;
  }
  Log::Debug("{}: the animator has no state {} to cross-fade to", gameObject()->name(), stateHash);
}

void Animator::StartTransition(int layer, int state, float duration) {
  LayerRun& run = layers_[size_t(layer)];
  // Written as a negated comparison so that a NaN duration also jumps, like zero and negative
  // ones.
  if (!(duration > 0)) {
    run.current = state;
    run.time = 0;
    run.next = -1;
    run.frozen = false;
    return;
  }
  if (run.next >= 0) {
    // Interrupted: blend on from what is shown now, so nothing jumps.
    Pose still;
    // Sampled before current and next change, since it reads both. A local is needed because a
    // layer that is already frozen copies out of frozenPose while sampling. From here the still
    // pose is what fades out, and the former target only keeps its clock as current.
    SampleLayer(layer, still);
    run.frozenPose = std::move(still);
    run.frozen = true;
    run.current = run.next;
    run.time = run.nextTime;
  }
  run.next = state;
  run.nextTime = 0;
  run.elapsed = 0;
  run.duration = duration;
}

void Animator::Advance(int layer, float dt) {
  LayerRun& run = layers_[size_t(layer)];
  const AnimatorLayerDef& def = bound_->layers[size_t(layer)];
  if (run.current < 0) return;
  {
    const AnimatorStateDef& cur = def.states[size_t(run.current)];
    // Negative speeds play backwards but stop at the start: 0.1 seconds minus a step of 0.25 gives
    // 0.
    run.time = std::max(0.0f, run.time + dt * cur.speed * SpeedMultiplier());
  }
  if (run.next >= 0) {
    const AnimatorStateDef& nx = def.states[size_t(run.next)];
    float mul = SpeedMultiplier();
    run.nextTime = std::max(0.0f, run.nextTime + dt * nx.speed * mul);
    // The blend clock follows the speed parameter but not the speed of either state, so a slow
    // state does not stretch its transition.
    run.elapsed += dt * mul;
    if (run.elapsed >= run.duration) {
      run.current = run.next;
      run.time = run.nextTime;
      run.next = -1;
      run.frozen = false;
    }
  }
  // Exits wait until no blend is running. A blend that finished just above already counts, so the
  // state it reached can leave in the same step; at most one exit is taken per call.
  if (run.next < 0) {
    const AnimatorStateDef& cur = def.states[size_t(run.current)];
    // With a length of 2 and an exit at 0.75 this holds from 1.5 seconds on. Time is not wrapped,
    // so a looping clip with an exit at 3 leaves after three loops.
    if (cur.exit && run.time / cur.length() >= cur.exit->at) {
      const AnimatorStateDef& to = def.states[size_t(cur.exit->target)];
      // A negative blend means not given, while 0 is a real value and jumps. With -1 on the exit
      // and 0.2 on the target state the blend is 0.2; with -1 on both, the controller's default
      // applies.
      float blend = cur.exit->blend >= 0 ? cur.exit->blend : (to.blend >= 0 ? to.blend : bound_->defaultBlend);
      StartTransition(layer, cur.exit->target, blend);
    }
  }
}

void Animator::SampleState(const AnimatorStateDef& s, float time, Pose& out) {
  if (s.clip) rig_.Sample(s.clip, s.clip->WrapTime(time), out);
}

void Animator::SampleLayer(int layer, Pose& out) {
  const LayerRun& run = layers_[size_t(layer)];
  const AnimatorLayerDef& def = bound_->layers[size_t(layer)];
  if (run.frozen) out = run.frozenPose;
  else rig_.Defaults(out);
  if (run.current < 0) return;
  if (!run.frozen) SampleState(def.states[size_t(run.current)], run.time, out);
  if (run.next >= 0) {
    rig_.Defaults(scratch2_);
    SampleState(def.states[size_t(run.next)], run.nextTime, scratch2_);
    // The weight runs from 0 to 1 over the transition: 0.125 seconds into a blend of 0.5 gives
    // 0.25. The target was sampled over defaults, so properties its clip lacks blend toward those.
    BlendPose(out, scratch2_, Mathf::Clamp01(run.duration > 0 ? run.elapsed / run.duration : 1.0f));
  }
}

void Animator::Evaluate(float deltaTime) {
  if (!Ready()) return;
  if (!std::isfinite(deltaTime)) deltaTime = 0;
  if (stateWritten_) {
    stateWritten_ = false;
    int number = values_[size_t(stateParam_)].i;
    for (size_t l = 0; l < layers_.size(); ++l) {
      int s = bound_->layers[l].FindNumber(number);
      if (s < 0) continue;
      LayerRun& run = layers_[l];
      // A layer in transition counts as being where it is going. On the way from 1 to 2, writing 2
      // again changes nothing, while writing 1 interrupts the blend and heads back.
      int heading = run.next >= 0 ? run.next : run.current;
      if (heading == s) continue;
      float blend = bound_->layers[l].states[size_t(s)].blend;
      StartTransition(int(l), s, blend >= 0 ? blend : bound_->defaultBlend);
    }
  }
  for (size_t l = 0; l < layers_.size(); ++l) Advance(int(l), deltaTime * speed);
  // Matters when the controller has no layers, as sampling layer 0 overwrites it. That layer is
  // taken whole; weights apply from layer 1 up.
  rig_.Defaults(pose_);
  for (size_t l = 0; l < layers_.size(); ++l) {
    if (l == 0) {
      SampleLayer(0, pose_);
    } else {
      SampleLayer(int(l), scratch_);
      OverlayPose(pose_, scratch_, layers_[l].weight);
    }
  }
  rig_.Apply(pose_, false);
}

void Animator::Tick() {
  const TimeState& t = World::current().time();
  Evaluate(updateMode == AnimatorUpdateMode::UnscaledTime ? t.unscaledDeltaTime : t.deltaTime);
}

void Animator::OnEnable() { AnimationSystem::current().Add(this); }

// Looks up an existing world and system first, since AnimationSystem::current() would hook up a
// system just to remove from it.
void Animator::OnDisable() {
  if (World* w = World::currentOrNull(); w && w->findService<AnimationSystem>()) AnimationSystem::current().Remove(this);
  // Deactivating the object starts it over; disabling the component only pauses.
  if (!gameObject()->activeInHierarchy() && bound_) ResetRuntime();
}

}  // namespace eng
