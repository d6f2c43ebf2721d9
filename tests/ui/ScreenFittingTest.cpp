/*
 * Checks how UI nodes are fitted to the screen by loading small JSON canvases at different window
 * sizes and reading back position, scale or size. The window size is set before the load, and
 * frames are stepped before anything is read. Three tests load a fresh canvas for each size, while
 * one carries a single canvas through several sizes. The last test leaves the screen alone and
 * drives a slider.
 */
#include "UiFixture.h"
#include "platform/render/Image.h"
#include "platform/ui/Screen.h"
#include "platform/widgets/Slider.h"
#include "ui/SliderFiller.h"
#include "ui/UIMargin.h"

namespace uitest {
namespace {

using sea::Vec2;

class ScreenFittingTest : public UiFixture {
  protected:
    /// A 200 x 100 picture at art/bg.png.
    void WriteBackground() {
        std::filesystem::create_directories(content / "art");
        // A failed ASSERT ends just this helper, not the test that called it. The picture must be
        // on disk before LoadCanvas, whose JSON names it.
        ASSERT_TRUE(sea::Image(200, 100).SavePng((content / "art" / "bg.png").string()));
    }
};

TEST_F(ScreenFittingTest, NotchMarginsByScreenAndDirection) {
    // These rows fit a rule on the longer side over the shorter: 2400/1080 is about 2.22 and
    // counts in either orientation, while 2160/1080 is exactly 2 and does not.
    struct Screen {
        int w, h;
        bool notched;
    } screens[] = {{2400, 1080, true}, {1920, 1080, false}, {1080, 2400, true}, {2160, 1080, false}};
    // Offsets push the node inward from the named edge: Left takes (10, 20) to (74, 20), and Up
    // takes it to (10, -5), since that margin is 25 rather than 64.
    const std::pair<const char*, Vec2> moves[] = {
        {"Left", {64, 0}}, {"Right", {-64, 0}}, {"Up", {0, -25}}, {"Down", {0, 64}}, {"Null", {0, 0}}};
    for (const auto& s : screens) {
        SCOPED_TRACE(std::to_string(s.w) + "x" + std::to_string(s.h));
        EXPECT_EQ(seaside::UIMargin::IsNotched(s.w, s.h), s.notched);
        sea::Screen::SetSize(s.w, s.h);
        std::string nodes;
        for (const auto& [dir, offset] : moves)
            nodes += std::string(nodes.empty() ? "" : ", ") + R"({"name": ")" + dir +
                     R"(", "rect": {"pos": [10, 20], "size": [50, 50]},
                         "components": [{"type": "UIMargin", "direction": ")" +
                     dir + R"("}]})";
        ASSERT_TRUE(LoadCanvas(nodes));
        Step(2);
        for (const auto& [dir, offset] : moves)
            EXPECT_EQ(Find(std::string("Canvas/") + dir)->AnchoredPosition(),
                      Vec2(10, 20) + (s.notched ? offset : Vec2{}))
                << dir;
    }
}

