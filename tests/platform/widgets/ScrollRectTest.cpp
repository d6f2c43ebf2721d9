// The scroll view: drags move the content, an elastic overscroll is resisted and springs
// back, a fling keeps moving and slows down, clamped views stop at the edges, normalized
// positions and scrollbars agree, and a drag inside the list cancels a button's click.
#include "platform/widgets/WidgetFixture.h"

#include "platform/widgets/Button.h"
#include "platform/widgets/ScrollRect.h"
#include "platform/widgets/Scrollbar.h"

namespace widgettest {
namespace {

// Screen pixels per canvas unit: 720 px show 10.8 world units, 100 canvas units each.
constexpr float kPx = 720.0f / 1080.0f;

class ScrollRectTest : public WidgetFixture {
protected:
    ScrollRectTest() {
        view = Rect("View", nullptr, {400, 400});
        content = Rect("Content", view, {400, 1200}, {}, false);
        content->SetAnchors({0.5f, 1}, {0.5f, 1});
        content->SetPivot({0.5f, 1});
        content->SetAnchoredPosition({0, 0});  // its top on the view's top
        scroll = view->AddComponent<sea::ScrollRect>();
        scroll->SetContent(content);
        scroll->SetHorizontal(false);
        scroll->onValueChanged.AddListener([this](sea::Vec2 p) { values.push_back(p); });
        Frames(1);
    }
    /// Presses at the view's centre, moves up by `up` canvas units over `frames` frames (after
    /// a first move that passes the drag threshold) and keeps the pointer down.
    void DragUp(float up, int frames) {
        start = At(view);
        Press(start);
        Move(start + sea::Vec2{0, -12});  // the drag begins here
        for (int k = 1; k <= frames; ++k) Move(start + sea::Vec2{0, -12 - up * kPx * float(k) / float(frames)});
    }
    void Up() { Release(last()); }
    sea::Vec2 last() const { return sea::Input::MousePosition(); }
    float Y() const { return content->AnchoredPosition().y; }

