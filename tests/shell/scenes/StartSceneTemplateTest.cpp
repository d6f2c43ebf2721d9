// The start scene: music and title on the first frame, details 1.5 s later, and the start
// button's sound, effect and delayed load of the map.
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/core/Node.h"
#include "platform/host/EngineHost.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/UiImage.h"
#include "shell/StartSceneTemplate.h"
#include "shell/scenes/ScenesTestContent.h"

namespace {

// The components find each other by node path, so renaming a node means changing the paths too.
// Shine starts at x -500 and End lies at 500, which gives the sweep a distance that the title test
// can check.
const char* kStart = R"({"nodes": [
    {"name": "Main Camera", "tag": "MainCamera", "components": [{"type": "Camera", "orthographicSize": 5.4}]},
    {"name": "Canvas", "components": [
       {"type": "Canvas", "renderMode": "ScreenSpaceCamera"},
       {"type": "CanvasScaler", "uiScaleMode": "ScaleWithScreenSize", "referenceResolution": [1920, 1080]},
       {"type": "GraphicRaycaster"}],
     "children": [
       {"name": "Title", "rect": {"pos": [0, 200], "size": [1000, 300]},
        "components": [{"type": "TitleDisplay", "title": "Canvas/Title/Picture", "effect": "Canvas/Title/Shine",
                        "movePos": "Canvas/Title/End"}],
        "children": [
          {"name": "Picture", "rect": {"stretch": true},
           "components": [{"type": "Image", "imageType": "Filled", "fillMethod": "Horizontal"}]},
          {"name": "Shine", "rect": {"pos": [-500, 0], "size": [50, 300]}},
          {"name": "End", "rect": {"pos": [500, 0], "size": [10, 10]}}]},
       {"name": "Details", "rect": {"stretch": true}, "components": [{"type": "ViewDisplay"}],
        "children": [{"name": "Card", "rect": {"size": [400, 200]}, "components": [{"type": "Image"}]}]},
       {"name": "StartBtn", "rect": {"pos": [600, -250], "size": [300, 300]},
        "components": [{"type": "Image"}, {"type": "Button"}]}]},
    {"name": "StartScene", "components": [{"type": "StartSceneTemplate", "title": "Canvas/Title",
       "detailView": "Canvas/Details", "startBtn": "Canvas/StartBtn", "BGMusic": "bgm_start",
       "EffectTemplate": "Fx/Burst"}]}]})";

// Passes its own start document to PrepareScenes, then loads that scene by name, so each test
// begins with the start scene loaded but not yet stepped. The teardown uses the static reset of
// ScenesFixture without deriving from it.
class StartSceneTest : public ::testing::Test, public seatest::HeadlessRun {
  protected:
    void SetUp() override {
        scenestest::PrepareScenes(*this, kStart);
        ASSERT_TRUE(LoadScene("Start"));
    }
    void TearDown() override { scenestest::ScenesFixture::ResetState(); }
    // Counts over the whole trace, so the number grows through a test: the second press of the
    // start button is expected to give 2, not 1. Each comparison adds 0 or 1, and an event without
    // a name counts as an empty one.
    int SoundCount(const std::string& name) const {
        int n = 0;
        for (const auto& e : TraceEvents("sound")) n += e.value("name", "") == name;
        return n;
    }
};

TEST_F(StartSceneTest, TheTitleFillsInWhileTheSparkleSweepsToItsEnd) {
    Step(2);
    auto* picture = Get<sea::UiImage>("Canvas/Title/Picture");
    EXPECT_LT(picture->FillAmount(), 0.01f);
    EXPECT_EQ(SoundCount("biaoti"), 1);
    StepSeconds(0.3);
    EXPECT_LT(picture->FillAmount(), 0.05f);  // the fill waits 0.3 s
    // About 2.4 s have passed by now, enough for both the delayed fill and the sweep to end
    // exactly on their last values.
    StepSeconds(2.1);
    EXPECT_EQ(picture->FillAmount(), 1.0f);
    EXPECT_FLOAT_EQ(Find("Canvas/Title/Shine")->Position().x, Find("Canvas/Title/End")->Position().x);
}

TEST_F(StartSceneTest, MusicStartsAndTheDetailsShowAfterASecondAndAHalf) {
    Step(2);
    EXPECT_TRUE(TraceHas("music", "bgm_start"));
    // The panel hides its items when it is made; showing it makes them visible again.
    auto* card = Get<sea::CanvasGroup>("Canvas/Details/Card");
    // Brackets the delay of 1.5 s: 1.3 s is still too early, and another 0.3 s is past it. The
    // frames stepped above count as well, but are too short to matter.
    StepSeconds(1.3);
    EXPECT_EQ(card->Alpha(), 0.0f);
    StepSeconds(0.3);
    EXPECT_EQ(card->Alpha(), 1.0f);
}

TEST_F(StartSceneTest, TheStartButtonCheersSpawnsItsEffectAndLoadsTheMapOnce) {
    Step(2);
    sea::Node* button = Find("Canvas/StartBtn");
    Tap("Canvas/StartBtn");
    EXPECT_EQ(SoundCount("xiaochenggong"), 1);
    ASSERT_EQ(button->ChildCount(), 1u);
    // The effect hangs under the button as a child; world positions are compared to show that it
    // also sits on the button's centre.
    const sea::Vec3 effect = button->Child(0)->Position(), centre = button->Position();
    EXPECT_NEAR(effect.x, centre.x, 1e-4f);
    EXPECT_NEAR(effect.y, centre.y, 1e-4f);

    StepSeconds(0.5);
    Tap("Canvas/StartBtn");  // a second press repeats everything; the running load drops its map load
    EXPECT_EQ(SoundCount("xiaochenggong"), 2);
    EXPECT_EQ(button->ChildCount(), 2u);
    // Now 1.3 s after the first press, and the start scene must still be active, because the map
    // load is delayed.
    StepSeconds(0.8);
    EXPECT_EQ(Host().Scenes().ActiveSceneName(), "Start");

    ASSERT_TRUE(scenestest::StepUntilScene(*this, "Map"));
    // Leaves time for a second load to show up. Without this wait, a count of 1 could just mean
    // that the second one had not happened yet.
    StepSeconds(4);
    const auto scenes = scenestest::ActivatedScenes(*this);
    EXPECT_EQ(std::count(scenes.begin(), scenes.end(), "Map"), 1);
}

}  // namespace
