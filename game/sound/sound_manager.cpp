/*
 * Loads sound clips, files them by kind and number, and passes playback requests to one
 * SoundPlayer per kind. LoadSound and PlayBGM bring clips in over several frames and register them
 * through AddSound; most other calls look up a channel with player() and forward to it, doing
 * nothing or returning a neutral value when there is none. The load counters are shared by the
 * routines, so that waiters can tell when loading has ended. OnAwake must have run first, as it
 * creates the channels.
 */
#include "game/sound/sound_manager.h"

#include <fmt/format.h>

#include "engine/assets/assets.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "game/content/assets/asset_bundle_loader.h"
#include "game/content/save/save_data_holder.h"
#include "game/frame/routine/co.h"
#include "game/frame/routine/wait.h"

namespace Orvane {

ENG_REGISTER(SoundManager)

namespace {

// Holds one count of a load in progress for as long as it lives, so that a
// load that is stopped or fails still gives its count back. It reaches the
// manager through a handle: a manager destroyed first is left alone.
class LoadCount {
 public:
  LoadCount(SoundManager* owner, int32_t SoundManager::*count) : _owner(owner), _count(count) {
    if (_owner) ++(_owner.get()->*_count);
  }
  ~LoadCount() {
    // The handle is tested again because the manager may have been destroyed since the count was
    // taken.
    if (_owner) --(_owner.get()->*_count);
  }
  // A copy would give the same count back twice.
  LoadCount(const LoadCount&) = delete;
  LoadCount& operator=(const LoadCount&) = delete;

