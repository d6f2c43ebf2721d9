// Canvas layout under the scaler, anchored rectangles in a scaled canvas, world and local
// conversions (half turns about y, a z scale of 0), and the camera's screen mapping.
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "platform/core/Engine.h"
#include "platform/core/Node.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Screen.h"

using namespace sea;
using seatest::UiFixture;

namespace {

// Compares each component on its own within eps; what names the table row in a failure message.
void ExpectNear(Vec3 a, Vec3 b, float eps, const std::string& what) {
    EXPECT_NEAR(a.x, b.x, eps) << what;
    EXPECT_NEAR(a.y, b.y, eps) << what;
    EXPECT_NEAR(a.z, b.z, eps) << what;
}

}  // namespace

using CanvasLayout = UiFixture;

TEST_F(CanvasLayout, RootCanvasFillsTheCameraViewAtEveryScreenSizeAndMatch) {
    ASSERT_TRUE(LoadCanvasScene(""));
    Node* canvas = Find("Canvas");
    auto* scaler = canvas->GetComponent<CanvasScaler>();
    struct Row {
        int w, h;
        float match;
        Vec2 rect;
        float unit;  // world units per UI unit
    };
    // Match blends the width and height ratios to the 1920x1080 reference: 0 follows the width, 1
    // the height, and values between mix them geometrically. For 2560x1080 at 0.5 the scale is
    // sqrt(1.3333 * 1) = 1.1547, which gives 2560 / 1.1547 = 2217.03 by 935.307. The unit is the
    // view's height of 10.8 divided by the canvas height: 10.8 / 935.307 = 0.011547.
    const Row rows[] = {
        {1920, 1080, 1, {1920, 1080}, 0.01f},     {1280, 720, 1, {1920, 1080}, 0.01f},
        {1280, 720, 0, {1920, 1080}, 0.01f},      {1080, 1080, 1, {1080, 1080}, 0.01f},
        {1080, 1080, 0, {1920, 1920}, 0.005625f}, {2560, 1080, 0.5f, {2217.03f, 935.307f}, 0.0115470f},
        {720, 1280, 1, {607.5f, 1080}, 0.01f},
    };
    for (const Row& r : rows) {
        const std::string what =
            std::to_string(r.w) + "x" + std::to_string(r.h) + " match " + std::to_string(r.match);
        Screen::SetSize(r.w, r.h);
        scaler->SetMatchWidthOrHeight(r.match);
        Step();
        EXPECT_NEAR(canvas->RectSize().x, r.rect.x, 0.05f) << what;
        EXPECT_NEAR(canvas->RectSize().y, r.rect.y, 0.05f) << what;
        EXPECT_NEAR(canvas->LossyScale().x, r.unit, 1e-6f) << what;
        // The canvas corners land on the screen corners.
        const Rect lr = canvas->LocalRect();
        // Screen y grows downwards while canvas y grows upwards, so the bottom-left corner is
        // expected at (0, h) and the top-right one at (w, 0).
        const Vec2 bl = Camera::MainView().WorldToScreen(canvas->TransformPoint({lr.x, lr.y, 0}));
        const Vec2 tr =
            Camera::MainView().WorldToScreen(canvas->TransformPoint({lr.x + lr.w, lr.y + lr.h, 0}));
        EXPECT_NEAR(bl.x, 0, 0.01f) << what;
        EXPECT_NEAR(bl.y, float(r.h), 0.01f) << what;
        EXPECT_NEAR(tr.x, float(r.w), 0.01f) << what;
        EXPECT_NEAR(tr.y, 0, 0.01f) << what;
    }
}

