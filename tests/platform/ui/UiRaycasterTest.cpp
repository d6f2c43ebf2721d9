// Hit testing: the draw order is the hit order (root canvases by sorting order, nested ones with
// override sorting as their own layer), canvas groups that let the pointer through, transparent
// targets, masks, inactive and disabled graphics, mirrored and flattened nodes.
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "platform/core/Node.h"
#include "platform/input/PointerEventData.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/DrawList.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiRaycaster.h"

using namespace sea;
using seatest::UiFixture;

namespace {

// A UI node with an image: centre anchors, `pos` and `size` in UI units.
std::string Img(const std::string& name, Vec2 pos, Vec2 size, const std::string& more = "",
                const std::string& children = "") {
    // `more` holds further component objects placed after the Image, and `children` is a list
    // body. Numbers are written with six decimals, as in 50.000000, which JSON accepts.
    std::string s = R"({"name": ")" + name + R"(", "rect": {"pos": [)" + std::to_string(pos.x) + ", " +
                    std::to_string(pos.y) + "], \"size\": [" + std::to_string(size.x) + ", " +
                    std::to_string(size.y) + "]}, \"components\": [{\"type\": \"Image\"}" +
                    (more.empty() ? "" : ", " + more) + "]";
    if (!children.empty()) s += ", \"children\": [" + children + "]";
    return s + "}";
}

std::vector<std::string> NamesAt(Vec2 pixel) {
    std::vector<std::string> names;
    // The hits keep their order, topmost first. A hit without a node becomes "?" so that the list
    // still has one name per hit.
    for (auto& h : UiRaycaster::RaycastAll(pixel)) names.push_back(h.node ? h.node->Name() : "?");
    return names;
}

// Counts presses on its node. Tests add it in code after the scene has loaded, so scene data does
// not need to know the type.
class Recorder : public Component {
  public:
    int downs = 0;
    // Announces interest in the press alone; the release that follows a tap is not asked for.
    unsigned PointerHandlerMask() const override { return PointerHandler::Down; }
    void OnPointerDown(PointerEventData&) override { ++downs; }
};

}  // namespace

using UiHits = UiFixture;

TEST_F(UiHits, CanvasesHitInDrawOrderWithOverrideSortingAsItsOwnLayer) {
    // The nested canvas starts with an order of 5 but with overriding off, so the first row can
    // show that the order is ignored in that state.
    const std::string nested =
        R"({"name": "Raised", "components": [{"type": "Canvas", "overrideSorting": false, "sortingOrder": 5},
            {"type": "GraphicRaycaster"}], "children": [)" +
        Img("RaisedImage", {-50, 0}, {200, 200}) + "]}";
    // Three root canvases are in play: Bottom at -1, the fixture's own at the default order, and
    // Top at 10. Back, Raised and Front are siblings in that sequence, which decides their order
    // while nothing overrides it.
    ASSERT_TRUE(LoadCanvasScene(
        Img("Back", {0, 0}, {600, 600}) + "," + nested + "," + Img("Front", {50, 0}, {200, 200}),
        R"({"name": "Top", "components": [{"type": "Canvas", "sortingOrder": 10}, {"type": "CanvasScaler"}], "children": [)" +
            Img("TopImage", {300, 0}, {200, 200}) + R"(]},
        {"name": "Bottom", "components": [{"type": "Canvas", "sortingOrder": -1}, {"type": "CanvasScaler"}], "children": [)" +
            Img("BottomImage", {0, 0}, {1000, 1000}) + "]}"));
    Canvas* raised = Find("Canvas/Raised")->GetComponent<Canvas>();
    // RaisedImage spans x from -150 to 50 and Front from -50 to 150, so both cover 0. At 250
    // neither is present, while TopImage, from 200 to 400, is.
    const Vec2 overlap = UiToPixel({0, 0});    // RaisedImage, Front, Back, BottomImage
    const Vec2 withTop = UiToPixel({250, 0});  // TopImage, Back, BottomImage
    struct Row {
        bool overrideSorting;
        int order;
        std::vector<std::string> atOverlap;
    };
    // With overriding on, the nested canvas is sorted among the roots: 5 puts it between the main
    // canvas and Top, and -5 puts it below even Bottom at -1, although its parent canvas lies
    // above Bottom.
    const Row rows[] = {
        {false, 5, {"Front", "RaisedImage", "Back", "BottomImage"}},
        {true, 5, {"RaisedImage", "Front", "Back", "BottomImage"}},
        {true, -5, {"Front", "Back", "BottomImage", "RaisedImage"}},
        {true,
         0,
         {"RaisedImage", "Front", "Back", "BottomImage"}},  // same order: later in the hierarchy wins
    };
    for (const Row& r : rows) {
        raised->SetOverrideSorting(r.overrideSorting);
        raised->SetSortingOrder(r.order);
        EXPECT_EQ(NamesAt(overlap), r.atOverlap) << "override " << r.overrideSorting << " order " << r.order;
        // RaisedImage is not under this point, so its changes of layer must leave the list as it
        // was.
        EXPECT_EQ(NamesAt(withTop), (std::vector<std::string>{"TopImage", "Back", "BottomImage"}));
    }

    // Hits are the draw list read backwards.
    raised->SetOverrideSorting(true);
    // The loop ended with order 0, so the order is set again to give the layer a clear place of
    // its own.
    raised->SetSortingOrder(5);
    DrawList list;
    // The draw list covers the whole view rather than one point, which is why TopImage appears
    // here but not in the rows for the overlap.
    list.Collect(Camera::MainView());
    std::vector<std::string> drawn;
    for (auto& item : list.Items()) drawn.push_back(item.renderable->GetNode().Name());
    EXPECT_EQ(drawn, (std::vector<std::string>{"BottomImage", "Back", "Front", "RaisedImage", "TopImage"}));
}

