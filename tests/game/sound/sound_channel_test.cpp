// Which source a sound takes, volumes, and the effects as the game plays them.
#include <gtest/gtest.h>

#include "game/content/save/save_data_holder.h"
#include "tests/game/sound/sound_test_util.h"

namespace Orvane::soundtest {
namespace {

using eSE = GameConstant::eSE;

TEST_F(SoundTest, TheChannelsHaveTheirFixedSources) {
  EXPECT_TRUE(sound->isInitialized()) << "initialised as soon as it exists";
  EXPECT_EQ(sound->player(eAudioClipType::BGM)->sourceCount(), 2);
  EXPECT_EQ(sound->player(eAudioClipType::SE)->sourceCount(), 5);
  EXPECT_EQ(sound->player(eAudioClipType::Voice)->sourceCount(), 3);
  // Invalid has no player, so the result of player() needs a null check wherever the type is not
  // known to be a real channel.
  EXPECT_EQ(sound->player(eAudioClipType::Invalid), nullptr);
  EXPECT_EQ(sound->gameObject()->name(), "Orvane.SoundManager");
  EXPECT_TRUE(Playing(se()).empty()) << "nothing plays on creation";
}

// The third argument of PlaySE asks for the single form: a replay goes to the source that already
// holds the id and rewinds it, where the plain form would take a second source.
TEST_F(SoundTest, ASingleEffectPlayedAgainRestartsOnItsOwnSource) {
  Add("SE_0004");
  sound->PlaySE(4, false, true);
  Frames(3);
  EXPECT_NEAR(se().source(0)->time(), 0.3f, 1e-4);
  sound->PlaySE(4, false, true);
  EXPECT_EQ(Playing(se()), (std::vector<int>{0}));
  EXPECT_FLOAT_EQ(se().source(0)->time(), 0.0f) << "restarted from the beginning";
}

// Source 0 is freed while effect 4 still runs on source 1. If the search for a free source came
// before the search for the same id, the replay would land on source 0 and effect 4 would sound
// twice.
TEST_F(SoundTest, ASingleEffectGoesBackToItsSourceEvenPastAFreeOne) {
  Add("SE_0001");
  Add("SE_0004");
  sound->PlaySE(1);                  // source 0
  sound->PlaySE(4, false, true);     // source 1
  // The last argument, false, stops without a fade. A faded stop would leave source 0 busy for a
  // while.
  sound->Stop(eAudioClipType::SE, 1, false);  // source 0 is free again
  Frames(2);
  sound->PlaySE(4, false, true);
  EXPECT_EQ(Playing(se()), (std::vector<int>{1})) << "never two of a single effect at once";
  EXPECT_FLOAT_EQ(se().source(1)->time(), 0.0f);
}

TEST_F(SoundTest, ASixthOverlappingEffectTakesTheSourceStartedLongestAgo) {
  Add("SE_0002");
  Add("SE_0003");
  struct Case {
    const char* what;
    int frames_between;  // frames between the five starts
    // In the first row the sixth play takes source 0 and makes it the newest, so the seventh moves
    // on to source 1, now the oldest. That gives {3, 3, 2, 2, 2}.
    std::vector<int> after_seventh;
  } cases[] = {
      {"started a frame apart", 1, {3, 3, 2, 2, 2}},
      // Six starts in one frame tie: the first source, every time.
      {"all started in one frame", 0, {3, 2, 2, 2, 2}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The two-second clips of the previous row would still be running, so the sources are emptied
    // before each row.
    sound->Stop();
    for (int i = 0; i < 5; ++i) {
      sound->PlaySE(2);
      Frames(c.frames_between);
    }
    ASSERT_EQ(Playing(se()).size(), 5u) << "five plays fill the five sources";
    EXPECT_EQ(Held(se()), (std::vector<int>{2, 2, 2, 2, 2}));
    sound->PlaySE(3);
    EXPECT_EQ(Held(se()), (std::vector<int>{3, 2, 2, 2, 2}));
    EXPECT_FLOAT_EQ(se().source(0)->time(), 0.0f);
    EXPECT_EQ(Playing(se()).size(), 5u);
    sound->PlaySE(3);
    EXPECT_EQ(Held(se()), c.after_seventh);
  }
}

TEST_F(SoundTest, AnEffectThatEndedFreesItsSource) {
  Add("SE_0002", 0.25f);
  Add("SE_0003");
  sound->PlaySE(2);
  sound->PlaySE(3);
  // Three frames make 0.3 s, past the end of the 0.25 s clip on source 0 but well inside the 2 s
  // clip on source 1.
  Frames(3);
  EXPECT_EQ(Playing(se()), (std::vector<int>{1}));
  sound->PlaySE(3);
  // The search starts at the first source, so the one that has just ended is reused before source
  // 2, which has held nothing yet.
  EXPECT_EQ(Held(se()), (std::vector<int>{3, 3, -1, -1, -1})) << "the free source comes first";
}

TEST_F(SoundTest, WithTheSoundOptionOffEffectsStartSilent) {
  Add("SE_0001");
  sound->SetVolume(eAudioClipType::SE, 0);
  sound->PlaySE(1);
  EXPECT_TRUE(se().source(0)->isPlaying()) << "the effect still runs its course";
  EXPECT_FLOAT_EQ(se().source(0)->volume, 0.0f);
  sound->SetVolume(eAudioClipType::SE, 1);
  sound->PlaySE(1);
  // The silent play still occupies source 0, so this one is found on source 1.
  EXPECT_FLOAT_EQ(se().source(1)->volume, 1.0f);
}

TEST_F(SoundTest, MutingAChannelSilencesWhatItIsPlaying) {
  Add("SE_0001");
  Add("BGM_0001");
  sound->PlaySE(1);
  sound->Play(sound->Find(eAudioClipType::BGM, 1), true);
  sound->SetVolume(eAudioClipType::BGM, 0);
  EXPECT_FLOAT_EQ(bgm().source(0)->volume, 0.0f) << "music muted for an advert is muted now";
  EXPECT_FLOAT_EQ(se().source(0)->volume, 1.0f) << "other channels keep theirs";
  // The value is clamped before it is stored: 1.5 reads back as 1.0, and the source already
  // playing gets 1.0 too.
  sound->SetVolume(eAudioClipType::BGM, 1.5f);
  EXPECT_FLOAT_EQ(sound->GetVolume(eAudioClipType::BGM), 1.0f);
  EXPECT_FLOAT_EQ(bgm().source(0)->volume, 1.0f);
}

TEST_F(SoundTest, TheMusicDefaultVolumeRespectsTheSoundOption) {
  auto& data = SaveDataHolder::instance()->system_data;
  struct Case {
    bool bgm_off;
    float expect;
  } cases[] = {{false, SoundManager::BGM_VOLUME_DEFAULT}, {true, 0.0f}};
  for (const Case& c : cases) {
    data.setOptionFlag(SystemSaveData::eOptionFlag::BGMOff, c.bgm_off);
    // Starting from 0 makes the first row prove that the next call raises the volume and does not
    // just find it there.
    sound->SetVolume(eAudioClipType::BGM, 0);
    sound->SetVolumeDefaultBGM();
    EXPECT_FLOAT_EQ(sound->GetVolume(eAudioClipType::BGM), c.expect) << "BGMOff " << c.bgm_off;
  }
  // The last row leaves the flag on, and the data belongs to the SaveDataHolder instance and not
  // to this test.
  data.setOptionFlag(SystemSaveData::eOptionFlag::BGMOff, false);
}

TEST_F(SoundTest, TheGamesEffectsPlayInTheirOwnModes) {
  // The number is padded to four digits, so id 10 becomes SE_0010.
  for (int id = 1; id <= 10; ++id) Add(fmt::format("SE_{:04}", id));
  struct Case {
    eSE se;
    // One source means the second play restarted the first. Two means the effect may overlap
    // itself.
    size_t sources_after_two_plays;
    bool delayed;
  } cases[] = {
      {eSE::Shoot, 1, false},       {eSE::Swing, 2, false},        {eSE::Slash, 2, false},
      {eSE::DrawnSword, 1, false},  {eSE::StorageSwordEnd, 1, false}, {eSE::BossDefeat, 1, true},
      {eSE::PlayerDamage, 1, false}, {eSE::GameOver, 1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(int(c.se));
    sound->Stop();
    sound->PlaySE(c.se);
    sound->PlaySE(c.se);
    EXPECT_EQ(Playing(se()).size(), c.sources_after_two_plays);
    EXPECT_TRUE(sound->IsPlayingSE(int(c.se)));
    // These 0.3 s fall short of the 0.4 s that BossDefeat waits, so its clip still stands at 0
    // while the others have moved on.
    Frames(3);
    // A delayed effect counts as playing while it waits, at the start of its clip.
    EXPECT_EQ(se().source(0)->time() == 0.0f, c.delayed);
  }
  sound->Stop();
  sound->PlaySE(eSE::BossDefeat);
  // Five frames make 0.5 s. Less the wait of 0.4 s, that leaves 0.1 s of the clip played.
  Frames(5);
  EXPECT_NEAR(se().source(0)->time(), 0.1f, 1e-3) << "heard from 0.4 s after the call";
  sound->PlaySE(eSE::None);
  EXPECT_EQ(Playing(se()).size(), 1u) << "None is no effect";
}

TEST_F(SoundTest, UnknownRepeatedAndUnreadableSoundsAreQuiet) {
  auto first = Add("SE_0005");
  ASSERT_TRUE(first);
  auto again = Add("SE_0005");
  EXPECT_EQ(again, first) << "a second clip with the same id is ignored";
  // Each Add builds a new clip, so equal pointers show that the first clip was kept and not
  // replaced.
  EXPECT_EQ(sound->Find(eAudioClipType::SE, 5)->clip(), first->clip());
  EXPECT_EQ(Add("Fanfare"), nullptr);
  EXPECT_EQ(Add("SE_x"), nullptr);
  sound->PlaySE(42);
  sound->PlayVoice(5);
  EXPECT_TRUE(Playing(se()).empty());
  EXPECT_FALSE(sound->IsPlayingVoice(5));
  // Both queries answer -1 for an id that was not loaded, which keeps it apart from a real
  // position of 0. Length needs only a loaded sound, not a playing one.
  EXPECT_FLOAT_EQ(sound->GetProgress(eAudioClipType::SE, 42), -1.0f);
  EXPECT_FLOAT_EQ(sound->GetLength(eAudioClipType::SE, 42), -1.0f);
  EXPECT_FLOAT_EQ(sound->GetLength(eAudioClipType::SE, 5), 2.0f);
}

TEST_F(SoundTest, ProgressIsTheFirstSourceHoldingTheSound) {
  Add("SE_0006");
  sound->PlaySE(6);
  Frames(2);
  sound->PlaySE(6);
  // Progress is in seconds and not a fraction of the clip. The second play sits on source 1 at 0,
  // and source 0 answers with its 0.2 s.
  EXPECT_NEAR(sound->GetProgress(eAudioClipType::SE, 6), 0.2f, 1e-4);
  EXPECT_EQ(sound->GetLastPlayBGMId(), -1);
}

TEST_F(SoundTest, UnloadingStopsTheSoundButTheSingleFormKeepsMusic) {
  auto effect = Add("SE_0007");
  auto music = Add("BGM_0003");
  sound->Play(effect);
  sound->Play(music, true);
  // Given a single sound, UnloadSound leaves music loaded and playing. Only the call by channel
  // type further down removes it.
  sound->UnloadSound(music);
  EXPECT_TRUE(sound->IsExist(eAudioClipType::BGM, 3));
  EXPECT_TRUE(sound->IsPlayingBGM(3));
  sound->UnloadSound(effect);
  EXPECT_FALSE(sound->IsExist(eAudioClipType::SE, 7));
  EXPECT_TRUE(Playing(se()).empty());
  sound->UnloadSound(eAudioClipType::BGM);
  EXPECT_FALSE(sound->IsExist(eAudioClipType::BGM, 3));
  EXPECT_FALSE(bgm().source(0)->isPlaying());
}

TEST_F(SoundTest, PausingMusicKeepsItsPlace) {
  sound->Play(Add("BGM_0001"), true);
  Frames(2);
  sound->PauseBGM(true);
  // The paused frames add nothing: the position stays at 0.2 s and reaches 0.3 s one frame after
  // the music is resumed.
  Frames(3);
  EXPECT_TRUE(bgm().source(0)->isPaused());
  EXPECT_NEAR(bgm().source(0)->time(), 0.2f, 1e-4);
  sound->PauseBGM(false);
  Frames(1);
  EXPECT_NEAR(bgm().source(0)->time(), 0.3f, 1e-4);
}

}  // namespace
}  // namespace Orvane::soundtest