TEST_F(CanvasLayout, ExpandShowsTheWholeDesignAreaAndTheFittedCameraAgreesWithIt) {
    // The layout rule: an Expand scaler and a camera that keeps 19.2 world units of width.
    ASSERT_TRUE(LoadCanvasScene(""));
    Node* canvas = Find("Canvas");
    auto* scaler = canvas->GetComponent<CanvasScaler>();
    auto* camera = Find("Main Camera")->GetComponent<Camera>();
    scaler->SetScreenMatchMode(ScreenMatchMode::Expand);
    camera->SetFitWidth(19.2f);
    struct Row {
        int w, h;
        Vec2 rect;
        float halfHeight;
    };
    // Expand takes the smaller of the two ratios, so neither side of the canvas falls below the
    // reference. For 1024x768 that is 1024 / 1920 = 0.5333, and the height becomes 768 / 0.5333 =
    // 1440. The camera needs a half height of 9.6 * 768 / 1024 = 7.2 to show 19.2 units of width.
    // On the wide 2400x1080 screen the same sum gives 4.32, but the half height stays at 5.4, its
    // lower bound.
    const Row rows[] = {
        {1280, 720, {1920, 1080}, 5.4f},      {1920, 1080, {1920, 1080}, 5.4f},
        {1024, 768, {1920, 1440}, 7.2f},      {2400, 1080, {2400, 1080}, 5.4f},
        {720, 1280, {1920, 3413.33f}, 17.0667f}, {1080, 1080, {1920, 1920}, 9.6f},
    };
    for (const Row& r : rows) {
        const std::string what = std::to_string(r.w) + "x" + std::to_string(r.h);
        Screen::SetSize(r.w, r.h);
        Step();
        EXPECT_NEAR(canvas->RectSize().x, r.rect.x, 0.05f) << what;
        EXPECT_NEAR(canvas->RectSize().y, r.rect.y, 0.05f) << what;
        EXPECT_NEAR(Camera::MainView().halfHeight, r.halfHeight, 1e-4f) << what;
        // Scaler and camera grow by the same factor, so the unit does not change with the screen:
        // 2 * 7.2 / 1440 = 0.01, just like 2 * 5.4 / 1080.
        EXPECT_NEAR(canvas->LossyScale().x, 0.01f, 1e-7f) << what << ": 100 UI units are 1 world unit";
        // The design area's corners are on screen, and the canvas corners are the screen's.
        for (Vec2 corner : {Vec2{-960, -540}, Vec2{960, 540}}) {
            // The canvas origin is its centre, so half of 1920x1080 to either side gives the two
            // opposite corners of the design area. On screens of another shape they lie inside the
            // canvas corners, hence range checks here and exact values below.
            const Vec2 px = Camera::MainView().WorldToScreen(canvas->TransformPoint({corner.x, corner.y, 0}));
            EXPECT_GE(px.x, -0.01f) << what;
            EXPECT_LE(px.x, float(r.w) + 0.01f) << what;
            EXPECT_GE(px.y, -0.01f) << what;
            EXPECT_LE(px.y, float(r.h) + 0.01f) << what;
        }
        const Rect lr = canvas->LocalRect();
        const Vec2 tr = Camera::MainView().WorldToScreen(canvas->TransformPoint({lr.x + lr.w, lr.y + lr.h, 0}));
        EXPECT_NEAR(tr.x, float(r.w), 0.01f) << what;
        EXPECT_NEAR(tr.y, 0, 0.01f) << what;
    }
    // Shrink fills the screen with the reference area instead, cutting what does not fit.
    scaler->SetScreenMatchMode(ScreenMatchMode::Shrink);
    // Shrink takes the larger ratio, 768 / 1080 = 0.7111, so the width comes out as 1024 / 0.7111
    // = 1440 and 480 units of the reference width are cut off.
    Screen::SetSize(1024, 768);
    Step();
    EXPECT_NEAR(canvas->RectSize().x, 1440, 0.05f);
    EXPECT_NEAR(canvas->RectSize().y, 1080, 0.05f);
    // Without a fit width the camera keeps its height whatever the shape.
    camera->SetFitWidth(0);
    Screen::SetSize(720, 1280);
    // Read without a Step() in between: the view must reflect the new screen size and fit width at
    // once. With the fit still on, this screen would give 17.0667.
    EXPECT_FLOAT_EQ(Camera::MainView().halfHeight, 5.4f);
}

