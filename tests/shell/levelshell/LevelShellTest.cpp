// The level shell on the map and level scenes of the shell tests: the victory view and its way
// back to the map, the failure view, the scene-change buttons and the start view's more-games
// switch.
#include <gtest/gtest.h>

#include <string>

#include "core/DeferredCall.h"
#include "core/PlayerSaveData.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Engine.h"
#include "platform/core/Node.h"
#include "platform/host/EngineHost.h"
#include "platform/reflect/TypeRegistry.h"
#include "platform/ui/CanvasGroup.h"
#include "ads/MyADManager.h"
#include "helpers/AdTestSupport.h"
#include "shell/FailureViewCtrl.h"
#include "shell/SceneChangeCtrl.h"
#include "shell/VictoryView.h"
#include "shell/VictoryViewCtrl.h"
#include "shell/register_levelshell.h"
#include "shell/scenes/ScenesTestContent.h"

namespace {

using scenestest::ButtonPath;
using scenestest::MarkPath;

const char* kCanvas = R"({"type": "Canvas", "renderMode": "ScreenSpaceCamera"},
    {"type": "CanvasScaler", "uiScaleMode": "ScaleWithScreenSize", "referenceResolution": [1920, 1080]},
    {"type": "GraphicRaycaster"})";

/// A level scene as the placeholder levels are built: a finish button that opens the victory
/// panel, whose button goes back to the map, and a failure panel.
std::string LevelScene() {
    return R"({"nodes": [
        {"name": "Main Camera", "tag": "MainCamera", "components": [{"type": "Camera", "orthographicSize": 5.4}]},
        {"name": "Canvas", "components": [)" +
           std::string(kCanvas) + R"(], "children": [
          {"name": "FinishBtn", "rect": {"pos": [600, -300], "size": [200, 200]},
           "components": [{"type": "Image"},
                          {"type": "Button", "onClick": [{"target": "Canvas/Victory", "method": "Victory"}]}]},
          {"name": "Victory", "rect": {"stretch": true},
           "components": [{"type": "ViewDisplay"}, {"type": "VictoryView", "particles": ["Canvas/Victory/Fx"]}],
           "children": [
             {"name": "group_button_spring", "rect": {"stretch": true}, "children": [
               {"name": "ToMapBtn", "rect": {"pos": [0, 0], "size": [300, 300]},
                "components": [{"type": "Image"},
                               {"type": "Button", "onClick": [{"target": "Canvas/Victory", "method": "ToMap"}]}]}]},
             {"name": "Fx"}]},
          {"name": "Failure", "rect": {"stretch": true},
           "components": [{"type": "ViewDisplay"}, {"type": "FailureViewCtrl"}],
           "children": [{"name": "group_panel_spring", "rect": {"stretch": true},
                         "children": [{"name": "Panel", "rect": {"size": [300, 300]}, "components": [{"type": "Image"}]}]}]},
          {"name": "Ctrl", "components": [{"type": "VictoryViewCtrl"}, {"type": "SceneChangeCtrl"}]}]}]})";
}

class LevelShellTest : public scenestest::ScenesFixture {
  protected:
    void SetUp() override {
        ScenesFixture::SetUp();
        seaside::RegisterLevelShell(sea::TypeRegistry::Instance());
        for (const char* level : {"Level3", "Level4_2Part"})
            WriteContent(std::string("scenes/") + level + ".json", LevelScene());
        auto build = Host().Scenes().BuildList();
        build.push_back("Level4_2Part");
        Host().Scenes().SetBuildList(build);
        Host().Scenes().Loader().ClearCache();
        // The level sounds, on a clip of the built bank.
        WriteContent("sounds/bank.json",
                     R"({"effects": {"click_btn": "click_btn.wav", "成功通关": "click_btn.wav",
            "失败": "click_btn.wav"}})");
        ASSERT_TRUE(sea::AudioSystem::Instance().LoadBank());
    }
    void TearDown() override {
        seatest::ResetAdState();
        ScenesFixture::TearDown();
    }
    /// How visible an item of a panel is (0 while the panel is hidden).
    float Alpha(const std::string& path) {
        sea::Node* n = Find(path);
        return n ? sea::CanvasGroup::AlphaAt(*n) : -1;
    }
    const std::string button = "Canvas/Victory/group_button_spring/ToMapBtn";
    const std::string failurePanel = "Canvas/Failure/group_panel_spring/Panel";
};

// From the map to level 3, its finish button, the victory panel and back: the map's marker now
// waits on level 3's mark.
TEST_F(LevelShellTest, TheVictoryButtonLeadsBackToTheMapWithTheMarkerOnThatLevel) {
    ASSERT_TRUE(LoadScene("Map"));
    StepSeconds(1);
    Tap(ButtonPath(2));
    ASSERT_TRUE(scenestest::StepUntilScene(*this, "Level3"));
    EXPECT_EQ(seaside::PlayerSaveData::GetLastLevel(), 2);
    StepSeconds(2);  // the loader fades back in
    EXPECT_FALSE(Find("Canvas/Victory/Fx")->ActiveSelf());
    EXPECT_EQ(Alpha(button), 0) << "the victory panel is hidden until the level ends";

    Tap("Canvas/FinishBtn");
    StepSeconds(2);  // the groups pop in one after another
    EXPECT_GT(Alpha(button), 0.99f);
    EXPECT_TRUE(Find("Canvas/Victory/Fx")->ActiveSelf());
    EXPECT_TRUE(TraceHas("sound", "成功通关"));
    EXPECT_EQ(seaside::VictoryView::Instance.Get(), Get<seaside::VictoryView>("Canvas/Victory"));

    Tap(button);
    ASSERT_TRUE(scenestest::StepUntilScene(*this, "Map"));
    Step(2);
    sea::Node* marker = Find(MarkPath(2) + "/Player");
    ASSERT_NE(marker, nullptr) << "the marker is not on level 3's mark";
    EXPECT_EQ(marker->Parent(), Find(MarkPath(2)));
    EXPECT_FALSE(seaside::VictoryView::Instance) << "the level's victory view died with its scene";
}

