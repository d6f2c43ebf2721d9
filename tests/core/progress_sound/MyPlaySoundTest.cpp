/*
 * Plays sounds through the static calls and checks what the sound system starts, by the names the
 * fixture's hook collects in `fired`. A play without delay starts inside the call, while a delayed
 * one needs frames to be stepped. The tests of stored settings write the store before the first
 * play, because that play brings the stored switches and volumes into the sound system.
 */
#include <gtest/gtest.h>

#include "core/AudioManager.h"
#include "core/MyPlaySound.h"
#include "core/ScreenshotSound.h"
#include "core/progress_sound/ProgressSoundFixture.h"

using seaside::MyPlaySound;
using seaside::SoundName;

namespace {

using MyPlaySoundTest = progress_sound_test::ProgressSoundTest;

// The value is a plain int so that numbers without a default sound, such as 7 and -1, can be cast
// to SoundName as well.
struct DefCase {
    int value;
    const char* fired;  // empty: nothing may sound
};

}  // namespace

TEST_F(MyPlaySoundTest, PlayDefPlaysTheDefaultSoundOfEachValueAndNothingOutsideThem) {
    const DefCase cases[] = {{0, "click_btn"}, {1, "dianji"}, {2, "xiaochenggong"},
                             {3, "hecai"},     {4, "错误音"}, {5, ""},
                             {7, ""},          {-1, ""}};
    for (const DefCase& c : cases) {
        fired.clear();
        sea::LogCapture log;
        MyPlaySound::PlayDef(SoundName(c.value), 0.0f);
        if (*c.fired) {
            EXPECT_EQ(fired, std::vector<std::string>{c.fired}) << "value " << c.value;
        } else {
            EXPECT_TRUE(fired.empty()) << "value " << c.value;
            EXPECT_TRUE(log.Lines().empty()) << "an empty name is no error, value " << c.value;
        }
    }
}

TEST_F(MyPlaySoundTest, DelayedPlaysWaitForGameTime) {
    MyPlaySound::PlayDef(SoundName::Cheer, 0.5f);
    MyPlaySound::Play("拿物品", 0.0f);
    // The undelayed sound comes first although it was asked for second.
    EXPECT_EQ(fired, std::vector<std::string>{"拿物品"});
    // The checks at 0.45 s and 0.55 s enclose the 0.5 s delay.
    Seconds(0.45);
    EXPECT_EQ(fired.size(), 1u);
    Seconds(0.1);
    EXPECT_EQ(fired, (std::vector<std::string>{"拿物品", "hecai"}));
}

TEST_F(MyPlaySoundTest, StopSilencesEveryOverlappingInstanceAndPendingPlay) {
    sea::AudioSystem& sound = sea::AudioSystem::Instance();
    MyPlaySound::Play("成功通关");
    MyPlaySound::Play("成功通关");
    // This one is still waiting when Stop is called. Running 1.1 s past that point shows that it
    // was cancelled and not just silent so far.
    MyPlaySound::Play("成功通关", 1.0f);
    MyPlaySound::Play("click_btn");
    ASSERT_EQ(sound.PlayingCount("成功通关"), 2);
    MyPlaySound::Stop("成功通关");
    EXPECT_EQ(sound.PlayingCount("成功通关"), 0);
    EXPECT_EQ(sound.PendingCount("成功通关"), 0);
    EXPECT_TRUE(sound.IsPlaying("click_btn")) << "other names keep sounding";
    Seconds(1.1);
    EXPECT_EQ(sound.PlayingCount("成功通关"), 0);
}

TEST_F(MyPlaySoundTest, UnknownNamePlaysNothing) {
    MyPlaySound::Play("no such sound");
    EXPECT_TRUE(fired.empty());
    EXPECT_TRUE(sea::AudioSystem::Instance().Instances().empty());
}

TEST_F(MyPlaySoundTest, FirstSoundOfARunIsUnderTheStoredEffectsSettings) {
    // Effects turned off in an earlier run stay off from the very first sound, before any
    // scene has asked for the audio manager.
    sea::SettingsStore::Instance().SetInt("SFXMute", 0);
    // A stored SFXMute of 0 means effects off. The volume of 0.5 is loaded all the same, but the
    // gain comes out as 0 because the switch overrides it.
    sea::SettingsStore::Instance().SetFloat("SFXVol", 0.5f);
    MyPlaySound::Play("click_btn");
    sea::AudioSystem& sound = sea::AudioSystem::Instance();
    EXPECT_FALSE(sound.EffectsOn());
    EXPECT_FLOAT_EQ(sound.EffectsVolume(), 0.5f);
    EXPECT_EQ(sound.EffectGain(1.0f), 0.0f);
    EXPECT_EQ(fired, std::vector<std::string>{"click_btn"}) << "a muted effect still plays, silently";
}

TEST_F(MyPlaySoundTest, ScreenshotSoundLogsAndPlaysTheShutter) {
    auto* shot = scene->CreateRoot("Shot")->AddComponent<seaside::ScreenshotSound>();
    sea::LogCapture log;
    // Called by method name through reflection, so the test also fails if Sound is no longer
    // registered.
    ASSERT_EQ(sea::CallMethod(*shot, "Sound"), sea::CallResult::Ok);
    EXPECT_EQ(log.Lines(), std::vector<std::string>{"ScreenShot Sound"});
    EXPECT_EQ(fired, std::vector<std::string>{"拍照"});
}

TEST_F(MyPlaySoundTest, MusicSwitchedOffInAnEarlierRunSilencesTheFirstEffect) {
    // The music button silences the effects too; before any button has set itself up (it waits
    // 0.5 s), the stored switch already holds: the start screen's title sound is silent.
    sea::SettingsStore::Instance().SetInt("BGMMute", 0);
    MyPlaySound::Play("click_btn");
    sea::AudioSystem& sound = sea::AudioSystem::Instance();
    EXPECT_FALSE(sound.MusicOn());
    // The effects switch is left alone here: the silence comes from the master volume, which the
    // stored music switch takes to 0.
    EXPECT_EQ(sound.MasterVolume(), 0.0f);
    EXPECT_EQ(sound.EffectGain(1.0f), 0.0f);
}
