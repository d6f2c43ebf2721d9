// Pointer dispatch: who gets down, up, click, enter/exit and the drags, driven through the
// input queue exactly as window events would be.
#include <gtest/gtest.h>

#include "platform/input/InputTestKit.h"
#include "platform/core/Engine.h"
#include "platform/input/EventSystem.h"
#include "platform/input/Input.h"
#include "platform/input/InputModule.h"

namespace inputtest {
namespace {

using sea::PointerHandler::BeginDrag;
using sea::PointerHandler::Click;
using sea::PointerHandler::Down;
using sea::PointerHandler::Drag;
using sea::PointerHandler::EndDrag;
using sea::PointerHandler::Enter;
using sea::PointerHandler::Exit;
using sea::PointerHandler::Up;
// Bits telling the dispatcher which hooks a Recorder handles. Leaving a bit out makes the search
// for a handler pass that node by, so the masks decide the outcome of most tests here.
constexpr unsigned kButton = Down | Up | Click;
constexpr unsigned kDragger = BeginDrag | Drag | EndDrag;

// Each helper queues one input event, runs one frame and returns the hooks heard in that frame, so
// an expected string shows both who was called and in what order. An empty string means that
// nobody was.
class EventSystemTest : public ::testing::Test {
protected:
    // A mask of 0 gives a node that can be hit but handles nothing. Leaving out the rectangle
    // gives one that handles events but is reached only through its children. Nodes placed later
    // lie on top of earlier ones.
    sea::Node* Add(const std::string& name, sea::Node* parent, unsigned mask, sea::Rect rect = {}) {
        sea::Node* n = parent ? parent->CreateChild(name) : scene->CreateRoot(name);
        if (mask) n->AddComponent<Recorder>(&log, mask);
        if (rect.w > 0) ray.Place(n, rect);
        return n;
    }
    std::string Frame() {
        // Cleared before the step, so the result never includes hooks from an earlier frame.
        log.clear();
        engine.Step();
        return log;
    }
    std::string Press(sea::Vec2 p) { sea::Input::InjectMouseButton(0, true, p); return Frame(); }
    std::string Move(sea::Vec2 p) { sea::Input::InjectMousePosition(p); return Frame(); }
    std::string Release(sea::Vec2 p) { sea::Input::InjectMouseButton(0, false, p); return Frame(); }

