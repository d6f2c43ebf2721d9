// The placeholder level scenes as shipped: each one's finish button opens its victory panel, whose
// button leads back to the map; played from the map, the marker then waits on that level.
#include <gtest/gtest.h>

#include <string>

#include "helpers/BuiltContent.h"
#include "helpers/HeadlessFixture.h"
#include "platform/core/Engine.h"
#include "platform/host/EngineHost.h"
#include "platform/reflect/TypeRegistry.h"
#include "platform/ui/CanvasGroup.h"
#include "helpers/AdTestSupport.h"
#include "shell/MySceneLoader.h"
#include "shell/register_levelshell.h"

namespace {

const std::string kToMap = "Canvas/Victory/group_button_spring/ToMapBtn";

void ResetShell() {
    seaside::MySceneLoader::SceneLoaderInstance.Reset();
    seaside::MySceneLoader::lastSceneName.clear();
    seatest::ResetAdState();
}

class LevelContentTest : public ::testing::Test {
  protected:
    void SetUp() override { ResetShell(); }
    void TearDown() override { ResetShell(); }
};

std::unique_ptr<seatest::HeadlessRun> ShippedContent() {
    seatest::HeadlessOptions options = seatest::BuiltContentOptions();
    auto run = std::make_unique<seatest::HeadlessRun>(options);
    seaside::RegisterLevelShell(sea::TypeRegistry::Instance());
    if (!run->Host().Scenes().ReadBuildList()) ADD_FAILURE() << "no build list";
    return run;
}

bool StepUntilScene(seatest::HeadlessRun& run, const std::string& name, double maxSeconds) {
    const double end = run.GetEngine().Time().Time() + maxSeconds;
    while (run.Host().Scenes().ActiveSceneName() != name) {
        if (run.GetEngine().Time().Time() > end) return false;
        run.Step();
    }
    return true;
}

/// Finishes the open level through its finish button and leaves through the victory panel.
void FinishAndLeave(seatest::HeadlessRun& run, const std::string& level) {
    sea::Node* button = run.Find(kToMap);
    ASSERT_NE(button, nullptr) << level;
    EXPECT_EQ(sea::CanvasGroup::AlphaAt(*button), 0) << level;
    EXPECT_FALSE(run.Find("Canvas/Victory/Fx")->ActiveSelf()) << level;
    run.Tap("Canvas/FinishBtn");
    run.StepSeconds(2);
    EXPECT_GT(sea::CanvasGroup::AlphaAt(*button), 0.99f) << level;
    EXPECT_TRUE(run.Find("Canvas/Victory/Fx")->ActiveSelf()) << level;
    run.Tap(kToMap);
    EXPECT_TRUE(StepUntilScene(run, "Map", 10))
        << level << " is still on " << run.Host().Scenes().ActiveSceneName();
}

TEST_F(LevelContentTest, EveryLevelsVictoryPanelLeadsBackToTheMap) {
    // Levels 1 to 4 have no shortcut to their victory: their own end-to-end tests play them through.
    for (const char* level : {"Level5"}) {
        ResetShell();
        auto run = ShippedContent();
        ASSERT_TRUE(run->LoadScene(level)) << level;
        run->Step(2);
        FinishAndLeave(*run, level);
    }
}

TEST_F(LevelContentTest, AfterLevel5TheMapsMarkerWaitsOnLevel5) {
    auto run = ShippedContent();
    ASSERT_TRUE(run->LoadScene("Map"));
    run->StepSeconds(2);  // the level buttons pop in
    run->Tap("Canvas/MapView/LevelButtons/4");
    ASSERT_TRUE(StepUntilScene(*run, "Level5", 20));
    run->StepSeconds(1.5);  // the loader fades back in
    FinishAndLeave(*run, "Level5");
    run->Step(2);
    sea::Node* marker = run->Find("Canvas/MapView/Marks/4/PlayerMark");
    ASSERT_NE(marker, nullptr) << "the marker is not on level 5's mark";
    EXPECT_EQ(marker->Parent(), run->Find("Canvas/MapView/Marks/4"));
}

}  // namespace
