#pragma once
// Every sound clip of the game, by kind and number, played on a small fixed
// set of sources per kind: 2 for music, 5 for effects, 3 for voices.
//
//   co_yield SoundManager::instance()->LoadSound("AssetBundles/InApp/Sound", nullptr);  // start-up
//   SoundManager::instance()->PlaySE(GameConstant::eSE::Slash);  // as the game plays it
//   SoundManager::instance()->PlaySE(3, false, true);            // by number, single
//   SoundManager::instance()->SetVolume(eAudioClipType::SE, 0);  // the sound option
//
// A single sound restarts on the source that last played its clip; any other
// sound takes a free source or, with all busy, the one started longest ago.
// Fades run on unscaled time, so slow motion and pauses do not stretch them.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/type.h"
#include "game/frame/routine/routine.h"
#include "game/frame/settings/game_constant.h"
#include "game/frame/singleton_component.h"
#include "game/sound/sound_data.h"
#include "game/sound/sound_player.h"

namespace Orvane {

class SoundManager : public SingletonComponent<SoundManager> {
  ENG_COMPONENT(SoundManager, SingletonComponent<SoundManager>)
 public:
  using eAudioClipType = Orvane::eAudioClipType;
  using SoundList = std::vector<std::shared_ptr<SoundData>>;

  static constexpr int32_t BGM_AUDIOSOURCE_MAX = 2;
  static constexpr int32_t SE_AUDIOSOURCE_MAX = 5;
  static constexpr int32_t VOICE_AUDIOSOURCE_MAX = 3;
  static constexpr float BGM_VOLUME_OFFSET = 1;
  static constexpr float SE_VOLUME_OFFSET = 1;
  static constexpr float VOICE_VOLUME_OFFSET = 1;
  static constexpr float BGM_VOLUME_DEFAULT = 1;
  static constexpr std::string_view BGM_DIR_PATH = "Sounds/BGM/";

  // How the game plays each of its effects (never looped).
  struct GameSE {
    GameConstant::eSE id;
    bool is_single;
    float delay;
  };
  static constexpr std::array<GameSE, 10> GAME_SE_TABLE{{
      {GameConstant::eSE::Shoot, true, 0},
      {GameConstant::eSE::Swing, false, 0},
      {GameConstant::eSE::Slash, false, 0},
      {GameConstant::eSE::DrawnSword, true, 0},
      {GameConstant::eSE::StorageSword, true, 0},
      {GameConstant::eSE::StorageSwordEnd, true, 0},
      {GameConstant::eSE::BossDefeat, true, 0.4f},
      {GameConstant::eSE::PlayerDamage, true, 0},
      {GameConstant::eSE::InGameClear, true, 0},
      {GameConstant::eSE::GameOver, true, 0},
  }};
  static std::optional<GameSE> FindGameSE(GameConstant::eSE se);

  bool ReceivesUpdates() const override { return true; }

  bool isInitialized() const { return _is_initialized; }
  bool isLoading() const { return _loading_count > 0; }
  // Runs while loads are in progress.
  Routine waitLoading() const;

  // Opens the asset folder, adds every clip it holds whose name reads as a
  // sound, and hands the sounds added to `action` (may be empty).
  Routine LoadSound(std::string assetbundle_path, std::function<void(SoundList)> action);
  // Volume 1. Nothing when the clip's name does not read as a sound.
  std::shared_ptr<SoundData> AddSound(std::shared_ptr<eng::AudioClip> clip);
  // Nothing when the sound is not usable. A second sound with an id already
  // there is ignored and the first one returned.
  std::shared_ptr<SoundData> AddSound(std::shared_ptr<SoundData> sound);

  // An id that is not loaded does nothing.
  void PlaySE(int32_t sound_id, bool is_loop = false, bool is_single = false, float delay = 0);
  // One of the game's effects, played the way the game plays it.
  void PlaySE(GameConstant::eSE se);
  void PlayVoice(int32_t sound_id, bool is_loop = false, bool is_single = false, float delay = 0);
  void Play(const std::shared_ptr<SoundData>& sound, bool is_loop = false, bool is_single = false, float delay = 0);

  // Every channel, at once.
  void Stop();
  void Stop(eAudioClipType type);
  void Stop(const std::shared_ptr<SoundData>& sound, bool is_fade);
  void Stop(eAudioClipType type, int32_t sound_id, bool is_fade);

  bool IsPlaying(const std::shared_ptr<SoundData>& sound) const;
  bool IsPlayingSE(int32_t sound_id) const { return IsPlaying(eAudioClipType::SE, sound_id); }
  bool IsPlayingVoice(int32_t sound_id) const { return IsPlaying(eAudioClipType::Voice, sound_id); }
  bool IsPlayingBGM(int32_t sound_id) const { return IsPlaying(eAudioClipType::BGM, sound_id); }
  bool IsPlaying(eAudioClipType type, int32_t sound_id) const;

  // Seconds, or -1 when no source holds the sound / it is not loaded.
  float GetProgress(const std::shared_ptr<SoundData>& sound) const;
  float GetProgress(eAudioClipType type, int32_t sound_id) const;
  float GetLength(const std::shared_ptr<SoundData>& sound) const;
  float GetLength(eAudioClipType type, int32_t sound_id) const;

  // The channel's volume, 0 .. 1.
  float GetVolume(eAudioClipType type) const;
  void SetVolume(eAudioClipType type, float volume);
  // The music's default volume, unless the player has switched sound off.
  void SetVolumeDefaultBGM();
  // Seconds a fade of the channel takes, 0 .. 10.
  float GetFadeTime(eAudioClipType type) const;
  void SetFadeTime(eAudioClipType type, float seconds);

  void PauseBGM(bool is_paused);

  // Music is not removed by the single-sound form.
  void UnloadSound(const std::shared_ptr<SoundData>& sound);
  void UnloadSound(eAudioClipType type, int32_t sound_id);
  void UnloadSound(eAudioClipType type);
  void UnloadSound();

  bool IsExist(eAudioClipType type, int32_t sound_id) const;
  std::shared_ptr<SoundData> Find(eAudioClipType type, int32_t sound_id) const;
  int32_t GetLastPlayBGMId() const { return _last_play_bgm_id; }

  // Loads "Sounds/BGM/BGM_" + the id in four digits from the built-in
  // resources when it is not known yet (one load at a time), then plays it,
  // fading the other music out and this one in over `fade_time` seconds.
  // Music already playing restarts only with `is_replay`.
  Routine PlayBGM(int32_t sound_id, float fade_time = 0, bool is_replay = false, bool is_loop = true);

  // The channel of a kind; nullptr for Invalid or Max.
  SoundPlayer* player(eAudioClipType type);
  const SoundPlayer* player(eAudioClipType type) const;

  void Update() override;

 protected:
  void OnAwake() override;

 private:
  Routine _Initialize();

  std::vector<SoundPlayer> _sounds;
  bool _is_initialized = false;
  int32_t _loading_count = 0;
  int32_t _loading_bgm_count = 0;
  int32_t _last_play_bgm_id = -1;
};

}  // namespace Orvane