    sea::Node *view, *content;
    sea::ScrollRect* scroll;
    std::vector<sea::Vec2> values;
    sea::Vec2 start;
};

TEST_F(ScrollRectTest, DraggingMovesTheContentWithThePointer) {
    scroll->SetInertia(false);
    DragUp(100, 4);
    EXPECT_NEAR(Y(), 100, 0.05f);
    EXPECT_TRUE(scroll->IsDragging());
    EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 1 - 100.0f / 800, 1e-4f);
    ASSERT_FALSE(values.empty());
    EXPECT_NEAR(values.back().y, 1 - 100.0f / 800, 1e-4f);
    // Turning the axis off in the middle of the drag holds the content at once.
    scroll->SetVertical(false);
    Move(last() + sea::Vec2{0, -60});
    EXPECT_NEAR(Y(), 100, 0.05f);
    scroll->SetVertical(true);
    Up();
    EXPECT_FALSE(scroll->IsDragging());
    Frames(10);
    EXPECT_NEAR(Y(), 100, 0.05f);  // no inertia: it stays where it was let go
}

TEST_F(ScrollRectTest, ElasticOverscrollIsResistedAndSpringsBack) {
    DragUp(-200, 4);  // pull down past the top
    // 200 units past the edge move (1 - 1 / (200 * 0.55 / 400 + 1)) * 400 = 86.27 units.
    EXPECT_NEAR(Y(), -86.27f, 0.05f);
    EXPECT_GT(scroll->VerticalNormalizedPosition(), 1.0f);
    Up();
    Frames(60);
    EXPECT_NEAR(Y(), 0, 0.5f);
    EXPECT_NEAR(values.back().y, 1.0f, 1e-3f);
    EXPECT_EQ(scroll->Velocity(), sea::Vec2{});
}

TEST_F(ScrollRectTest, ClampedViewsStopAtTheEdge) {
    scroll->SetMovementType(sea::MovementType::Clamped);
    DragUp(-200, 4);
    EXPECT_NEAR(Y(), 0, 1e-3f);
    Up();
    DragUp(1000, 4);  // past the bottom end
    EXPECT_NEAR(Y(), 800, 0.01f);
    Up();
    Frames(30);
    EXPECT_NEAR(Y(), 800, 0.01f);
}

TEST_F(ScrollRectTest, AFlingKeepsMovingAndSlowsDown) {
    content->SetSizeDelta({400, 4000});
    DragUp(300, 6);  // 50 units a frame
    const float released = Y();
    Up();
    Frames(1);
    const float speed = scroll->Velocity().y;
    EXPECT_GT(speed, 1000);  // measured while dragging, in units per second
    Frames(30);
    EXPECT_GT(Y(), released + 100);
    EXPECT_LT(scroll->Velocity().y, speed);
    // Under 1 unit a second it stops: from 2000 that takes ln(2000) / ln(1 / 0.135) = 3.8 s.
    Frames(240);
    const float stopped = Y();
    Frames(5);
    EXPECT_FLOAT_EQ(Y(), stopped);
    EXPECT_GT(stopped, released + 500);  // about speed / ln(1 / 0.135) further
    // A press stops a moving list.
    scroll->SetVelocity({0, -2000});
    Frames(2);
    const float moving = Y();
    Press(At(view));
    Frames(3);
    EXPECT_NEAR(Y(), moving, 1e-3f);
    EXPECT_EQ(scroll->Velocity(), sea::Vec2{});
    Release(At(view));
}

TEST_F(ScrollRectTest, NormalizedPositionAndScrollbarsAgree) {
    sea::Node* track = Rect("Bar", nullptr, {20, 400}, {300, 0});
    sea::Node* knob = Rect("Knob", track, {0, 0});
    auto* bar = track->AddComponent<sea::Scrollbar>();
    bar->SetHandleRect(knob);
    bar->SetDirection(sea::SlideDirection::BottomToTop);
    scroll->SetVerticalScrollbar(bar);
    std::vector<float> barValues;
    bar->onValueChanged.AddListener([&](float v) { barValues.push_back(v); });
    scroll->SetVerticalNormalizedPosition(0);
    EXPECT_NEAR(Y(), 800, 1e-3f);  // the content's bottom on the view's bottom
    scroll->SetVerticalNormalizedPosition(0.25f);
    EXPECT_NEAR(Y(), 600, 1e-3f);
    Frames(1);
    EXPECT_NEAR(bar->Value(), 0.25f, 1e-4f);
    EXPECT_NEAR(bar->Size(), 400.0f / 1200, 1e-4f);
    ASSERT_EQ(barValues.size(), 1u);  // the bar tells its own listeners too
    EXPECT_NEAR(barValues[0], 0.25f, 1e-4f);
    // Moving the bar moves the content.
    bar->SetValue(0.5f);
    EXPECT_NEAR(Y(), 400, 1e-3f);
    EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 0.5f, 1e-4f);
    // Dragging the knob: half the free track moves half the content.
    Frames(1);
    const sea::Vec2 grip = At(knob);
    Press(grip);
    Move(grip + sea::Vec2{0, -(400 - 400.0f / 3) * 0.25f * kPx});
    EXPECT_NEAR(bar->Value(), 0.75f, 1e-3f);
    EXPECT_NEAR(Y(), 200, 0.5f);
    Release(last());
}

TEST_F(ScrollRectTest, TheWheelScrollsBySensitivity) {
    scroll->SetScrollSensitivity(30);
    scroll->SetInertia(false);
    Move(At(view));
    sea::Input::Queue(sea::InputEvent::MouseWheel({0, -2}));  // turned towards the user: further down
    Frames(1);
    EXPECT_NEAR(Y(), 60, 1e-3f);
    scroll->SetMovementType(sea::MovementType::Clamped);
    sea::Input::Queue(sea::InputEvent::MouseWheel({0, 5}));
    Frames(1);
    EXPECT_NEAR(Y(), 0, 1e-3f);  // not past the top
    // Over something else the wheel does nothing.
    Move(At(view) + sea::Vec2{400, 0});
    sea::Input::Queue(sea::InputEvent::MouseWheel({0, -2}));
    Frames(1);
    EXPECT_NEAR(Y(), 0, 1e-3f);
}

TEST_F(ScrollRectTest, ADragInTheListCancelsTheButtonsClick) {
    scroll->SetInertia(false);
    sea::Node* item = Rect("Item", content, {300, 100}, {0, 500});
    auto* button = item->AddComponent<sea::Button>();
    int clicks = 0;
    button->onClick.AddListener([&] { ++clicks; });
    Press(At(item));
    Release(At(item));
    EXPECT_EQ(clicks, 1);
    const sea::Vec2 p = At(item);
    Press(p);
    Move(p + sea::Vec2{0, -15});  // the list's drag begins
    Move(p + sea::Vec2{0, -45});
    Release(p + sea::Vec2{0, -45});
    EXPECT_EQ(clicks, 1);
    EXPECT_NEAR(Y(), 30 / kPx, 0.05f);
}

}  // namespace
}  // namespace widgettest