TEST_F(CanvasLayout, CanvasFollowsTheCameraAndItsSize) {
    ASSERT_TRUE(LoadCanvasScene(""));
    Node* cam = Find("Main Camera");
    Node* canvas = Find("Canvas");
    cam->SetPosition({3, -2, -10});
    cam->GetComponent<Camera>()->SetOrthographicSize(2.7f);
    Step();
    // The canvas takes x and y from the camera but lies at z 0, ten units in front of it.
    ExpectNear(canvas->Position(), {3, -2, 0}, 1e-5f, "centre");
    // Half the orthographic size halves the unit, 2 * 2.7 / 1080 = 0.005, while the canvas keeps
    // its size in UI units.
    EXPECT_NEAR(canvas->LossyScale().x, 0.005f, 1e-7f);
    EXPECT_EQ(canvas->RectSize(), (Vec2{1920, 1080}));
}

TEST_F(CanvasLayout, AnchoredRectanglesUnderTheScaledCanvas) {
    struct Row {
        const char* rect;
        Vec2 size;
        Vec2 worldMin, worldMax;
    };
    // The expected corners are in world units, 0.01 per UI unit. In the second row the anchor is
    // the canvas corner (-960, -540); adding pos (100, 50) gives (-860, -490), or (-8.6, -4.9),
    // and the size of 200x100 leads to (-6.6, -3.9). Where the anchors are apart, size is added to
    // the span between them: 1920 - 100 = 1820 and 1080 - 200 = 880 in the fourth row.
    const Row rows[] = {
        {R"({"size": [200, 100]})", {200, 100}, {-1, -0.5f}, {1, 0.5f}},
        {R"({"anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0], "pos": [100, 50], "size": [200, 100]})",
         {200, 100},
         {-8.6f, -4.9f},
         {-6.6f, -3.9f}},
        {R"({"anchorMin": [1, 1], "anchorMax": [1, 1], "pivot": [1, 1], "pos": [-10, -20], "size": [100, 100]})",
         {100, 100},
         {8.5f, 4.2f},
         {9.5f, 5.2f}},
        {R"({"anchorMin": [0, 0], "anchorMax": [1, 1], "size": [-100, -200]})",
         {1820, 880},
         {-9.1f, -4.4f},
         {9.1f, 4.4f}},
        {R"({"anchorMin": [0, 0.5], "anchorMax": [1, 0.5], "pivot": [0.5, 0], "pos": [0, 30], "size": [-40, 60]})",
         {1880, 60},
         {-9.4f, 0.3f},
         {9.4f, 0.9f}},
    };
    for (const Row& r : rows) {
        // The scene is loaded again for each row, so Box has to be looked up after the load; a
        // pointer from the row before must not be kept.
        ASSERT_TRUE(LoadCanvasScene(std::string(R"({"name": "Box", "rect": )") + r.rect + "}")) << r.rect;
        Node* box = Find("Canvas/Box");
        EXPECT_NEAR(box->RectSize().x, r.size.x, 1e-3f) << r.rect;
        EXPECT_NEAR(box->RectSize().y, r.size.y, 1e-3f) << r.rect;
        const Rect lr = box->LocalRect();
        ExpectNear(box->TransformPoint({lr.x, lr.y, 0}), Vec3(r.worldMin), 1e-4f,
                   std::string("min of ") + r.rect);
        ExpectNear(box->TransformPoint({lr.x + lr.w, lr.y + lr.h, 0}), Vec3(r.worldMax), 1e-4f,
                   std::string("max of ") + r.rect);
    }
}

