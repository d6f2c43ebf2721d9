// The slider: pointer presses and drags set the value (on the track it jumps, on the handle the
// grip point is kept), the fill and handle anchors follow the value in every direction, and
// the value tween goes through the same path.
#include "platform/widgets/WidgetFixture.h"

#include "platform/tween/TweenManager.h"
#include "platform/widgets/Slider.h"
#include "platform/widgets/SliderTweens.h"

namespace widgettest {
namespace {

class SliderTest : public WidgetFixture {
protected:
    SliderTest() {
        track = Rect("Slider", nullptr, {400, 40});
        fill = Rect("Fill", track, {0, 0}, {}, false);
        handle = Rect("Handle", track, {20, 0});
        slider = track->AddComponent<sea::Slider>();
        slider->SetFillRect(fill);
        slider->SetHandleRect(handle);
        slider->onValueChanged.AddListener([this](float v) { changes.push_back(v); });
    }
    sea::Node *track, *fill, *handle;
    sea::Slider* slider;
    std::vector<float> changes;
};

TEST_F(SliderTest, PressingTheTrackJumpsAndDraggingFollowsAtOnce) {
    Press(At(track, {0.25f, 0.5f}));
    EXPECT_NEAR(slider->Value(), 0.25f, 1e-4f);
    Move(At(track, {0.27f, 0.5f}));  // 8 units: below the drag threshold, followed all the same
    EXPECT_NEAR(slider->Value(), 0.27f, 1e-4f);
    Move(At(track, {1.4f, 0.9f}));  // past the end: clamped
    EXPECT_FLOAT_EQ(slider->Value(), 1.0f);
    Release(At(track, {1.4f, 0.9f}));
    ASSERT_EQ(changes.size(), 3u);
    EXPECT_NEAR(changes[0], 0.25f, 1e-4f);
    EXPECT_FLOAT_EQ(changes[2], 1.0f);
    // The handle sits at the value, the fill runs up to it.
    EXPECT_EQ(handle->GetRect().anchorMin, sea::Vec2(1, 0));
    EXPECT_EQ(fill->GetRect().anchorMax, sea::Vec2(1, 1));
}

TEST_F(SliderTest, PressingTheHandleKeepsTheGripPoint) {
    slider->SetValue(0.5f);
    changes.clear();
    Press(Local(handle, {6, 0}));  // right of the handle's centre
    EXPECT_FLOAT_EQ(slider->Value(), 0.5f);
    EXPECT_TRUE(changes.empty());
    Move(Local(handle, {46, 0}));  // 40 units further along a 400 unit track
    EXPECT_NEAR(slider->Value(), 0.6f, 1e-4f);
    Release(Local(handle, {46, 0}));
}

TEST_F(SliderTest, AnchorsFollowTheValueInEveryDirection) {
    struct Case {
        sea::SlideDirection d;
        sea::Vec2 fillMin, fillMax, handleMin, handleMax;
    };
    const Case cases[] = {
        {sea::SlideDirection::LeftToRight, {0, 0}, {0.3f, 1}, {0.3f, 0}, {0.3f, 1}},
        {sea::SlideDirection::RightToLeft, {0.7f, 0}, {1, 1}, {0.7f, 0}, {0.7f, 1}},
        {sea::SlideDirection::BottomToTop, {0, 0}, {1, 0.3f}, {0, 0.3f}, {1, 0.3f}},
        {sea::SlideDirection::TopToBottom, {0, 0.7f}, {1, 1}, {0, 0.7f}, {1, 0.7f}},
    };
    for (const Case& c : cases) {
        slider->SetDirection(c.d);
        slider->SetValue(0.3f);
        auto near = [](sea::Vec2 a, sea::Vec2 b) { return std::abs(a.x - b.x) < 1e-5f && std::abs(a.y - b.y) < 1e-5f; };
        EXPECT_TRUE(near(fill->GetRect().anchorMin, c.fillMin)) << int(c.d);
        EXPECT_TRUE(near(fill->GetRect().anchorMax, c.fillMax)) << int(c.d);
        EXPECT_TRUE(near(handle->GetRect().anchorMin, c.handleMin)) << int(c.d);
        EXPECT_TRUE(near(handle->GetRect().anchorMax, c.handleMax)) << int(c.d);
    }
    // Right to left: a press near the right end is a low value.
    slider->SetDirection(sea::SlideDirection::RightToLeft);
    Press(At(track, {0.9f, 0.5f}));
    EXPECT_NEAR(slider->Value(), 0.1f, 1e-4f);
    Release(At(track, {0.9f, 0.5f}));
}

TEST_F(SliderTest, RangeWholeNumbersAndSilentSets) {
    slider->SetMaxValue(10);
    slider->SetWholeNumbers(true);
    Press(At(track, {0.33f, 0.5f}));
    EXPECT_FLOAT_EQ(slider->Value(), 3.0f);
    Release(At(track, {0.33f, 0.5f}));
    changes.clear();
    slider->SetValueWithoutNotify(42);
    EXPECT_FLOAT_EQ(slider->Value(), 10.0f);
    EXPECT_TRUE(changes.empty());
    slider->SetValue(10);  // no change, no event
    EXPECT_TRUE(changes.empty());
    slider->SetMaxValue(5);  // the value follows the range
    EXPECT_FLOAT_EQ(slider->Value(), 5.0f);
    EXPECT_EQ(changes, std::vector<float>{5.0f});
    EXPECT_FLOAT_EQ(slider->NormalizedValue(), 1.0f);
    // Not interactable: presses do nothing.
    slider->SetInteractable(false);
    Press(At(track, {0.1f, 0.5f}));
    EXPECT_FLOAT_EQ(slider->Value(), 5.0f);
}

TEST_F(SliderTest, ValueTweenRaisesTheChangesAndDiesWithTheSlider) {
    engine.AddSystem(sea::FramePhase::Tweens, "tweens", [this] {
        sea::TweenManager::Instance().Update(engine.Time().DeltaTime(), engine.Time().UnscaledDeltaTime());
    });
    sea::SliderTweens::DoValue(*slider, 0.8f, 0.5f);
    Frames(16);
    EXPECT_GT(slider->Value(), 0.2f);
    EXPECT_LT(slider->Value(), 0.8f);
    Frames(30);
    EXPECT_FLOAT_EQ(slider->Value(), 0.8f);
    EXPECT_FLOAT_EQ(changes.back(), 0.8f);
    auto tween = sea::SliderTweens::DoValue(*slider, 0.0f, 1.0f);
    Frames(2);
    engine.DestroyImmediate(*track);
    Frames(2);
    EXPECT_FALSE(tween.IsActive());
    sea::TweenManager::Instance().KillAll();
}

}  // namespace
}  // namespace widgettest
