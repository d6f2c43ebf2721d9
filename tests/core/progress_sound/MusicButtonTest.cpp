/*
 * Follows a music button from its delayed set-up through clicks to the sound system, the stored
 * flag and the sprite on show. The fixture puts the button and the script on separate nodes, and
 * each test then lets game time run until the script has taken the button over. Sounds are judged
 * by the recorded names of effects that started, which says nothing of whether they could be
 * heard; silence is judged by volume and gain. The last test covers the separate component that
 * gives a button its click sound.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "core/AudioManager.h"
#include "core/MusicBtnScript.h"
#include "core/MyButtonSound.h"
#include "core/MyPlaySound.h"
#include "core/progress_sound/ProgressSoundFixture.h"
#include "platform/ui/UiImage.h"
#include "platform/widgets/Button.h"

using seaside::AudioManager;
using seaside::MusicBtnScript;

namespace {

class MusicButtonTest : public progress_sound_test::ProgressSoundTest {
  protected:
    void SetUp() override {
        ProgressSoundTest::SetUp();
        sea::Node* buttonNode = scene->CreateRoot("MusicBtn");
        image = buttonNode->AddComponent<sea::UiImage>();
        button = buttonNode->AddComponent<sea::Button>();
        script = scene->CreateRoot("Settings")->AddComponent<MusicBtnScript>();
        // The fields are filled in before any frame is stepped, as scene loading would do, so the
        // script finds them when it initialises.
        script->btn = button;
        script->openSprite = sea::SpriteRef("art/music_on.png");
        script->closeSprite = sea::SpriteRef("art/music_off.png");
    }
    int Count(const std::string& name) const { return int(std::count(fired.begin(), fired.end(), name)); }
    std::string Shown() const { return image->GetSprite().Path(); }

    sea::UiImage* image = nullptr;
    sea::Button* button = nullptr;
    MusicBtnScript* script = nullptr;
};

}  // namespace

TEST_F(MusicButtonTest, TakesOverTheButtonHalfASecondAfterItsFirstFrame) {
    // At 0.4 s the click must change nothing: no sound, no toggle, no sprite. The further 0.2 s
    // brings the time to 0.6 s, past the half-second delay.
    Seconds(0.4);
    button->Click();
    EXPECT_EQ(Count("dianji"), 0);
    EXPECT_TRUE(AudioManager::Instance()->IsMusicOn());
    EXPECT_EQ(Shown(), "");
    Seconds(0.2);
    EXPECT_EQ(Shown(), "art/music_on.png");
    button->Click();
    EXPECT_EQ(Count("dianji"), 1);
    EXPECT_FALSE(AudioManager::Instance()->IsMusicOn());
}

TEST_F(MusicButtonTest, MusicOffSilencesEveryEffectUntilMusicIsOnAgain) {
    Seconds(0.6);
    sea::AudioSystem& sound = sea::AudioSystem::Instance();
    button->Click();
    EXPECT_FALSE(AudioManager::Instance()->IsMusicOn());
    EXPECT_EQ(sound.MasterVolume(), 0.0f);
    EXPECT_EQ(Shown(), "art/music_off.png");
    EXPECT_EQ(sea::SettingsStore::Instance().GetInt("BGMMute", -1), 0);
    seaside::MyPlaySound::Play("hecai");
    seaside::MyPlaySound::Play("拿物品", 0.5f);
    // Waits beyond the 0.5 s delay so that the second effect has started and is covered by the
    // loop below.
    Seconds(0.6);
    for (const sea::SoundInstance& i : sound.Instances())
        EXPECT_EQ(sound.EffectGain(i.volume), 0.0f) << i.name << " must be silent";
    EXPECT_TRUE(sound.EffectsOn()) << "the effects flag itself is untouched";

    button->Click();
    EXPECT_TRUE(AudioManager::Instance()->IsMusicOn());
    EXPECT_EQ(sound.MasterVolume(), 1.0f);
    EXPECT_EQ(Shown(), "art/music_on.png");
    EXPECT_EQ(sea::SettingsStore::Instance().GetInt("BGMMute", -1), 1);
    // The click that turned the music off counts too: its effect is started even though the master
    // volume is 0.
    EXPECT_EQ(Count("dianji"), 2);
}

TEST_F(MusicButtonTest, StoredMusicOffShowsClosedAndSilencesEffectsOnInit) {
    sea::SettingsStore::Instance().SetInt("BGMMute", 0);
    Seconds(0.6);
    EXPECT_EQ(Shown(), "art/music_off.png");
    EXPECT_EQ(sea::AudioSystem::Instance().MasterVolume(), 0.0f);
}

// Init has already run once by itself. Were the handler added a second time, one click would
// toggle twice, leaving the music on and playing two sounds.
TEST_F(MusicButtonTest, InitAgainDoesNotDoubleTheClick) {
    Seconds(0.6);
    ASSERT_EQ(sea::CallMethod(*script, "Init"), sea::CallResult::Ok);
    button->Click();
    EXPECT_FALSE(AudioManager::Instance()->IsMusicOn());
    EXPECT_EQ(Count("dianji"), 1);
}

// Unlike a click, these two operations leave the master volume and the sprite as they were; a
// click on the button also updates both.
TEST_F(MusicButtonTest, ToggleOperationsSetOnlyTheFlags) {
    Seconds(0.6);
    ASSERT_EQ(sea::CallMethod(*script, "ToggleBGMusic", false), sea::CallResult::Ok);
    ASSERT_EQ(sea::CallMethod(*script, "ToggleSoundFx", false), sea::CallResult::Ok);
    EXPECT_FALSE(AudioManager::Instance()->IsMusicOn());
    EXPECT_FALSE(AudioManager::Instance()->IsEffectsOn());
    EXPECT_EQ(sea::AudioSystem::Instance().MasterVolume(), 1.0f);
    EXPECT_EQ(Shown(), "art/music_on.png");
    EXPECT_EQ(sea::SettingsStore::Instance().GetInt("SFXMute", -1), 0);
}

// The button sits on another node and survives the script, so its click handler must be gone by
// then or it would call into a destroyed object.
TEST_F(MusicButtonTest, ADestroyedScriptLetsGoOfTheButton) {
    Seconds(0.6);
    engine->Destroy(script->GetNode());
    engine->Step();
    button->Click();
    EXPECT_TRUE(AudioManager::Instance()->IsMusicOn());
    EXPECT_EQ(Count("dianji"), 0);
}

TEST_F(MusicButtonTest, MissingButtonIsReportedAndTheStateStillApplies) {
    script->btn = nullptr;
    sea::SettingsStore::Instance().SetInt("BGMMute", 0);
    // The capture has to exist before time runs, since the report comes during the delayed set-up.
    sea::LogCapture log;
    Seconds(0.6);
    EXPECT_TRUE(log.Contains("MusicBtnScript on 'Settings': no button set in btn"));
    EXPECT_EQ(sea::AudioSystem::Instance().MasterVolume(), 0.0f);
}

TEST_F(MusicButtonTest, ButtonSoundClicksOncePerClick) {
    button->GetNode().AddComponent<seaside::MyButtonSound>();
    // The component needs a frame to attach itself to the button before the clicks count.
    engine->Step();
    button->Click();
    button->Click();
    EXPECT_EQ(Count("click_btn"), 2);

    scene->CreateRoot("Lone")->AddComponent<seaside::MyButtonSound>();
    sea::LogCapture log;
    engine->Step();
    EXPECT_TRUE(log.Contains("MyButtonSound on 'Lone': no button on the node"));
}