// World x is the holder's offset plus the scaled and turned local point, times 0.01. The plain row
// gives (100 + 50) * 0.01 = 1.5 and the half turn (100 - 50) * 0.01 = 0.5. The quarter turn sends
// (50, 20) to (-20, 50), hence (0.8, 0.5). With x doubled and a half turn, 100 - 2 * 50 = 0.
TEST_F(CanvasLayout, WorldAndLocalConversionsWithHalfTurnsAndFlatScales) {
    struct Row {
        const char* what;
        Vec3 euler, scale;
        Vec3 local, world;
    };
    // The node sits 100 UI units right of the canvas centre; one UI unit is 0.01 world units.
    const Row rows[] = {
        {"plain", {0, 0, 0}, {1, 1, 1}, {50, 20, 0}, {1.5f, 0.2f, 0}},
        {"half turn about y mirrors x", {0, 180, 0}, {1, 1, 1}, {50, 20, 0}, {0.5f, 0.2f, 0}},
        {"quarter turn about z", {0, 0, 90}, {1, 1, 1}, {50, 20, 0}, {0.8f, 0.5f, 0}},
        {"z scale 0", {0, 0, 0}, {1, 1, 0}, {50, 20, 0}, {1.5f, 0.2f, 0}},
        {"half turn, doubled x, z scale 0", {0, 180, 0}, {2, 1, 0}, {50, 20, 0}, {0, 0.2f, 0}},
    };
    ASSERT_TRUE(
        LoadCanvasScene(R"({"name": "Holder", "rect": {"pos": [100, 0]}, "children": [{"name": "Probe"}]})"));
    Node* holder = Find("Canvas/Holder");
    Node* probe = Find("Canvas/Holder/Probe");
    for (const Row& r : rows) {
        holder->SetLocalEuler(r.euler);
        holder->SetLocalScale(r.scale);
        ExpectNear(holder->TransformPoint(r.local), r.world, 1e-4f, r.what);
        // A z scale of 0 has no inverse, yet the way back must still return the right x and y and
        // a z of 0.
        const Vec3 back = holder->InverseTransformPoint(r.world);
        // The tolerance is a hundred times wider than for the world point, because going back
        // divides by the canvas unit of 0.01 and enlarges rounding errors as much.
        ExpectNear(back, r.local, 1e-2f, std::string(r.what) + " (back)");
        // A child placed by world position lands there, and keeps it across re-parenting.
        probe->SetPosition({1.2f, -0.7f, 0});
        ExpectNear(probe->Position(), {1.2f, -0.7f, 0}, 1e-4f, std::string(r.what) + " (child)");
        // Passing true keeps the world position, so the child's local position must be worked out
        // anew under each parent, including a holder turned around or flattened in z.
        ASSERT_TRUE(probe->SetParent(Find("Canvas"), true));
        ExpectNear(probe->Position(), {1.2f, -0.7f, 0}, 1e-4f, std::string(r.what) + " (re-parented)");
        ASSERT_TRUE(probe->SetParent(holder, true));
        ExpectNear(probe->Position(), {1.2f, -0.7f, 0}, 1e-4f, std::string(r.what) + " (returned)");
    }
}

TEST_F(CanvasLayout, CameraMapsPixelsToWorldPointsBothWays) {
    ASSERT_TRUE(LoadCanvasScene(""));
    Node* camNode = Find("Main Camera");
    Camera* cam = camNode->GetComponent<Camera>();
    camNode->SetPosition({2, 1, -10});
    struct Row {
        float size;
        Vec2 pixel;
        Vec3 world;
    };
    // On the 1280x720 screen one pixel is 5.4 / 360 = 0.015 world units, and the middle pixel
    // (640, 360) is the camera's own position (2, 1). Pixel (0, 0) is therefore 2 - 640 * 0.015 =
    // -7.6 and 1 + 360 * 0.015 = 6.4. At size 2.7 a pixel is half as large, and (960, 180) gives 2
    // + 320 * 0.0075 = 4.4 and 1 + 180 * 0.0075 = 2.35.
    const Row rows[] = {
        {5.4f, {640, 360}, {2, 1, 0}},          {5.4f, {0, 0}, {-7.6f, 6.4f, 0}},
        {5.4f, {1280, 720}, {11.6f, -4.4f, 0}}, {2.7f, {0, 0}, {-2.8f, 3.7f, 0}},
        {2.7f, {960, 180}, {4.4f, 2.35f, 0}},
    };
    for (const Row& r : rows) {
        cam->SetOrthographicSize(r.size);
        // The point comes back on the z = 0 plane, not at the camera's own z of -10. No Step() is
        // needed after changing the size.
        ExpectNear(cam->ScreenToWorld(r.pixel), r.world, 1e-4f, "to world");
        const Vec2 back = cam->WorldToScreen(r.world);
        EXPECT_NEAR(back.x, r.pixel.x, 1e-3f);
        EXPECT_NEAR(back.y, r.pixel.y, 1e-3f);
    }
}