TEST_F(ScreenFittingTest, WideAndTallBackgroundsStretch) {
    // The expected scale is one plus the difference of the aspect ratios, not their quotient: 2400
    // x 1080 gives 2.222 - 1.778 + 1 = 1.444, where a quotient would give 1.25.
    struct Case {
        int w, h;
        bool scaleWidth, scaleheight;
        float x, y;
    } cases[] = {
        {2400, 1080, true, false, 2400.0f / 1080 - 1920.0f / 1080 + 1, 1},  // wider: x grows
        {2400, 1080, false, true, 1, 1},                                    // wider, but only y may change
        {1440, 1080, true, true, 1, 1920.0f / 1080 - 1440.0f / 1080 + 1},   // taller: y grows
        {1440, 1080, true, false, 1, 1},
        {1920, 1080, true, true, 1, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        sea::Screen::SetSize(c.w, c.h);
        ASSERT_TRUE(
            LoadCanvas(std::string(R"({"name": "Bg", "rect": {"size": [1920, 1080]}, "scale": [1, 1, 0.5],
            "components": [{"type": "UIScaleWithScreen", "scaleWidth": )") +
                       (c.scaleWidth ? "true" : "false") +
                       ", \"scaleheight\": " + (c.scaleheight ? "true" : "false") + "}]}"));
        Step(2);
        sea::Node* bg = Find("Canvas/Bg");
        EXPECT_NEAR(bg->LocalScale().x, c.x, 1e-4f);
        EXPECT_NEAR(bg->LocalScale().y, c.y, 1e-4f);
        // A z other than 1 shows that stretching x or y leaves the third axis as loaded.
        EXPECT_EQ(bg->LocalScale().z, 0.5f);
    }
}

TEST_F(ScreenFittingTest, CoverFitFillsTheCanvasAlongTheLongerAxis) {
    // The design size is 1920 x 1080; the picture is 200 x 100 (aspect 2).
    struct Case {
        int w, h;
        // The smallest size of aspect 2 that covers the canvas: at 2400 wide the height is 1200,
        // enough for 1080; at 1440 wide it would be 720, too low, so the height decides and gives
        // 2160 x 1080.
        Vec2 size;
    } cases[] = {{2400, 1080, {2400, 1200}}, {1440, 1080, {2160, 1080}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.w);
        sea::Screen::SetSize(c.w, c.h);
        WriteBackground();
        ASSERT_TRUE(LoadCanvas(R"({"name": "Bg", "rect": {"size": [1920, 1080]},
            "components": [{"type": "Image", "sprite": "art/bg.png"}, {"type": "UIScaleWithScreen2"}]})"));
        Step(2);
        EXPECT_EQ(Find("Canvas/Bg")->SizeDelta(), c.size);
    }
    EXPECT_TRUE(logs->Contains("referenceResolution:"));
}

TEST_F(ScreenFittingTest, FittingFollowsTheWindowWhenItChangesSize) {
    // A corner button, a strip and a background, carried through window shapes one after another:
    // each shape gives the same result as opening the scene at that shape.
    sea::Screen::SetSize(1920, 1080);
    WriteBackground();  // 200 x 100
    ASSERT_TRUE(LoadCanvas(R"({"name": "Corner", "rect": {"pos": [-110, -90], "size": [140, 140]},
            "components": [{"type": "UIMargin", "direction": "Right"}]},
        {"name": "Strip", "rect": {"size": [1920, 70]}, "scale": [1, 2, 1], "components": [{"type": "UIScaleWithScreen"}]},
        {"name": "Bg", "rect": {"size": [1920, 1080]},
         "components": [{"type": "Image", "sprite": "art/bg.png"}, {"type": "UIScaleWithScreen2"}]})"));
    // Shapes repeat so that offsets adding up would show: the corner goes to -110 - 64 = -174,
    // back to -110, then to -174 again, not -238. On the narrower 1440 window the strip keeps x at
    // 1.
    struct Shape {
        int w, h;
        Vec2 corner;
        float stripX;
        Vec2 bg;
    } shapes[] = {
        {1920, 1080, {-110, -90}, 1, {2160, 1080}},
        {2400, 1080, {-174, -90}, 2400.0f / 1080 - 1920.0f / 1080 + 1, {2400, 1200}},
        {1920, 1080, {-110, -90}, 1, {2160, 1080}},
        {2400, 1080, {-174, -90}, 2400.0f / 1080 - 1920.0f / 1080 + 1, {2400, 1200}},
        {1440, 1080, {-110, -90}, 1, {2160, 1080}},
    };
    for (const auto& s : shapes) {
        SCOPED_TRACE(std::to_string(s.w) + "x" + std::to_string(s.h));
        sea::Screen::SetSize(s.w, s.h);
        Step(2);
        EXPECT_EQ(Find("Canvas/Corner")->AnchoredPosition(), s.corner);
        EXPECT_NEAR(Find("Canvas/Strip")->LocalScale().x, s.stripX, 1e-4f);
        EXPECT_EQ(Find("Canvas/Strip")->LocalScale().y, 2) << "the axis it does not stretch keeps its scale";
        EXPECT_EQ(Find("Canvas/Bg")->SizeDelta(), s.bg);
    }
}

TEST_F(ScreenFittingTest, SliderFillHidesNearZero) {
    ASSERT_TRUE(LoadCanvas(R"({"name": "Bar", "rect": {"size": [400, 40]},
        "components": [{"type": "Slider", "fillRect": "Canvas/Bar/Fill", "value": 0},
                       {"type": "SliderFiller", "threshold": 0.02}],
        "children": [{"name": "Fill", "rect": {"size": [400, 40]}}]})"));
    Step(2);
    sea::Node* fill = Find("Canvas/Bar/Fill");
    EXPECT_FALSE(fill->ActiveSelf());
    Get<sea::Slider>("Canvas/Bar")->SetValue(0.5f);
    Step();
    EXPECT_TRUE(fill->ActiveSelf());
    // 0.01 is above zero but under the threshold of 0.02, so the fill is hidden again.
    Get<sea::Slider>("Canvas/Bar")->SetValue(0.01f);
    Step();
    EXPECT_FALSE(fill->ActiveSelf());
    EXPECT_TRUE(Get<seaside::SliderFiller>("Canvas/Bar")->changed);
}

}  // namespace
}  // namespace uitest