    // Declared first because the scene and the input module are both built from it.
    sea::Engine engine;
    sea::Scene* scene = engine.AddScene(std::make_unique<sea::Scene>("Test", 0));
    sea::InputModule input{engine, nullptr};
    RectRaycaster ray;
    std::string log;
};

TEST_F(EventSystemTest, PressAndReleaseOnOneHandlerClicks) {
    Add("B", nullptr, kButton, {0, 0, 100, 100});
    EXPECT_EQ(Press({50, 50}), "B:down;");
    // Moving 5 px between press and release does not spoil the click, because both ends are over
    // the same handler.
    EXPECT_EQ(Release({55, 52}), "B:up;B:click;");
    // Down and up within one frame still click.
    sea::Input::InjectMouseButton(0, true, {50, 50});
    sea::Input::InjectMouseButton(0, false, {50, 50});
    // Both queued events are handled in order within one frame, so a quick tap is not lost when
    // frames are long.
    EXPECT_EQ(Frame(), "B:down;B:up;B:click2;");  // a quick second click counts up
}

TEST_F(EventSystemTest, DownBubblesToTheNearestHandler) {
    sea::Node* outer = Add("Outer", nullptr, Down | Up);
    sea::Node* item = Add("Item", outer, Down | Up);
    sea::Node* icon = Add("Icon", item, 0, {0, 0, 100, 100});
    (void)icon;
    // Only Icon has a rectangle and it handles nothing, so the press climbs to its parent. Item
    // takes it and Outer hears nothing: bubbling ends at the first handler.
    EXPECT_EQ(Press({10, 10}), "Item:down;");
    EXPECT_EQ(Release({10, 10}), "Item:up;");
    // Nothing handles down: the nearest click handler takes the press, so it can click.
    sea::Node* clickOnly = Add("ClickOnly", nullptr, Click);
    Add("Face", clickOnly, 0, {200, 0, 100, 100});
    EXPECT_EQ(Press({250, 50}), "");
    // There is no up in the log because the node's mask lacks that hook, yet the press was
    // remembered for the click.
    EXPECT_EQ(Release({250, 50}), "ClickOnly:click;");
}

TEST_F(EventSystemTest, UpGoesToThePressedNodeWhereverTheReleaseHappens) {
    Add("A", nullptr, kButton, {0, 0, 100, 100});
    Add("B", nullptr, kButton, {200, 0, 100, 100});
    sea::EventSystem::Current()->SetDragThreshold(1000);  // no drag handler anyway; keep it explicit
    Press({50, 50});
    // Empty because neither node asks for enter or exit, and none of them handles drags.
    EXPECT_EQ(Move({250, 50}), "");
    EXPECT_EQ(Release({250, 50}), "A:up;");  // no click: released over another handler
    // Released over empty space: up still reaches the pressed node.
    Press({50, 50});
    EXPECT_EQ(Release({900, 900}), "A:up;");
}

// The button handles the press and its parent handles the drag, as in a scrolling list of buttons.
// One press therefore has two receivers, and once the drag begins the button can no longer click.
TEST_F(EventSystemTest, ADragBegunCancelsTheClick) {
    sea::Node* list = Add("List", nullptr, kDragger, {0, 0, 500, 500});
    Add("Btn", list, kButton, {0, 0, 100, 100});
    EXPECT_EQ(Press({50, 50}), "Btn:down;");
    EXPECT_EQ(Move({55, 50}), "");              // under the 10 px threshold
    // 15 px from the press is past the threshold. The begin and the first drag arrive in the same
    // frame, so a handler must be ready for both at once.
    EXPECT_EQ(Move({65, 50}), "List:begin;List:drag;");
    EXPECT_EQ(Move({80, 50}), "List:drag;");
    EXPECT_EQ(Move({80, 50}), "");              // no movement, no drag event
    EXPECT_EQ(Move({52, 50}), "List:drag;");    // back over the button: still no click
    // The pressed node gets its up before the drag handler gets its end, and the click is left out
    // although the pointer is over the button again.
    EXPECT_EQ(Release({52, 50}), "Btn:up;List:end;");
}

TEST_F(EventSystemTest, DragThresholdIsMeasuredFromThePress) {
    struct Case {
        float threshold, dx;
        bool begins;
    };
    // The limit itself counts: with a threshold of 10, a move of 10 begins a drag and one of 9.9
    // does not. With a threshold of 0 the smallest move is enough.
    const Case cases[] = {{10, 9.9f, false}, {10, 10, true}, {0, 0.5f, true}, {30, 29, false}};
    for (const Case& c : cases) {
        log.clear();
        sea::Node* d = Add("D", nullptr, kDragger, {0, 0, 500, 500});
        sea::EventSystem::Current()->SetDragThreshold(c.threshold);
        Press({100, 100});
        Move({100 + c.dx, 100});
        // Frame clears the log, so at this point it holds only what the move caused.
        EXPECT_EQ(log.find("D:begin") != std::string::npos, c.begins) << c.threshold << " " << c.dx;
        Release({100 + c.dx, 100});
        // The raycaster skips nodes that no longer exist, so the next case meets only its own
        // node.
        engine.DestroyImmediate(*d);
    }
}

TEST_F(EventSystemTest, EnterAndExitFollowThePointerBetweenNodes) {
    sea::Node* root = Add("Root", nullptr, Enter | Exit);
    sea::Node* a = Add("A", root, Enter | Exit);
    Add("A1", a, Enter | Exit, {0, 0, 100, 100});
    Add("B", root, Enter | Exit, {200, 0, 100, 100});
    // Enter goes to the hit node and then up through its ancestors. A and Root have no rectangle,
    // so they are entered only through their children.
    EXPECT_EQ(Move({50, 50}), "A1:enter;A:enter;Root:enter;");
    EXPECT_EQ(Move({60, 50}), "");
    // Root contains both the old and the new node, so it hears neither exit nor enter. Only the
    // branches below the shared ancestor change.
    EXPECT_EQ(Move({250, 50}), "A1:exit;A:exit;B:enter;");
    EXPECT_EQ(Move({900, 900}), "B:exit;Root:exit;");
}

TEST_F(EventSystemTest, DisabledOrInactiveHandlersReceiveNothing) {
    sea::Node* outer = Add("Outer", nullptr, kButton);
    sea::Node* inner = Add("Inner", outer, kButton, {0, 0, 100, 100});
    inner->GetComponent<Recorder>()->SetEnabled(false);
    // A disabled handler is passed over as if it were absent, so the press and the later click
    // both go to Outer.
    EXPECT_EQ(Press({10, 10}), "Outer:down;");
    EXPECT_EQ(Release({10, 10}), "Outer:up;Outer:click;");
    // A drag handler disabled in the middle of its drag gets no end.
    sea::Node* d = Add("D", nullptr, kDragger, {200, 0, 100, 100});
    // The result is not checked because D has no down hook. The press only sets the point from
    // which the drag is measured.
    Press({250, 50});
    EXPECT_EQ(Move({280, 50}), "D:begin;D:drag;");
    d->GetComponent<Recorder>()->SetEnabled(false);
    EXPECT_EQ(Move({290, 50}), "");
    EXPECT_EQ(Release({290, 50}), "");
}

TEST_F(EventSystemTest, FingersArePointersOfTheirOwn) {
    Add("L", nullptr, kButton, {0, 0, 100, 100});
    Add("R", nullptr, kButton, {200, 0, 100, 100});
    sea::Input::InjectTouch(1, sea::TouchPhase::Began, {50, 50});
    sea::Input::InjectTouch(2, sea::TouchPhase::Began, {250, 50});
    // Each finger keeps its own pressed node, so both presses count in the same frame.
    EXPECT_EQ(Frame(), "L:down;R:down;");
    sea::Input::InjectTouch(2, sea::TouchPhase::Ended, {250, 50});
    EXPECT_EQ(Frame(), "R:up;R:click;");
    EXPECT_EQ(sea::EventSystem::Current()->Pointer(2), nullptr);  // a lifted finger is forgotten
    sea::Input::InjectTouch(1, sea::TouchPhase::Ended, {250, 50});
    // Finger 1 lifts over R after pressing L. L gets its up without a click, and R, which this
    // finger never pressed, hears nothing.
    EXPECT_EQ(Frame(), "L:up;");
}

TEST_F(EventSystemTest, ALiftedFingerLeavesWhatItWasOver) {
    Add("B", nullptr, kButton | Enter | Exit, {0, 0, 100, 100});
    sea::Input::InjectTouch(0, sea::TouchPhase::Began, {50, 50});
    // A finger has no position before it lands, so enter comes in the same frame as down and just
    // before it. Exit likewise follows the click when it lifts.
    EXPECT_EQ(Frame(), "B:enter;B:down;");
    sea::Input::InjectTouch(0, sea::TouchPhase::Ended, {50, 50});
    EXPECT_EQ(Frame(), "B:up;B:click;B:exit;");
    // The mouse, which only mirrored the finger, does not hover afterwards.
    EXPECT_EQ(Frame(), "");
}

TEST_F(EventSystemTest, OnlyNodesInsideACanvasAreUi) {
    Add("B", nullptr, 0, {0, 0, 100, 100});
    Move({50, 50});
    // Pointer -1 is the mouse. This check makes sure that the node really was hit, so the next one
    // cannot pass merely because nothing is under the pointer.
    EXPECT_NE(sea::EventSystem::Current()->Pointer(-1)->pointerCurrentRaycast.Get(), nullptr);
    EXPECT_FALSE(sea::EventSystem::IsPointerOverUI());  // a scene node, not UI
}

TEST_F(EventSystemTest, AHandlerDestroyedDuringItsPressIsForgotten) {
    // Handles both press and drag, so the dispatcher has every reason to remember it.
    sea::Node* b = Add("B", nullptr, kButton | kDragger, {0, 0, 100, 100});
    Press({50, 50});
    engine.DestroyImmediate(*b);
    // 30 px would begin a drag if the node still existed. Both the drag and the later up must cope
    // with a target that has gone.
    EXPECT_EQ(Move({80, 50}), "");
    EXPECT_EQ(Release({80, 50}), "");
}

}  // namespace
}  // namespace inputtest
