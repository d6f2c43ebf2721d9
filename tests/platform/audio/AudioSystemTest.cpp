/*
 * Checks sound effects without an audio device: immediate and delayed plays, stopping, choice of
 * clip, limits, volume and settings. The fixture writes clips of known length and a bank, and
 * records every onSound call in `started`. Tests call Play or Stop, advance time through Run or
 * Update, and then look at what was started, what still plays and what is pending.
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

// A silent system on a bank of: "tap" (0.5 s), "trio" (three clips of 0.1, 0.2 and 0.3 s,
// in turn), "dice" (the same three clips, random), "hum" (looping), "错误音" (0.25 s).
class AudioSystemTest : public ::testing::Test {
  protected:
    // Clips of different lengths let a test tell them apart by their remaining time. The bank
    // mixes the forms it accepts: an object, a bare list and a single file name. "dice" sets no
    // order, so it relies on random being the default.
    void SetUp() override {
        Log::SetEcho(false);
        files.Clip("tap.wav", 0.5);
        files.Clip("t1.wav", 0.1);
        files.Clip("t2.wav", 0.2);
        files.Clip("t3.wav", 0.3);
        files.Clip("hum.wav", 0.4);
        files.Clip("err.wav", 0.25);
        files.Write("sounds/bank.json", R"({"effects": {
            "tap": {"clips": ["tap.wav"], "volume": 0.5},
            "trio": {"clips": ["t1.wav", "t2.wav", "t3.wav"], "order": "in_turn"},
            "dice": ["t1.wav", "t2.wav", "t3.wav"],
            "hum": {"clips": ["hum.wav"], "loop": true},
            "错误音": "err.wav"}})");
        audio = std::make_unique<AudioSystem>(AudioOptions{.contentRoot = files.Root(), .useDevice = false});
        ASSERT_TRUE(audio->LoadBank());
        audio->onSound = [this](const std::string& name) { started.push_back(name); };
    }
    void TearDown() override { Log::SetEcho(true); }

    // Steps whole frames of `seconds` at a time scale.
    void Run(float seconds, float timeScale = 1.0f) {
        // Update takes the scaled frame time first and the real time second, so a scale of 0 acts
        // as a paused game.
        for (int i = 0; i < int(seconds / kFrame + 0.5f); ++i) audio->Update(kFrame * timeScale, kFrame);
    }

    // Declared before the system, so the files are still there when it is destroyed.
    test::AudioContent files;
    std::unique_ptr<AudioSystem> audio;
    std::vector<std::string> started;
};

// The clip lasts 0.5 s: after 27 frames (0.45 s) it still plays, and after 6 more (0.55 s) it has
// ended by itself.
TEST_F(AudioSystemTest, PlayStartsAtOnceAndEndsWhenTheClipHasPlayed) {
    audio->Play("tap");
    EXPECT_EQ(started, std::vector<std::string>{"tap"});
    EXPECT_TRUE(audio->IsPlaying("tap"));
    Run(0.45f);
    EXPECT_TRUE(audio->IsPlaying("tap"));
    Run(0.1f);
    EXPECT_FALSE(audio->IsPlaying("tap"));
    EXPECT_EQ(started.size(), 1u);
}

TEST_F(AudioSystemTest, DelayedPlayWaitsForScaledTime) {
    audio->Play("错误音", 0.5f);
    EXPECT_FALSE(audio->IsPlaying("错误音"));
    EXPECT_EQ(audio->PendingCount("错误音"), 1);

    Run(2.0f, 0.0f);  // paused game: real time passes, the delay does not
    EXPECT_TRUE(started.empty());

    // Stops two frames short, at 28 of the 30 frames that make 0.5 s. The gap keeps rounding in
    // the frame sum from deciding the result.
    Run(0.5f - 2 * kFrame);
    EXPECT_TRUE(started.empty());
    Run(2 * kFrame);
    EXPECT_EQ(started, std::vector<std::string>{"错误音"});
    EXPECT_TRUE(audio->IsPlaying("错误音"));
    EXPECT_EQ(audio->PendingCount("错误音"), 0);
}

TEST_F(AudioSystemTest, DelayedPlaysFireInDueOrderWithinOneUpdate) {
    audio->Play("tap", 0.3f);
    audio->Play("trio", 0.1f);
    audio->Play("dice", 0.2f);
    // One long update makes all three due together, so they must be ordered by due time and not by
    // the order of the calls.
    audio->Update(1.0f, 1.0f);
    EXPECT_EQ(started, (std::vector<std::string>{"trio", "dice", "tap"}));
}

TEST_F(AudioSystemTest, StopEndsEveryInstanceAndCancelsPendingPlaysOfThatNameOnly) {
    audio->Play("tap");
    audio->Play("tap");
    audio->Play("tap", 0.2f);
    audio->Play("trio", 0.2f);
    EXPECT_EQ(audio->PlayingCount("tap"), 2);

    audio->Stop("tap");
    EXPECT_FALSE(audio->IsPlaying("tap"));
    EXPECT_EQ(audio->PendingCount("tap"), 0);
    EXPECT_EQ(audio->PendingCount("trio"), 1);
    // Forgets the two immediate plays of "tap", so that a cancelled play that fired anyway would
    // show.
    started.clear();
    Run(0.5f);
    EXPECT_EQ(started, std::vector<std::string>{"trio"});
}

TEST_F(AudioSystemTest, StopAllSilencesEffectsAndPendingPlays) {
    audio->Play("tap");
    audio->Play("hum");
    audio->Play("trio", 0.1f);
    audio->StopAll();
    EXPECT_TRUE(audio->Instances().empty());
    Run(0.5f);
    // The two are "tap" and "hum", reported when they were played. "trio" was still waiting and
    // must never start.
    EXPECT_EQ(started.size(), 2u);
}

// The hook calls back into the system while Update is firing due plays. Both plays are due in the
// same update, so the second has to be dropped even though its time has come, and the first must
// end although it has only just begun.
TEST_F(AudioSystemTest, HookStoppingTheSoundCancelsItsOtherDuePlays) {
    audio->onSound = [this](const std::string& name) {
        started.push_back(name);
        audio->Stop(name);
    };
    audio->Play("tap", 0.1f);
    audio->Play("tap", 0.1f);
    audio->Update(0.2f, 0.2f);
    EXPECT_EQ(started, std::vector<std::string>{"tap"});
    EXPECT_FALSE(audio->IsPlaying("tap"));
}

TEST_F(AudioSystemTest, UnknownGroupLogsOnceAndPlaysNothing) {
    LogCapture log;
    audio->Play("no_such_sound");
    audio->Play("no_such_sound", 0.5f);
    audio->Play("no_such_sound");
    audio->Play("");  // the empty name is the quiet "nothing"
    Run(1.0f);
    EXPECT_TRUE(started.empty());
    // The delayed play of an unknown name leaves nothing waiting, and all three calls share one
    // log line.
    EXPECT_EQ(audio->PendingCount("no_such_sound"), 0);
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0], "audio: no sound group \"no_such_sound\" in the bank; it plays nothing");
}

// Playing a sound again neither restarts nor replaces the earlier instance.
TEST_F(AudioSystemTest, OverlappingInstancesAreEachReported) {
    for (int i = 0; i < 3; ++i) audio->Play("tap");
    EXPECT_EQ(audio->PlayingCount("tap"), 3);
    EXPECT_EQ(started.size(), 3u);
}

TEST_F(AudioSystemTest, OldestInstanceMakesWayPastTheLimit) {
    // The bank is loaded again after reopening, before anything is played. The limit counts
    // instances of all names together, so "hum" pushes out "tap", the oldest, and the order of the
    // rest stays.
    audio->Reopen({.contentRoot = files.Root(), .useDevice = false, .maxInstances = 2});
    ASSERT_TRUE(audio->LoadBank());
    audio->Play("tap");
    audio->Play("trio");
    audio->Play("hum");
    ASSERT_EQ(audio->Instances().size(), 2u);
    EXPECT_EQ(audio->Instances()[0].name, "trio");
    EXPECT_EQ(audio->Instances()[1].name, "hum");
}

TEST_F(AudioSystemTest, LoopingGroupPlaysUntilStopped) {
    audio->Play("hum");
    // The clip is 0.4 s long, so 5 s covers more than twelve rounds.
    Run(5.0f);
    EXPECT_TRUE(audio->IsPlaying("hum"));
    audio->Stop("hum");
    EXPECT_FALSE(audio->IsPlaying("hum"));
}

// The fourth play wraps round to the first clip. No time passes between the plays, so all four
// instances are still there and the second has its full 0.2 s left.
TEST_F(AudioSystemTest, InTurnGroupCyclesItsClips) {
    std::vector<std::string> clips;
    for (int i = 0; i < 4; ++i) {
        audio->Play("trio");
        clips.push_back(audio->Instances().back().clip);
    }
    EXPECT_EQ(clips,
              (std::vector<std::string>{"sounds/t1.wav", "sounds/t2.wav", "sounds/t3.wav", "sounds/t1.wav"}));
    EXPECT_FLOAT_EQ(audio->Instances()[1].remaining, 0.2f);
}

TEST_F(AudioSystemTest, RandomChoiceFollowsTheSeed) {
    // Each call builds its own system, so choices made elsewhere cannot shift the sequence.
    auto picks = [&](uint32_t seed) {
        AudioSystem other({.contentRoot = files.Root(), .useDevice = false, .seed = seed});
        other.LoadBank();
        std::string seen;
        for (int i = 0; i < 12; ++i) {
            other.Play("dice");
            // Skips the 8 characters of "sounds/t" and keeps the clip's digit and the dot, so
            // "sounds/t2.wav" adds "2.". Twelve picks from three clips allow 531441 sequences,
            // which makes equal ones from different seeds unlikely.
            seen += other.Instances().back().clip.substr(8, 2);
        }
        return seen;
    };
    EXPECT_EQ(picks(7), picks(7));
    EXPECT_NE(picks(7), picks(8));
}

// The instance stores only group and play volume, 0.5 x 0.8 = 0.4. Master and effects volume are
// applied when the gain is asked for, as in 0.4 x 0.5 x 0.5 = 0.1, so a changed setting also
// reaches sounds that already play.
TEST_F(AudioSystemTest, GainCombinesGroupPlayMasterAndEffectSettings) {
    struct Case {
        float master, effects;
        bool on;
        float expected;
    } cases[] = {{1, 1, true, 0.4f}, {0, 1, true, 0}, {0.5f, 0.5f, true, 0.1f}, {1, 1, false, 0}};
    audio->Play("tap", 0.0f, 0.8f);  // group volume 0.5 x 0.8
    ASSERT_FLOAT_EQ(audio->Instances()[0].volume, 0.4f);
    for (const Case& c : cases) {
        audio->SetMasterVolume(c.master);
        audio->SetEffectsVolume(c.effects);
        audio->SetEffectsOn(c.on);
        EXPECT_FLOAT_EQ(audio->EffectGain(audio->Instances()[0].volume), c.expected)
            << c.master << " " << c.effects;
    }
}

// Muting lowers the gain to 0 but does not skip the play, so code that waits for a sound to end
// keeps its timing.
TEST_F(AudioSystemTest, MutedEffectsStillPlayAndAreReported) {
    audio->SetEffectsOn(false);
    audio->Play("tap");
    EXPECT_TRUE(audio->IsPlaying("tap"));
    EXPECT_EQ(started.size(), 1u);
}

// The three changes are music off, effects off and music volume 0.5. Setting a value it already
// has does not count, and neither does the master volume.
TEST_F(AudioSystemTest, SettingsHookFiresOnRealChangesOfPersistedSettings) {
    int changes = 0;
    audio->onSettingsChanged = [&] { ++changes; };
    audio->SetMusicOn(false);
    audio->SetMusicOn(false);
    audio->SetEffectsOn(false);
    audio->SetMusicVolume(0.5f);
    audio->SetEffectsVolume(1.0f);  // unchanged
    audio->SetMasterVolume(0.0f);   // not a player setting
    EXPECT_EQ(changes, 3);
}

// Runs without the fixture, on the shared instance itself. It must open no device on first use, so
// that tests stay silent.
TEST(AudioSystemInstance, IsOneSilentSystemUntilReopened) {
    AudioSystem& a = AudioSystem::Instance();
    EXPECT_EQ(&a, &AudioSystem::Instance());
    EXPECT_FALSE(a.HasDevice());
}

}  // namespace