 private:
  eng::Ref<SoundManager> _owner;
  int32_t SoundManager::*_count;
};

// Lets the folder's loader go however the load ends.
struct HeldLoader {
  AssetBundleLoader::Ref loader;
  HeldLoader() = default;
  // A copy would dispose the same loader a second time.
  HeldLoader(const HeldLoader&) = delete;
  HeldLoader& operator=(const HeldLoader&) = delete;
  ~HeldLoader() {
    if (loader) loader->Dispose();
  }
};

}  // namespace

std::optional<SoundManager::GameSE> SoundManager::FindGameSE(GameConstant::eSE se) {
  for (const GameSE& g : GAME_SE_TABLE)
    if (g.id == se) return g;
  // An effect missing from the table has no play mode, and PlaySE then stays silent.
  return std::nullopt;
}

void SoundManager::OnAwake() {
  _sounds.clear();
  // Room for all three channels up front, so no player is moved while the list is being built.
  _sounds.reserve(size_t(eAudioClipType::Max));
  // The order must follow eAudioClipType, because player() uses the kind's number as the index:
  // BGM 0, SE 1, Voice 2.
  _sounds.emplace_back(gameObject(), BGM_AUDIOSOURCE_MAX, BGM_VOLUME_OFFSET);
  _sounds.emplace_back(gameObject(), SE_AUDIOSOURCE_MAX, SE_VOLUME_OFFSET);
  _sounds.emplace_back(gameObject(), VOICE_AUDIOSOURCE_MAX, VOICE_VOLUME_OFFSET);
  Co::Run(_Initialize());
}

Routine SoundManager::_Initialize() {
  _is_initialized = true;
  co_return;
}

Routine SoundManager::waitLoading() const {
  // The condition holds a handle instead of this, so the wait simply ends if the manager is
  // destroyed meanwhile.
  eng::Ref<const SoundManager> self(this);
  return Wait::While([self] { return self && self->isLoading(); });
}

void SoundManager::Update() {
  const float dt = eng::Time::unscaledDeltaTime();
  for (SoundPlayer& p : _sounds) p.UpdateVolume(dt);
}

SoundPlayer* SoundManager::player(eAudioClipType type) {
  const int32_t i = int32_t(type);
  // Invalid (-1) fails the first test and Max (3) the second; before OnAwake the list is empty and
  // every kind gives nullptr.
  return i >= 0 && size_t(i) < _sounds.size() ? &_sounds[size_t(i)] : nullptr;
}

const SoundPlayer* SoundManager::player(eAudioClipType type) const {
  // Shares the lookup above; the result goes back out as a pointer to const.
  return const_cast<SoundManager*>(this)->player(type);
}

Routine SoundManager::LoadSound(std::string assetbundle_path, std::function<void(SoundList)> action) {
  // Lives in the routine itself, so the loader is held through the waits below and disposed when
  // the routine finishes or is dropped.
  HeldLoader held;
  {
    LoadCount opening(this, &SoundManager::_loading_count);
    held.loader = AssetBundleLoader::Create(assetbundle_path);
    while (held.loader->keepWaiting()) co_yield nullptr;
  }
  // Shared with the load routine, which may outlive this frame's locals.
  auto clips = std::make_shared<std::vector<std::shared_ptr<eng::AudioClip>>>();
  {
    // The count drops to 0 between the two scopes, but no yield lies there, so a waiting routine
    // does not take the load for finished.
    LoadCount loading(this, &SoundManager::_loading_count);
    Routine load = held.loader->LoadAllAssetsRoutine<eng::AudioClip>(
        [clips](std::vector<std::shared_ptr<eng::AudioClip>> all) { *clips = std::move(all); });
    co_yield load;
  }
  SoundList added;
  for (const auto& clip : *clips) {
    if (!clip) continue;
    // For a repeated id AddSound returns the sound registered earlier, which holds another clip;
    // comparing clips keeps it out of the list of additions.
    if (auto sound = AddSound(clip); sound && sound->clip() == clip) added.push_back(std::move(sound));
  }
  eng::Log::Debug("sound: {} of {} clips added from \"{}\"", added.size(), clips->size(), assetbundle_path);
  // Called before the wait below, so the receiver gets its sounds even while other loads are still
  // running.
  if (action) action(added);
  while (_loading_count > 0) co_yield nullptr;
}

std::shared_ptr<SoundData> SoundManager::AddSound(std::shared_ptr<eng::AudioClip> clip) {
  if (!clip) return nullptr;
  return AddSound(std::make_shared<SoundData>(std::move(clip), 1.0f));
}

std::shared_ptr<SoundData> SoundManager::AddSound(std::shared_ptr<SoundData> sound) {
  // Refuses a sound without a clip, kind, number or volume, so registered ids are 0 or more.
  if (!sound || !sound->isEnable()) {
    if (sound && sound->clip()) eng::Log::Debug("sound: \"{}\" is not a kind and a number; skipped", sound->clip()->name());
    return nullptr;
  }
  SoundPlayer* p = player(sound->type());
  if (!p) return nullptr;
  // Ids are unique within a channel only: effect 3 and voice 3 can exist side by side.
  if (auto existing = p->Find(sound->id())) {
    eng::Log::Debug("sound: \"{}\" repeats id {}; the first one stays", sound->clip()->name(), sound->id());
    return existing;
  }
  p->Add(sound);
  return sound;
}

void SoundManager::PlaySE(int32_t sound_id, bool is_loop, bool is_single, float delay) {
  Play(Find(eAudioClipType::SE, sound_id), is_loop, is_single, delay);
}

void SoundManager::PlaySE(GameConstant::eSE se) {
  // The enum's value doubles as the sound id, while the table supplies the mode; BossDefeat, for
  // example, plays single after a delay of 0.4.
  if (auto mode = FindGameSE(se)) PlaySE(int32_t(se), false, mode->is_single, mode->delay);
}

void SoundManager::PlayVoice(int32_t sound_id, bool is_loop, bool is_single, float delay) {
  Play(Find(eAudioClipType::Voice, sound_id), is_loop, is_single, delay);
}

void SoundManager::Play(const std::shared_ptr<SoundData>& sound, bool is_loop, bool is_single, float delay) {
  // Find gives nullptr for an id that is not loaded, which is how PlaySE and PlayVoice end
  // quietly.
  if (!sound) return;
  SoundPlayer* p = player(sound->type());
  if (!p) return;
  p->Play(sound, is_loop, is_single, delay, false);
  // Only music is remembered; effects and voices leave the last id alone.
  if (sound->type() == eAudioClipType::BGM) _last_play_bgm_id = sound->id();
}

void SoundManager::Stop() {
  // Registered ids are not negative, so -1 is free to stand for the whole channel.
  for (SoundPlayer& p : _sounds) p.Stop(-1, false);
}

void SoundManager::Stop(eAudioClipType type) {
  if (SoundPlayer* p = player(type)) p->Stop(-1, false);
}

void SoundManager::Stop(const std::shared_ptr<SoundData>& sound, bool is_fade) {
  if (sound) Stop(sound->type(), sound->id(), is_fade);
}

void SoundManager::Stop(eAudioClipType type, int32_t sound_id, bool is_fade) {
  if (SoundPlayer* p = player(type)) p->Stop(sound_id, is_fade);
}

bool SoundManager::IsPlaying(const std::shared_ptr<SoundData>& sound) const {
  return sound && IsPlaying(sound->type(), sound->id());
}

bool SoundManager::IsPlaying(eAudioClipType type, int32_t sound_id) const {
  const SoundPlayer* p = player(type);
  return p && p->IsPlaying(sound_id);
}

float SoundManager::GetProgress(const std::shared_ptr<SoundData>& sound) const {
  // The -1 keeps a missing sound apart from one at its very start, which is at 0.
  return sound ? GetProgress(sound->type(), sound->id()) : -1.0f;
}

float SoundManager::GetProgress(eAudioClipType type, int32_t sound_id) const {
  const SoundPlayer* p = player(type);
  return p ? p->GetProgress(sound_id) : -1.0f;
}

float SoundManager::GetLength(const std::shared_ptr<SoundData>& sound) const {
  return sound ? GetLength(sound->type(), sound->id()) : -1.0f;
}

float SoundManager::GetLength(eAudioClipType type, int32_t sound_id) const {
  const SoundPlayer* p = player(type);
  return p ? p->GetLength(sound_id) : -1.0f;
}

float SoundManager::GetVolume(eAudioClipType type) const {
  const SoundPlayer* p = player(type);
  return p ? p->volume() : 0.0f;
}

void SoundManager::SetVolume(eAudioClipType type, float volume) {
  if (SoundPlayer* p = player(type)) p->volume(volume);
}

void SoundManager::SetVolumeDefaultBGM() {
  const bool off = SaveDataHolder::instance()->system_data.isOptionFlag(SystemSaveData::eOptionFlag::BGMOff);
  // With the option set, the channel's volume is left as it is, not set to 0.
  if (!off) SetVolume(eAudioClipType::BGM, BGM_VOLUME_DEFAULT);
}

float SoundManager::GetFadeTime(eAudioClipType type) const {
  const SoundPlayer* p = player(type);
  return p ? p->fadeTime() : 0.0f;
}

void SoundManager::SetFadeTime(eAudioClipType type, float seconds) {
  if (SoundPlayer* p = player(type)) p->fadeTime(seconds);
}

void SoundManager::PauseBGM(bool is_paused) {
  if (SoundPlayer* p = player(eAudioClipType::BGM)) p->Pause(is_paused);
}

void SoundManager::UnloadSound(const std::shared_ptr<SoundData>& sound) {
  // To remove a piece of music, use the form that takes kind and id, or one that empties a
  // channel.
  if (!sound || sound->type() == eAudioClipType::BGM) return;
  UnloadSound(sound->type(), sound->id());
}

void SoundManager::UnloadSound(eAudioClipType type, int32_t sound_id) {
  if (SoundPlayer* p = player(type)) p->Unload(sound_id);
}

void SoundManager::UnloadSound(eAudioClipType type) {
  if (SoundPlayer* p = player(type)) p->UnloadAll();
}

void SoundManager::UnloadSound() {
  for (SoundPlayer& p : _sounds) p.UnloadAll();
}

bool SoundManager::IsExist(eAudioClipType type, int32_t sound_id) const {
  const SoundPlayer* p = player(type);
  return p && p->IsExist(sound_id);
}

std::shared_ptr<SoundData> SoundManager::Find(eAudioClipType type, int32_t sound_id) const {
  const SoundPlayer* p = player(type);
  return p ? p->Find(sound_id) : nullptr;
}

Routine SoundManager::PlayBGM(int32_t sound_id, float fade_time, bool is_replay, bool is_loop) {
  SoundPlayer* bgm = player(eAudioClipType::BGM);
  if (!bgm) co_return;
  if (!bgm->IsExist(sound_id)) {
    while (_loading_bgm_count > 0) co_yield nullptr;
    // Looked up again because the load just waited for may have been for this very music. If not,
    // this routine starts its own load, and others then wait on its count.
    if (!bgm->IsExist(sound_id)) {
      // Id 3 gives "Sounds/BGM/BGM_0003".
      const std::string path = fmt::format("{}BGM_{:04}", BGM_DIR_PATH, sound_id);
      std::shared_ptr<eng::ResourceRequest> request;
      {
        LoadCount loading(this, &SoundManager::_loading_bgm_count);
        request = eng::Resources::LoadAsync<eng::AudioClip>(path);
        while (!request->isDone()) co_yield nullptr;
      }
      // AddSound files the clip under the number in its own name, so that name must read as music
      // with this id or the lookup below finds nothing.
      if (auto clip = request->get<eng::AudioClip>()) AddSound(std::move(clip));
      else eng::Log::Debug("sound: no music \"{}\"", path);
    }
  }
  auto sound = bgm->Find(sound_id);
  if (!sound) co_return;
  if (bgm->IsPlaying(sound_id)) {
    // Music that is left playing also keeps its current fade time and loop mode, as nothing below
    // runs.
    if (!is_replay) co_return;
    bgm->Stop(sound_id, false);
  }
  const bool is_fade = fade_time > 0;
  // Set before the stops and the start, so both sides of the crossfade use it. It stays the
  // channel's fade time afterwards; a fade_time of 0 leaves the earlier value and switches at
  // once.
  if (is_fade) bgm->fadeTime(fade_time);
  for (const auto& [id, other] : bgm->sounds())
    if (id != sound_id) bgm->Stop(id, is_fade);
  bgm->Play(sound, is_loop, true, 0, is_fade);
  // Set here as well because this routine calls the channel directly and bypasses Play, which
  // otherwise records the id.
  _last_play_bgm_id = sound_id;
}

}  // namespace Orvane