TEST_F(UiHits, CanvasGroupsThatDoNotBlockLetThePointerThrough) {
    // Cover hides Under completely, and Island spans x from 50 to 150 within the same panel. A
    // point at -100 tests the panel's group alone, and one at 100 tests Island's own group.
    ASSERT_TRUE(LoadCanvasScene(
        Img("Under", {0, 0}, {400, 400}) + "," +
        R"({"name": "Panel", "rect": {"size": [400, 400]},
            "components": [{"type": "CanvasGroup", "blocksRaycasts": false}], "children": [)" +
        Img("Cover", {0, 0}, {400, 400}) + "," +
        Img("Island", {100, 0}, {100, 100}, R"({"type": "CanvasGroup", "ignoreParentGroups": true})") +
        "]}"));
    auto* group = Find("Canvas/Panel")->GetComponent<CanvasGroup>();
    auto* island = Find("Canvas/Panel/Island")->GetComponent<CanvasGroup>();
    EXPECT_EQ(TopAt(UiToPixel({-100, 0})), "Under");
    EXPECT_EQ(TopAt(UiToPixel({100, 0})), "Island");  // a group ignoring its parents blocks again
    // Cover has no group of its own, so the answer comes from the panel above it.
    EXPECT_FALSE(CanvasGroup::BlocksRaycastsAt(*Find("Canvas/Panel/Cover")));
    EXPECT_TRUE(CanvasGroup::BlocksRaycastsAt(*Find("Canvas/Panel/Island")));

    // Island's own group still blocks, but once it listens to its parents the panel's refusal
    // counts as well: every group in effect must block for the node to be hit.
    island->SetIgnoreParentGroups(false);
    EXPECT_EQ(TopAt(UiToPixel({100, 0})), "Under");
    group->SetBlocksRaycasts(true);
    group->SetAlpha(0);  // invisible, still in the way
    EXPECT_EQ(TopAt(UiToPixel({-100, 0})), "Cover");
    group->SetEnabled(false);
    EXPECT_EQ(TopAt(UiToPixel({-100, 0})), "Cover");
}

TEST_F(UiHits, TransparentTargetsCatchThePointerButNonTargetsDisabledAndInactiveOnesDoNot) {
    ASSERT_TRUE(LoadCanvasScene(Img("Under", {0, 0}, {400, 400}) + "," +
                                Img("Glass", {0, 0}, {200, 200}) /* alpha set below */));
    auto* glass = Find("Canvas/Glass")->GetComponent<UiImage>();
    // The alpha goes to 0 in the colour while the image stays an enabled raycast target, so hit
    // testing must not look at the alpha.
    glass->SetColor({1, 1, 1, 0});
    const Vec2 p = UiToPixel({0, 0});
    EXPECT_EQ(TopAt(p), "Glass");
    glass->SetRaycastTarget(false);
    EXPECT_EQ(TopAt(p), "Under");
    // Each switch is put back before the next one is tried, so every miss has a single cause.
    glass->SetRaycastTarget(true);
    glass->SetEnabled(false);
    EXPECT_EQ(TopAt(p), "Under");
    glass->SetEnabled(true);
    Find("Canvas/Glass")->SetActive(false);
    EXPECT_EQ(TopAt(p), "Under");
    Find("Canvas/Glass")->SetActive(true);
    EXPECT_EQ(TopAt(p), "Glass");
    // Under reaches from -200 to 200, so nothing lies at 300.
    EXPECT_EQ(TopAt(UiToPixel({300, 0})), "");
}

