/*
 * Ticks animators and legacy animations from one frame callback, registered with the world the
 * first time the system is asked for. Add and Remove edit a list of references that Tick walks.
 * Removal only empties a slot, and Tick erases the empty ones after its loop, so indexes hold
 * while components come and go.
 */
#include "engine/anim/animation_system.h"

#include <algorithm>

#include "engine/anim/animation.h"
#include "engine/anim/animator.h"
#include "engine/core/world.h"

namespace eng {

AnimationSystem::~AnimationSystem() {
  if (world_) world_->RemoveSystem(system_);
}

AnimationSystem& AnimationSystem::current() {
  World& w = World::current();
  AnimationSystem& s = w.service<AnimationSystem>();
  if (!s.world_) {
    s.world_ = &w;
    s.system_ = w.AddSystem(FramePhase::AfterLateUpdate, [&s] { s.Tick(); });
  }
  return s;
}

void AnimationSystem::Add(Component* c) {
  for (const auto& r : items_)
    if (r.get() == c) return;
  items_.emplace_back(c);
}

void AnimationSystem::Remove(Component* c) {
  for (auto& r : items_)
    if (r.get() == c) {
      r.reset();
      holes_ = true;
    }
}

void AnimationSystem::Tick() {
  // Those enabled while this runs start next frame.
  const size_t n = items_.size();
  for (size_t i = 0; i < n; ++i) {
    Component* c = items_[i].get();
    // A slot can also lose its component without Remove, so the sweep is requested here too.
    if (!c) {
      holes_ = true;
      continue;
    }
    if (!c->isActiveAndEnabled()) continue;
    if (auto* a = dynamic_cast<Animator*>(c)) a->Tick();
    else if (auto* b = dynamic_cast<Animation*>(c)) b->Tick();
  }
  if (holes_) {
    std::erase_if(items_, [](const Ref<Component>& r) { return !r; });
    holes_ = false;
  }
}

}  // namespace eng
