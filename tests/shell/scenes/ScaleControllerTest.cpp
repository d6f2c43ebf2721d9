// The zoom controller: which parts each view changes, jumps without conditions, and the own
// rectangle as the default target.
#include <gtest/gtest.h>

#include "helpers/HeadlessFixture.h"
#include "platform/core/Node.h"
#include "shell/ScaleController.h"
#include "shell/scenes/ScenesTestContent.h"

namespace {

// Each test starts with two 400 x 300 nodes: Zoom, which carries the controller, and View, which
// it acts on. The base SetUp has to run first, because it registers the component types that this
// scene's JSON names.
class ScaleControllerTest : public scenestest::ScenesFixture {
  protected:
    void SetUp() override {
        ScenesFixture::SetUp();
        ASSERT_TRUE(LoadSceneJson(R"({"nodes": [
            {"name": "Zoom", "rect": {"size": [400, 300]}, "components": [{"type": "ScaleController"}]},
            {"name": "View", "rect": {"size": [400, 300]}}]})",
                                  "ZoomTest"));
        zoom = Get<seaside::ScaleController>("Zoom");
        view = Find("View");
        // A controller left without a target ends up with its own node, as the last test shows, so
        // View is set here before the first frame.
        zoom->targetRect = view;
        Step();
    }
    seaside::ScaleController* zoom = nullptr;
    sea::Node* view = nullptr;
};

TEST_F(ScaleControllerTest, EachViewChangesOnlyWhatDiffersBetweenTheViews) {
    // The expected values follow from comparing each zoom value with its normal one, here scale 1
    // and position 0. In the second case the scales are equal, so the scale stays at the foreign 3
    // while the position goes to (50, -20).
    const struct {
        const char* name;
        sea::Vec3 zoomScale, zoomPos;
        sea::Vec3 scaleAfterZoom, posAfterZoom;
    } cases[] = {
        {"both differ", {2, 2, 1}, {50, -20, 0}, {2, 2, 1}, {50, -20, 0}},
        {"equal scales only move", {1, 1, 1}, {50, -20, 0}, {3, 3, 1}, {50, -20, 0}},
        {"equal positions only scale", {2, 2, 1}, {0, 0, 0}, {2, 2, 1}, {7, 7, 0}},
        {"both equal change nothing", {1, 1, 1}, {0, 0, 0}, {3, 3, 1}, {7, 7, 0}},
    };
    for (const auto& c : cases) {
        // A placement that no tween of the controller set, to see what it leaves alone.
        view->SetLocalScale({3, 3, 1});
        view->SetAnchoredPosition({7, 7});
        zoom->zoomScale = c.zoomScale;
        zoom->zoomPos = c.zoomPos;
        zoom->ToZoom();
        // The results are compared exactly, so the wait has to outlast the tweens at their default
        // duration.
        StepSeconds(1.1);
        EXPECT_EQ(view->LocalScale(), c.scaleAfterZoom) << c.name;
        EXPECT_EQ(view->AnchoredPosition(), c.posAfterZoom.xy()) << c.name;

        zoom->ToNormal();
        StepSeconds(1.1);
        // ToNormal is held to the same two comparisons, so a part that ToZoom skipped is skipped
        // on the way back too: in the last case the view is still at scale 3 and position (7, 7)
        // after both calls.
        const bool scaled = c.zoomScale != zoom->normalScale, moved = c.zoomPos != zoom->normalPos;
        EXPECT_EQ(view->LocalScale(), scaled ? zoom->normalScale : c.scaleAfterZoom) << c.name;
        EXPECT_EQ(view->AnchoredPosition(), moved ? zoom->normalPos.xy() : c.posAfterZoom.xy()) << c.name;
    }
}

TEST_F(ScaleControllerTest, TheTweensTakeDurationTime) {
    zoom->zoomScale = {2, 2, 1};
    zoom->durationTime = 3;
    zoom->ToZoom();
    // Half of the 3 s, so the scale must lie strictly between 1 and 2. The next wait brings the
    // total to 3.1 s, just past the end.
    StepSeconds(1.5);
    EXPECT_GT(view->LocalScale().x, 1.0f);
    EXPECT_LT(view->LocalScale().x, 2.0f);
    StepSeconds(1.6);
    EXPECT_EQ(view->LocalScale(), (sea::Vec3{2, 2, 1}));
}

TEST_F(ScaleControllerTest, JumpsSetBothPartsAtOnceAndStopARunningZoom) {
    zoom->zoomScale = {2, 2, 1};
    zoom->zoomPos = {100, 40, 0};
    zoom->ToZoom();
    // A few frames put the tweens in flight, so the jump has something to stop.
    Step(5);
    zoom->TestToNormal();
    EXPECT_EQ(view->LocalScale(), (sea::Vec3{1, 1, 1}));
    EXPECT_EQ(view->AnchoredPosition(), (sea::Vec2{0, 0}));
    StepSeconds(1.1);  // the zoom tweens must not pull it back
    EXPECT_EQ(view->LocalScale(), (sea::Vec3{1, 1, 1}));
    EXPECT_EQ(view->AnchoredPosition(), (sea::Vec2{0, 0}));

    // No conditions: equal views still write the values.
    zoom->zoomScale = zoom->normalScale;
    view->SetLocalScale({5, 5, 1});
    // ToZoom would leave the scale at 5 here, since both views now have scale 1; the jump writes 1
    // over it. The position comes from the zoomPos of (100, 40) set at the start.
    zoom->TestToZoom();
    EXPECT_EQ(view->LocalScale(), (sea::Vec3{1, 1, 1}));
    EXPECT_EQ(view->AnchoredPosition(), (sea::Vec2{100, 40}));
}

TEST_F(ScaleControllerTest, WithoutATargetItZoomsItsOwnRectangle) {
    ASSERT_TRUE(LoadSceneJson(R"({"nodes": [
        {"name": "Zoom", "rect": {"size": [400, 300]},
         "components": [{"type": "ScaleController", "zoomScale": [1.5, 1.5, 1], "zoomPos": [30, 0]}]}]})",
                              "OwnRect"));
    Step();
    // Fetched again, because the fixture's zoom and view belong to the scene loaded in SetUp.
    auto* own = Get<seaside::ScaleController>("Zoom");
    EXPECT_EQ(own->targetRect.Get(), Find("Zoom"));
    own->ToZoom();
    StepSeconds(1.1);
    EXPECT_EQ(Find("Zoom")->LocalScale(), (sea::Vec3{1.5f, 1.5f, 1}));
    EXPECT_EQ(Find("Zoom")->AnchoredPosition(), (sea::Vec2{30, 0}));
}

}  // namespace