TEST_F(UiHits, MasksClipHitsToTheirRectangleAndToEachOther) {
    // Viewport covers x from -200 to 200 and y from -100 to 100; Inner covers x from 0 to 300 and
    // y from -50 to 50. Deep is larger than both, so it can be hit just where they overlap: x from
    // 0 to 200 and y from -50 to 50.
    ASSERT_TRUE(LoadCanvasScene(
        Img("Back", {0, 0}, {1200, 400}) + "," +
        R"({"name": "Viewport", "rect": {"size": [400, 200]}, "components": [{"type": "RectMask2D"}], "children": [)" +
        Img("Content", {0, 0}, {1000, 200}) + "," +
        R"({"name": "Inner", "rect": {"pos": [150, 0], "size": [300, 100]}, "components": [{"type": "RectMask2D"}],
            "children": [)" +
        Img("Deep", {0, 0}, {600, 600}) + "]}]}"));
    struct Row {
        Vec2 ui;
        const char* top;
    };
    // At (220, 0) both Deep and Content extend far enough, but Viewport ends at 200, so the hit
    // falls to Back, which is under no mask. At (150, 70) Inner has ended at 50 while Viewport
    // goes on to 100, which leaves Content.
    const Row rows[] = {
        {{-100, 0}, "Content"}, {{-190, 90}, "Content"}, {{250, 0}, "Back"}, {{-300, 0}, "Back"},
        {{150, 0}, "Deep"},     {{190, 40}, "Deep"},     {{220, 0}, "Back"},  // inside Inner, outside
                                                                              // Viewport
        {{150, 70}, "Content"},  // inside Viewport, outside Inner
    };
    for (const Row& r : rows) EXPECT_EQ(TopAt(UiToPixel(r.ui)), r.top) << r.ui.x << ", " << r.ui.y;
}

TEST_F(UiHits, MirroredAndFlattenedNodesAreHitWhereTheyAreDrawn) {
    // The pivot is on the left edge, so the fish covers x from 100 to 200. A half turn about y
    // swings it to the other side, from 0 to 100, and the two test points swap their results.
    ASSERT_TRUE(LoadCanvasScene(
        R"({"name": "Fish", "rect": {"pivot": [0, 0.5], "pos": [100, 0], "size": [100, 40]}, "components": [{"type": "Image"}]})"));
    Node* fish = Find("Canvas/Fish");
    struct Row {
        const char* what;
        Vec3 euler, scale;
        bool hitRight, hitLeft;  // at ui (150, 0) and (50, 0)
    };
    // A z scale of 0 leaves the node's 3D matrix without an inverse, yet the picture is still
    // drawn, so it must still be hit. Turned edge-on, it has no width on screen and neither point
    // hits.
    const Row rows[] = {
        {"plain", {0, 0, 0}, {1, 1, 1}, true, false},
        {"facing left", {0, 180, 0}, {1, 1, 1}, false, true},
        {"z scale 0", {0, 0, 0}, {1, 1, 0}, true, false},
        {"facing left, z scale 0", {0, 180, 0}, {1, 1, 0}, false, true},
        {"edge-on", {0, 90, 0}, {1, 1, 1}, false, false},
    };
    for (const Row& r : rows) {
        // Rotation and scale are both set for each row, so nothing carries over from the row
        // before.
        fish->SetLocalEuler(r.euler);
        fish->SetLocalScale(r.scale);
        EXPECT_EQ(TopAt(UiToPixel({150, 0})) == "Fish", r.hitRight) << r.what;
        EXPECT_EQ(TopAt(UiToPixel({50, 0})) == "Fish", r.hitLeft) << r.what;
    }
    // The last row left the scale at 1, so the rotation is all that needs setting.
    fish->SetLocalEuler({0, 180, 0});
    auto hits = UiRaycaster::RaycastAll(UiToPixel({50, 0}));
    ASSERT_EQ(hits.size(), 1u);
    // The hit is reported in world units: 50 UI units from the centre come out as 0.5.
    EXPECT_NEAR(hits[0].worldPosition.x, 0.5f, 1e-3f);
    EXPECT_EQ(hits[0].sortingLayer, 2);  // overlay canvases lie above the world's colliders
}

TEST_F(UiHits, TheEventSystemPressesTheTopmostTargetThroughTheRaycaster) {
    // Cloud covers x from -300 to 300, including all of Button, and comes later in the hierarchy.
    // Glass starts at 300, so the tap at 400 meets it alone.
    ASSERT_TRUE(LoadCanvasScene(
        Img("Button", {0, 0}, {300, 300}) + "," +
        R"({"name": "Veil", "rect": {"size": [600, 600]}, "components": [{"type": "CanvasGroup", "blocksRaycasts": false}],
                                    "children": [)" +
        Img("Cloud", {0, 0}, {600, 600}) + "]}," + Img("Glass", {400, 0}, {200, 200})));
    Find("Canvas/Glass")->GetComponent<UiImage>()->SetColor({1, 1, 1, 0});
    auto* button = Find("Canvas/Button")->AddComponent<Recorder>();
    auto* glass = Find("Canvas/Glass")->AddComponent<Recorder>();
    // A tap takes two frames, press and release, and has to count as one press. The tap goes
    // through the input module, so this covers the whole way from injected input to the handler.
    Tap(UiToPixel({0, 0}));
    EXPECT_EQ(button->downs, 1);  // through the veil
    Tap(UiToPixel({400, 0}));
    EXPECT_EQ(glass->downs, 1);  // the invisible target still takes it
}