TEST_F(LevelShellTest, StopHidesThePanelAndItsParticles) {
    ASSERT_TRUE(LoadScene("Level3"));
    Step(2);
    auto* victory = Get<seaside::VictoryView>("Canvas/Victory");
    victory->Victory();
    StepSeconds(2);
    ASSERT_GT(Alpha(button), 0.99f);
    victory->Stop();
    StepSeconds(3);
    EXPECT_EQ(Alpha(button), 0);
    EXPECT_FALSE(Find("Canvas/Victory/Fx")->ActiveSelf());
}

TEST_F(LevelShellTest, TheFailurePanelShowsAndItsRestartReloadsTheSecondPartOfLevel4) {
    ASSERT_TRUE(LoadScene("Level3"));
    Step(2);
    EXPECT_EQ(Alpha(failurePanel), 0);
    Get<seaside::FailureViewCtrl>("Canvas/Failure")->Play();
    StepSeconds(2);
    EXPECT_GT(Alpha(failurePanel), 0.99f);
    EXPECT_TRUE(TraceHas("sound", "失败"));
    Get<seaside::FailureViewCtrl>("Canvas/Failure")->Restart();
    EXPECT_TRUE(scenestest::StepUntilScene(*this, "Level4_2Part"));
}

TEST_F(LevelShellTest, VictoryViewCtrlOnlyReportsItself) {
    ASSERT_TRUE(LoadScene("Level3"));
    Step();
    auto* ctrl = Get<seaside::VictoryViewCtrl>("Canvas/Ctrl");
    EXPECT_EQ(seaside::VictoryViewCtrl::Instance.Get(), ctrl);
    ctrl->Show();
    EXPECT_TRUE(TraceHas("log", "Victory"));
}

// The home and map buttons go to the ad manager's scenes, or to "Start" and "Map" without one;
// either way the deferred calls of the level are dropped.
TEST_F(LevelShellTest, SceneChangeGoesToTheAdManagersScenesOrTheDefaults) {
    const struct {
        bool withAd;
        bool toMap;
        const char* scene;
    } cases[] = {
        {false, true, "Map"}, {false, false, "Start"}, {true, true, "Level2"}, {true, false, "Level1"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.scene);
        seatest::ResetAdState();
        ASSERT_TRUE(LoadScene("Level3"));
        if (c.withAd) {
            ASSERT_NE(seatest::AddAdManager(*this, [](seaside::MyADManager& a) {
                          a.aDType = seaside::ADType::Tencent;
                          a.MapSceneName = "Level2";
                          a.StartSceneName = "Level1";
                      }),
                      nullptr);
        }
        Step(2);
        bool ran = false;
        seaside::DeferredCall::Run(1, [&ran] { ran = true; });
        auto* change = Get<seaside::SceneChangeCtrl>("Canvas/Ctrl");
        c.toMap ? change->ToMap() : change->ToStart();
        EXPECT_TRUE(scenestest::StepUntilScene(*this, c.scene));
        EXPECT_FALSE(ran);
    }
}

// The more-games switch of the start view: the Oppo game-centre build shows its own entry,
// other builds with an ad manager the domestic button, and without one nothing changes.
TEST_F(LevelShellTest, TheStartViewPicksItsMoreGamesEntryByChannel) {
    const struct {
        const char* name;
        bool withAd;
        seaside::ADType channel;
        bool oppoGame;
        bool oppoEntryActive;
        bool moreGamesVisible;
    } cases[] = {{"NoAdManager", false, seaside::ADType::Oppo, true, false, false},
                 {"OppoGameCentre", true, seaside::ADType::Oppo, true, true, false},
                 {"OppoStore", true, seaside::ADType::Oppo, false, false, true},
                 {"Google", true, seaside::ADType::Google, true, false, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        seatest::ResetAdState();
        ASSERT_TRUE(LoadSceneJson(
            R"({"nodes": [{"name": "StartView", "components": [{"type": "StartViewMoreGameDisplay"}],
            "children": [{"name": "oppoGame", "active": false},
                         {"name": "MoreGameBtnAnim_国内", "components": [{"type": "CanvasGroup", "alpha": 0,
                                                                         "blocksRaycasts": false}]}]}]})",
            "StartViewTest"));
        if (c.withAd) {
            ASSERT_NE(seatest::AddAdManager(*this, [&c](seaside::MyADManager& a) {
                          a.aDType = c.channel;
                          a.isOppoGame = c.oppoGame;
                      }),
                      nullptr);
        }
        Step(2);
        EXPECT_EQ(Find("StartView/oppoGame")->ActiveSelf(), c.oppoEntryActive);
        auto* group = Get<sea::CanvasGroup>("StartView/MoreGameBtnAnim_国内");
        EXPECT_EQ(group->Alpha(), c.moreGamesVisible ? 1.0f : 0.0f);
        EXPECT_EQ(group->BlocksRaycasts(), c.moreGamesVisible);
    }
}

}  // namespace