TEST_F(CanvasLayout, MainCameraPrefersTheTaggedOneAndFallsBackToTheReferenceView) {
    ASSERT_TRUE(LoadCanvasScene(
        "", R"({"name": "Other", "position": [5, 5, 0], "components": [{"type": "Camera"}]})"));
    Node* main = Find("Main Camera");
    EXPECT_EQ(Camera::Main(), main->GetComponent<Camera>());
    // Switching the nodes off one after the other walks down the choice: the preferred camera,
    // then the other active one, then none.
    main->SetActive(false);
    EXPECT_EQ(Camera::Main(), Find("Other")->GetComponent<Camera>());
    Find("Other")->SetActive(false);
    EXPECT_EQ(Camera::Main(), nullptr);
    // With no active camera Main() is null, but MainView() still gives a usable mapping centred on
    // the origin, so code that only needs the view does not depend on a camera being there.
    const ViewMapping v = Camera::MainView();
    EXPECT_EQ(v.center, (Vec2{0, 0}));
    EXPECT_FLOAT_EQ(v.halfHeight, 5.4f);
    EXPECT_EQ(v.screen, (Vec2{1280, 720}));
}

TEST_F(CanvasLayout, SortingOrdersOfNestedCanvases) {
    // Inherits sets an order of 40 without overrideSorting, so the number has no effect and the
    // root's order applies. Deep sets nothing and takes 88 from Overrides, the nearest canvas
    // above it that overrides, and not 3 from the root.
    ASSERT_TRUE(LoadCanvasScene(R"(
        {"name": "Inherits", "components": [{"type": "Canvas", "sortingOrder": 40}]},
        {"name": "Overrides", "components": [{"type": "Canvas", "overrideSorting": true, "sortingOrder": 88}],
         "children": [{"name": "Deep", "components": [{"type": "Canvas"}]}]})"));
    // The root's order is changed after loading, so the 3 expected for Inherits shows that the
    // order follows the root's current value rather than one fixed at load time.
    Find("Canvas")->GetComponent<Canvas>()->SetSortingOrder(3);
    EXPECT_TRUE(Find("Canvas")->GetComponent<Canvas>()->IsRootCanvas());
    EXPECT_FALSE(Find("Canvas/Inherits")->GetComponent<Canvas>()->IsRootCanvas());
    EXPECT_EQ(Find("Canvas/Inherits")->GetComponent<Canvas>()->EffectiveSortingOrder(), 3);
    EXPECT_EQ(Find("Canvas/Overrides")->GetComponent<Canvas>()->EffectiveSortingOrder(), 88);
    EXPECT_EQ(Find("Canvas/Overrides/Deep")->GetComponent<Canvas>()->EffectiveSortingOrder(), 88);
    // RootCanvas() passes over the overriding canvas in between: overriding the order does not
    // make a canvas a root.
    EXPECT_EQ(Find("Canvas/Overrides/Deep")->GetComponent<Canvas>()->RootCanvas(),
              Find("Canvas")->GetComponent<Canvas>());
}
