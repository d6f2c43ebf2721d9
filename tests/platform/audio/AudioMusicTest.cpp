/*
 * Checks how the audio system starts, fades, switches and stops music, without an audio device.
 * The fixture writes two clips and a bank, loads them, and records each onMusic call in `started`.
 * Tests then ask for a track, let Run feed frames to the system, and compare the text that Voices
 * makes of the current mix.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/audio/AudioSystem.h"
#include "platform/audio/AudioTestFiles.h"
#include "platform/core/Log.h"

using namespace sea;

namespace {

constexpr float kFrame = 1.0f / 60.0f;

class AudioMusicTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Log::SetEcho(false);
        files.Clip("a.wav", 0.2);
        files.Clip("b.wav", 0.3);
        // A track may be a plain file name or an object with settings. The volume 0.5 of "bgm_b"
        // does not show in a voice's gain, which the tests expect to reach 1.00 and which thus
        // tells only the fade.
        files.Write("sounds/bank.json",
                    R"({"music": {"bgm_a": "a.wav", "bgm_b": {"clip": "b.wav", "volume": 0.5}}})");
        audio = std::make_unique<AudioSystem>(AudioOptions{.contentRoot = files.Root(), .useDevice = false});
        ASSERT_TRUE(audio->LoadBank());
        audio->onMusic = [this](const std::string& name) { started.push_back(name); };
    }
    // The echo setting is global to the log, so it is put back for the tests that follow.
    void TearDown() override { Log::SetEcho(true); }

    // Music runs on real time: the game's time scale is 0 throughout.
    void Run(float seconds) {
        // Adding 0.5 rounds to the nearest frame. Without it a quotient just under 54 for 0.9 s
        // would be cut to 53.
        for (int i = 0; i < int(seconds / kFrame + 0.5f); ++i) audio->Update(0.0f, kFrame);
    }
    // Gives voices in the system's order as "name:gain" parted by spaces, or an empty string for
    // silence. Two decimals hide the rounding of many small fade steps.
    std::string Voices() const {
        std::string out;
        char buf[64];
        for (const MusicVoice& v : audio->MusicVoices()) {
            std::snprintf(buf, sizeof buf, "%s%s:%.2f", out.empty() ? "" : " ", v.name.c_str(), v.gain);
            out += buf;
        }
        return out;
    }

    // Declared before the system, so the content outlives it when the fixture is torn down.
    test::AudioContent files;
    std::unique_ptr<AudioSystem> audio;
    std::vector<std::string> started;
};

// The new track is current at once in each mode, even while only the old one sounds. CrossFade
// moves both gains within the given second, while FadeOutIn spends that second twice, first fading
// out and then in, and so needs 2 s in all.
TEST_F(AudioMusicTest, SwitchModesReachTheNewClipThroughUpdates) {
    struct Checkpoint {
        float after;  // seconds since the switch
        const char* voices;
        const char* current;
    };
    struct Case {
        MusicSwitch mode;
        std::vector<Checkpoint> checkpoints;
        std::vector<std::string> started;  // onMusic calls after the switch
    } cases[] = {
        {MusicSwitch::Immediate, {{0.0f, "bgm_b:1.00", "bgm_b"}, {1.0f, "bgm_b:1.00", "bgm_b"}}, {"bgm_b"}},
        {MusicSwitch::CrossFade,
         {{0.0f, "bgm_a:1.00 bgm_b:0.00", "bgm_b"},
          {0.5f, "bgm_a:0.50 bgm_b:0.50", "bgm_b"},
          {1.0f, "bgm_b:1.00", "bgm_b"}},
         {"bgm_b"}},
        {MusicSwitch::FadeOutIn,
         {{0.0f, "bgm_a:1.00", "bgm_b"},
          {0.5f, "bgm_a:0.50", "bgm_b"},
          {1.0f, "bgm_b:0.00", "bgm_b"},
          {1.5f, "bgm_b:0.50", "bgm_b"},
          {2.0f, "bgm_b:1.00", "bgm_b"}},
         {"bgm_b"}},
    };
    for (const Case& c : cases) {
        audio->PlayMusic("bgm_a");
        ASSERT_EQ(Voices(), "bgm_a:1.00");
        // Drops the start of "bgm_a", so that only calls caused by the switch remain.
        started.clear();
        audio->PlayMusic("bgm_b", c.mode, 1.0f);
        float at = 0.0f;
        for (const Checkpoint& cp : c.checkpoints) {
            // Checkpoint times count from the switch, so only the difference is run: from 0.5 to
            // 1.0 that is 30 frames.
            Run(cp.after - at);
            at = cp.after;
            EXPECT_EQ(Voices(), cp.voices) << int(c.mode) << " at " << cp.after;
            EXPECT_EQ(audio->CurrentMusic(), cp.current);
        }
        EXPECT_EQ(started, c.started) << int(c.mode);
        // Stops without a fade, so the next case starts from silence on the same system.
        audio->StopMusic();
    }
}

// onMusic reports the moment a clip starts, not the request. With a fade of 1 s nothing is
// reported at 0.9 s, and the new clip is at 1.1 s.
TEST_F(AudioMusicTest, FadeOutInStartsTheNewClipOnlyAfterTheFadeOut) {
    audio->PlayMusic("bgm_a");
    started.clear();
    audio->PlayMusic("bgm_b", MusicSwitch::FadeOutIn, 1.0f);
    Run(0.9f);
    EXPECT_TRUE(started.empty());
    Run(0.2f);
    EXPECT_EQ(started, std::vector<std::string>{"bgm_b"});
}

TEST_F(AudioMusicTest, AskingForTheCurrentClipDoesNothing) {
    audio->PlayMusic("bgm_a");
    audio->PlayMusic("bgm_b", MusicSwitch::CrossFade, 2.0f);
    // 0.5 s of a 2 s fade is a quarter, hence gains of 0.75 and 0.25.
    Run(0.5f);
    audio->PlayMusic("bgm_b");  // already current while fading in: no restart, no jump
    EXPECT_EQ(Voices(), "bgm_a:0.75 bgm_b:0.25");
    EXPECT_EQ(started, (std::vector<std::string>{"bgm_a", "bgm_b"}));
}

// Neither the requested fade nor the second request may touch the playing track, and the repeated
// name adds no second line.
TEST_F(AudioMusicTest, UnknownTrackLogsOnceAndKeepsTheMusic) {
    LogCapture log;
    audio->PlayMusic("bgm_a");
    audio->PlayMusic("bgm_missing", MusicSwitch::CrossFade, 1.0f);
    audio->PlayMusic("bgm_missing");
    EXPECT_EQ(audio->CurrentMusic(), "bgm_a");
    EXPECT_EQ(Voices(), "bgm_a:1.00");
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0], "audio: no music \"bgm_missing\" in the bank; the music stays as it is");
}

TEST_F(AudioMusicTest, StopFadesOutAndReportsNoMusic) {
    audio->PlayMusic("bgm_a");
    audio->StopMusic(1.0f);
    // The name is cleared and the hook gets an empty string at once, while the voice is still
    // heard until its fade ends.
    EXPECT_EQ(audio->CurrentMusic(), "");
    EXPECT_EQ(started.back(), "");
    Run(0.5f);
    EXPECT_EQ(Voices(), "bgm_a:0.50");
    Run(0.6f);
    EXPECT_EQ(Voices(), "");
}

// Muting leaves the voices and their gains alone, so a fade runs to its end unheard and music can
// come back at the right place.
TEST_F(AudioMusicTest, MutedMusicKeepsItsPlaceAndFades) {
    audio->PlayMusic("bgm_a");
    audio->SetMusicOn(false);
    audio->PlayMusic("bgm_b", MusicSwitch::CrossFade, 1.0f);
    Run(1.0f);
    EXPECT_EQ(Voices(), "bgm_b:1.00");
    EXPECT_FALSE(audio->MusicOn());
}

TEST_F(AudioMusicTest, ReloadingTheBankStopsTheMusic) {
    audio->PlayMusic("bgm_a");
    // No frame is run afterwards: the voices must be gone when the load returns, without a fade.
    audio->LoadBank();
    EXPECT_EQ(audio->CurrentMusic(), "");
    EXPECT_EQ(Voices(), "");
}

}  // namespace
