// Pointer dispatch over real UI in a headless run: what catches the pointer (a fully
// transparent image does, a non-blocking canvas group does not), canvas groups that withhold
// interaction, tints per state, scene-wired clicks, and replayed taps at UI node paths.
#include "helpers/HeadlessFixture.h"

#include "platform/input/InputModule.h"
#include "platform/input/ReplayInput.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectMask2D.h"
#include "platform/widgets/ScrollRect.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Slider.h"
#include "platform/widgets/Toggle.h"

namespace inputtest {
namespace {

// A camera, a 1920 x 1080 canvas, a button "Back" (which switches the toggle "Flag" on through
// scene data) and a sibling "Glass" drawn over it; "Glass" comes with the given components.
std::string Scene(const std::string& glassComponents, const std::string& extra = "") {
    return R"({"nodes": [
      {"name": "Main Camera", "tag": "MainCamera", "components": [{"type": "Camera"}]},
      {"name": "Canvas", "rect": {"size": [1920, 1080]},
       "components": [{"type": "Canvas"}, {"type": "CanvasScaler", "uiScaleMode": "ScaleWithScreenSize",
                       "referenceResolution": [1920, 1080]}],
       "children": [
         {"name": "Flag", "rect": {"pos": [600, 0], "size": [80, 80]},
          "components": [{"type": "Image"}, {"type": "Toggle"}]},
         {"name": "Back", "rect": {"pos": [0, 0], "size": [300, 120]},
          "components": [{"type": "Image"},
                         {"type": "Button", "onClick": [{"target": "Canvas/Flag", "component": "Toggle",
                                                         "method": "SetIsOn", "arg": true}]}]},
         {"name": "Glass", "rect": {"pos": [0, 0], "size": [400, 200]}, "components": [)" +
           glassComponents + R"(]})" + extra + R"(
       ]}]})";
}

class UiDispatchTest : public seatest::HeadlessFixture {
protected:
    bool FlagOn() { return Get<sea::Toggle>("Canvas/Flag")->IsOn(); }
};

TEST_F(UiDispatchTest, WhatCatchesThePointer) {
    struct Case {
        const char* glass;
        bool clicksThrough;
    };
    const Case cases[] = {
        {R"({"type": "Image", "color": [1, 1, 1, 0]})", false},  // fully transparent still catches
        {R"({"type": "Image", "raycastTarget": false})", true},
        {R"({"type": "Image"}, {"type": "CanvasGroup", "blocksRaycasts": false})", true},
        {R"({"type": "Image"}, {"type": "CanvasGroup", "alpha": 0})", false},  // alpha alone does not let through
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(LoadSceneJson(Scene(c.glass))) << c.glass;
        Tap("Canvas/Back");
        EXPECT_EQ(FlagOn(), c.clicksThrough) << c.glass;
        EXPECT_TRUE(sea::EventSystem::IsPointerOverUI());
        Move(sea::Vec2{2, 2});  // a corner of the screen with nothing on it
        EXPECT_FALSE(sea::EventSystem::IsPointerOverUI());
    }
}

TEST_F(UiDispatchTest, ACanvasGroupThatIsNotInteractableWithholdsItsWidgets) {
    ASSERT_TRUE(LoadSceneJson(Scene(R"({"type": "Image", "raycastTarget": false})")));
    auto* group = Find("Canvas")->AddComponent<sea::CanvasGroup>();
    group->SetInteractable(false);
    StepSeconds(0.2);
    auto* back = Get<sea::Button>("Canvas/Back");
    EXPECT_FALSE(back->IsInteractable());
    EXPECT_EQ(back->TargetGraphic()->Tint(), back->Colors().disabledColor);
    Tap("Canvas/Back");
    EXPECT_FALSE(FlagOn());
    group->SetInteractable(true);
    StepSeconds(0.2);
    EXPECT_EQ(back->TargetGraphic()->Tint(), back->Colors().highlightedColor);  // the pointer is over it
    Tap("Canvas/Back");
    EXPECT_TRUE(FlagOn());
}

