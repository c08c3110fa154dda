/*
 * Advances the enabled sound sources once per frame by unscaled time. The first call of current()
 * in a world hooks Tick into the start of the frame, and sources add and remove themselves as they
 * are enabled and disabled.
 */
#include "engine/audio/audio_system.h"

#include <algorithm>

#include "engine/audio/audio_source.h"
#include "engine/core/world.h"

namespace eng {

AudioSystem::~AudioSystem() {
  // The frame callback refers to this object, so it must be gone first.
  if (world_) world_->RemoveSystem(system_);
}

AudioSystem& AudioSystem::current() {
  World& w = World::current();
  AudioSystem& s = w.service<AudioSystem>();
  // world_ doubles as the mark that the callback is registered.
  if (!s.world_) {
    s.world_ = &w;
    s.system_ = w.AddSystem(FramePhase::FrameStart, [&s] { s.Tick(); });
  }
  return s;
}

void AudioSystem::Add(AudioSource* s) {
  for (const auto& r : sources_)
    if (r.get() == s) return;
  sources_.emplace_back(s);
}

void AudioSystem::Remove(AudioSource* s) {
  // Also sweeps out references whose source has been destroyed.
  std::erase_if(sources_, [s](const Ref<AudioSource>& r) { return !r || r.get() == s; });
}

void AudioSystem::Tick() {
  const float dt = world_->time().unscaledDeltaTime;
  // Copied: a source that stops may start another from a callback of the game.
  std::vector<Ref<AudioSource>> sources = sources_;
  for (const auto& r : sources)
    if (AudioSource* s = r.get()) s->Advance(dt);
}

}  // namespace eng
