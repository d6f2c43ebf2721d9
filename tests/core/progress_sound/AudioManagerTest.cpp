/*
 * Exercises the single audio manager against a real settings file and the process-wide sound
 * system. A test obtains the manager through Instance(), changes it, and then reads the result
 * back from the manager, the store or the sound system. Tests of persistence end the run and start
 * another, which needs the store reopened on the same folder before the manager is asked for
 * again. The manager belongs to an engine, so a reference to it must not be used after EndRun() or
 * StartRun().
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "core/AudioManager.h"
#include "core/DataInt.h"
#include "core/progress_sound/ProgressSoundFixture.h"

using sea::SettingsStore;
using seaside::AudioManager;

namespace {

using AudioManagerTest = progress_sound_test::ProgressSoundTest;

}  // namespace

// With no manager placed in a scene, the first Instance() call makes one in the persistent scene.
// That placement is what lets it outlive the unloading of the other scenes.
TEST_F(AudioManagerTest, OneInstanceMadeOnFirstUseKeptAcrossLoads) {
    AudioManager* first = AudioManager::Instance();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(AudioManager::Instance(), first);
    EXPECT_EQ(first->GetNode().GetScene(), &engine->PersistentScene());

    auto* copy = scene->CreateRoot("SceneAudio")->AddComponent<AudioManager>();
    // The extra copy is removed by the time this frame ends, so the count is taken only after the
    // step.
    engine->Step();
    EXPECT_EQ(AudioManager::Instance(), first);
    EXPECT_EQ(engine->FindComponents<AudioManager>().size(), 1u) << "the later copy destroys itself";
    (void)copy;

    engine->UnloadAllScenes();
    EXPECT_EQ(AudioManager::Instance(), first);
}

TEST_F(AudioManagerTest, SceneInstanceBecomesTheOneAndLeavesItsScene) {
    sea::Node* root = scene->CreateRoot("Audio");
    auto* placed = root->AddComponent<AudioManager>();
    EXPECT_EQ(AudioManager::Instance(), placed);
    engine->UnloadAllScenes();
    EXPECT_EQ(AudioManager::Instance(), placed);
}

// Here the manager is attached before its scene joins the engine, so the move happens while that
// scene is being added. The checks on "Extra" and "Other" show that the children travel along and
// get activated, while unrelated roots stay in the loaded scene.
TEST_F(AudioManagerTest, InstancePlacedInALoadingSceneMovesOutWithItsWholeTree) {
    auto loaded = std::make_unique<sea::Scene>("Start", 1);
    sea::Node* root = loaded->CreateRoot("Audio");
    auto* placed = root->AddComponent<AudioManager>();
    auto* child = root->CreateChild("Extra")->AddComponent<seaside::DataInt>();
    loaded->CreateRoot("Other");
    sea::Scene* live = engine->AddScene(std::move(loaded));
    EXPECT_EQ(AudioManager::Instance(), placed);
    EXPECT_EQ(root->GetScene(), &engine->PersistentScene());
    EXPECT_TRUE(child->IsActiveAndEnabled()) << "the rest of the moved tree is still activated";
    EXPECT_NE(live->Find("Other"), nullptr);
    EXPECT_EQ(live->Find("Audio"), nullptr);
}

TEST_F(AudioManagerTest, SettingsAreWrittenOnEveryChange) {
    AudioManager& audio = *AudioManager::Instance();
    audio.SetMusicOn(false);
    audio.SetEffectsVolume(0.25f);
    // A second connection to the same file sees the commits while the run goes on.
    SettingsStore other(data.Path());
    // Despite the key names, the stored number is the on flag: 0 means off and 1 means on. The
    // fallback of -1 tells a missing key from a stored 0.
    EXPECT_EQ(other.GetInt("BGMMute", -1), 0);
    EXPECT_FLOAT_EQ(other.GetFloat("SFXVol", -1.0f), 0.25f);
    audio.SetEffectsOn(false);
    audio.SetMusicVolume(0.75f);
    EXPECT_EQ(other.GetInt("SFXMute", -1), 0);
    EXPECT_FLOAT_EQ(other.GetFloat("BGMVol", -1.0f), 0.75f);
}

TEST_F(AudioManagerTest, FlagsAndVolumesPersistAcrossTwoRuns) {
    {
        AudioManager& audio = *AudioManager::Instance();
        audio.SetMusicOn(false);
        audio.SetEffectsOn(false);
        audio.SetMusicVolume(0.3f);
        audio.SetEffectsVolume(0.6f);
    }
    EndRun();
    // The sound system outlives the engine, so without this reset the old values would still be in
    // it and the checks below could pass with nothing read from the file.
    progress_sound_test::ResetSound(&fired);  // a new process starts with the defaults
    // EndRun() left the store in memory; it has to be back on the folder before the new manager
    // reads its settings.
    ASSERT_TRUE(SettingsStore::Instance().Reopen(data.Path()));
    StartRun();
    AudioManager& audio = *AudioManager::Instance();
    EXPECT_FALSE(audio.IsMusicOn());
    EXPECT_FALSE(audio.IsEffectsOn());
    EXPECT_FLOAT_EQ(audio.MusicVolume(), 0.3f);
    EXPECT_FLOAT_EQ(audio.EffectsVolume(), 0.6f);

    audio.SetMusicOn(true);
    EndRun();
    ASSERT_TRUE(SettingsStore::Instance().Reopen(data.Path()));
    EXPECT_EQ(SettingsStore::Instance().GetInt("BGMMute", -1), 1) << "the run ended with music on";
    EXPECT_EQ(SettingsStore::Instance().GetInt("SFXMute", -1), 0);
}

TEST_F(AudioManagerTest, ARunWithoutChangesLeavesAllFourKeysAtTheirDefaults) {
    ASSERT_NE(AudioManager::Instance(), nullptr);
    EndRun();
    // The shared store no longer points at the folder after EndRun(), so the file is read through
    // a connection of its own.
    SettingsStore store(data.Path());
    EXPECT_EQ(store.GetInt("BGMMute", -1), 1);
    EXPECT_EQ(store.GetInt("SFXMute", -1), 1);
    EXPECT_FLOAT_EQ(store.GetFloat("BGMVol", -1.0f), 1.0f);
    EXPECT_FLOAT_EQ(store.GetFloat("SFXVol", -1.0f), 1.0f);
}

// Finite values are clamped to 0..1, so 7 becomes 1 and -2 becomes 0, while 0.4 passes unchanged.
// NaN and infinity both end as full volume.
TEST_F(AudioManagerTest, DamagedStoredVolumesAreMadeUsable) {
    struct Case {
        float stored;
        float used;
    };
    const Case cases[] = {{7.0f, 1.0f},
                          {-2.0f, 0.0f},
                          {0.4f, 0.4f},
                          {std::numeric_limits<float>::quiet_NaN(), 1.0f},
                          {std::numeric_limits<float>::infinity(), 1.0f}};
    for (const Case& c : cases) {
        // A new engine drops the manager of the previous case. The bad values are stored after
        // that and before Instance(), because the manager takes them over when it is made.
        StartRun();
        SettingsStore::Instance().SetFloat("BGMVol", c.stored);
        SettingsStore::Instance().SetFloat("SFXVol", c.stored);
        sea::AudioSystem::Instance().SetMusicVolume(0.123f);  // must be replaced by the stored value
        AudioManager& audio = *AudioManager::Instance();
        EXPECT_FLOAT_EQ(audio.MusicVolume(), c.used) << "stored " << c.stored;
        EXPECT_FLOAT_EQ(audio.EffectsVolume(), c.used) << "stored " << c.stored;
    }
}

TEST_F(AudioManagerTest, BackgroundMusicSwitchesAtOnceAndIgnoresTheTrackAlreadyPlaying) {
    std::vector<std::string> music;
    // The hook holds a reference to the local list, so it is cleared at the end of the test before
    // the list goes away.
    sea::AudioSystem::Instance().onMusic = [&music](const std::string& name) { music.push_back(name); };
    AudioManager& audio = *AudioManager::Instance();
    audio.SetMusicVolume(0.5f);
    audio.PlayBackgroundMusic("bgm_start");
    Seconds(0.5);
    audio.PlayBackgroundMusic("bgm_start");
    audio.PlayBackgroundMusic("");  // an unset clip leaves the music alone
    EXPECT_EQ(music, std::vector<std::string>{"bgm_start"});
    EXPECT_EQ(audio.CurrentMusic(), "bgm_start");

    audio.PlayBackgroundMusic("bgm_level1");
    // The list would also hold a clip that is still fading out, so a size of one proves there was
    // no crossfade.
    const auto voices = sea::AudioSystem::Instance().MusicVoices();
    ASSERT_EQ(voices.size(), 1u) << "an immediate switch leaves no fading clip";
    EXPECT_EQ(voices[0].name, "bgm_level1");
    EXPECT_EQ(music.back(), "bgm_level1");
    sea::AudioSystem::Instance().onMusic = nullptr;
}

// Scene data names these operations by string, so the registered names and argument types are part
// of the contract: renaming a method breaks its callers without a compile error.
TEST_F(AudioManagerTest, OperationsAreReachableFromSceneEvents) {
    AudioManager& audio = *AudioManager::Instance();
    EXPECT_EQ(sea::CallMethod(audio, "SetMusicOn", false), sea::CallResult::Ok);
    EXPECT_EQ(sea::CallMethod(audio, "SetEffectsOn", false), sea::CallResult::Ok);
    EXPECT_EQ(sea::CallMethod(audio, "PlayBackgroundMusic", std::string("bgm_level2")), sea::CallResult::Ok);
    EXPECT_FALSE(audio.IsMusicOn());
    EXPECT_FALSE(audio.IsEffectsOn());
    EXPECT_EQ(audio.CurrentMusic(), "bgm_level2");
}
