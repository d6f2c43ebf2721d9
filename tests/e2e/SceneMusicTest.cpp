// Every scene of the game plays its music as it opens, whatever played before: the start screen
// and the map share one tune, each level has its own, and the loading screen between them keeps
// the music that plays.
#include <gtest/gtest.h>

#include <string>

#include "core/AudioManager.h"
#include "helpers/BuiltContent.h"
#include "helpers/HeadlessFixture.h"
#include "platform/audio/AudioSystem.h"
#include "platform/host/EngineHost.h"
#include "helpers/AdTestSupport.h"
#include "shell/MySceneLoader.h"

namespace {

void ResetShell() {
    seaside::MySceneLoader::SceneLoaderInstance.Reset();
    seaside::MySceneLoader::lastSceneName.clear();
    seatest::ResetAdState();
}

class SceneMusicTest : public ::testing::Test {
  protected:
    void SetUp() override { ResetShell(); }
    void TearDown() override { ResetShell(); }
};

TEST_F(SceneMusicTest, EverySceneOpensWithItsOwnMusic) {
    struct Case {
        const char* scene;
        const char* music;  // empty: the music playing before goes on
    } cases[] = {
        {"Start", "bgm_start"},   {"Map", "bgm_start"},         {"Level1", "bgm_level1"},
        {"Level2", "bgm_level2"}, {"Level3", "bgm_level3"},     {"Level4", "bgm_level4"},
        {"Level4_2Part", "bgm_level4"}, {"Level5", "bgm_level5"}, {"Loading", ""},
    };
    seatest::HeadlessOptions options = seatest::BuiltContentOptions();
    seatest::HeadlessRun run(options);
    ASSERT_TRUE(run.Host().Scenes().ReadBuildList());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene);
        // Something else plays before, as when coming back from another scene.
        const char* before = std::string(c.music) == "bgm_level5" ? "bgm_level1" : "bgm_level5";
        seaside::AudioManager::Instance()->PlayBackgroundMusic(before);
        ASSERT_TRUE(run.LoadScene(c.scene));
        run.StepSeconds(1);
        EXPECT_EQ(sea::AudioSystem::Instance().CurrentMusic(), *c.music ? c.music : before);
    }
}

}  // namespace