TEST_F(UiDispatchTest, TheTargetGraphicIsTintedPerState) {
    ASSERT_TRUE(LoadSceneJson(Scene(R"({"type": "Image", "raycastTarget": false})")));
    auto* back = Get<sea::Button>("Canvas/Back");
    sea::Graphic* g = back->TargetGraphic();
    ASSERT_NE(g, nullptr);  // the node's own image
    const sea::Color colour = g->GetColor();
    Press("Canvas/Back");
    StepSeconds(0.2);
    EXPECT_EQ(back->State(), sea::SelectionState::Pressed);
    EXPECT_EQ(g->Tint(), back->Colors().pressedColor);
    Release("Canvas/Back");
    StepSeconds(0.2);
    EXPECT_EQ(g->Tint(), back->Colors().highlightedColor);  // the pointer is still over it
    Move(sea::Vec2{5, 5});
    Step();  // part of the way back
    const sea::Color mid = g->Tint();
    EXPECT_GT(mid.r, back->Colors().highlightedColor.r);
    EXPECT_LT(mid.r, 1.0f);
    StepSeconds(0.2);
    EXPECT_EQ(g->Tint(), back->Colors().normalColor);
    EXPECT_EQ(g->GetColor(), colour);  // the tint never touches the colour itself
}

TEST_F(UiDispatchTest, ReplayedTapsAimAtUiNodes) {
    ASSERT_TRUE(LoadSceneJson(Scene(R"({"type": "Image", "raycastTarget": false})")));
    ASSERT_TRUE(Input().LoadReplayText("{\"at\": 0.1, \"tap\": \"Canvas/Back\"}\n"));
    StepSeconds(0.2);
    EXPECT_TRUE(FlagOn());
    EXPECT_TRUE(Input().Replay()->Finished());
}

TEST_F(UiDispatchTest, DraggingASliderFromSceneData) {
    const std::string slider = R"(,
         {"name": "Volume", "rect": {"pos": [0, -300], "size": [400, 40]},
          "components": [{"type": "Image"},
                         {"type": "Slider", "fillRect": "Canvas/Volume/Fill", "handleRect": "Canvas/Volume/Handle",
                          "minValue": 0, "maxValue": 100, "wholeNumbers": true, "value": 50}],
          "children": [{"name": "Fill", "rect": {"size": [0, 0]}, "components": [{"type": "Image"}]},
                       {"name": "Handle", "rect": {"size": [20, 0]}, "components": [{"type": "Image"}]}]})";
    ASSERT_TRUE(LoadSceneJson(Scene(R"({"type": "Image", "raycastTarget": false})", slider)));
    auto* s = Get<sea::Slider>("Canvas/Volume");
    EXPECT_FLOAT_EQ(s->Value(), 50);
    EXPECT_EQ(Find("Canvas/Volume/Handle")->GetRect().anchorMin.x, 0.5f);
    std::vector<float> seen;
    s->onValueChanged.AddListener([&](float v) { seen.push_back(v); });
    // From the handle a quarter of the track to the right.
    const sea::Vec2 from = Aim("Canvas/Volume/Handle");
    const float trackPixels = 400 * 720.0f / 1080.0f;
    Drag(from, from + sea::Vec2{trackPixels / 4, 0}, 5);
    EXPECT_FLOAT_EQ(s->Value(), 75);
    ASSERT_FALSE(seen.empty());
    EXPECT_FLOAT_EQ(seen.back(), 75);
    EXPECT_EQ(ReadField("Canvas/Volume", "Slider", "value"), 75);
}

TEST_F(UiDispatchTest, AListClipsWhatLiesOutsideItsViewport) {
    const std::string list = R"(,
         {"name": "List", "rect": {"pos": [-600, 300], "size": [400, 200]},
          "components": [{"type": "Image"},
                         {"type": "ScrollRect", "content": "Canvas/List/Content", "viewport": "Canvas/List",
                          "horizontal": false, "inertia": false}],
          "children": [{"name": "Content", "rect": {"anchorMin": [0.5, 1], "anchorMax": [0.5, 1], "pivot": [0.5, 1],
                                                   "size": [400, 600]},
                        "children": [{"name": "Entry", "rect": {"pos": [0, -150], "size": [200, 80]},
                                      "components": [{"type": "Image"},
                                                     {"type": "Button", "onClick": [{"target": "Canvas/Flag",
                                                      "component": "Toggle", "method": "SetIsOn", "arg": true}]}]}]}]})";
    ASSERT_TRUE(LoadSceneJson(Scene(R"({"type": "Image", "raycastTarget": false})", list)));
    EXPECT_NE(Find("Canvas/List")->GetComponent<sea::RectMask2D>(), nullptr);  // given by the scroll view
    Tap("Canvas/List/Content/Entry");  // below the viewport: masked out
    EXPECT_FALSE(FlagOn());
    Get<sea::ScrollRect>("Canvas/List")->SetVerticalNormalizedPosition(0);
    Step();
    Tap("Canvas/List/Content/Entry");
    EXPECT_TRUE(FlagOn());
}

}  // namespace
}  // namespace inputtest
