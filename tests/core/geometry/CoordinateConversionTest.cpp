/*
 * Checks conversions between screen pixels, world units and canvas units, and then which nodes
 * count as active. The first test relies on the fixed screen, canvas and camera sizes of the
 * fixture, so its expected numbers can be worked out by hand. The second uses a few canvas
 * children that differ only in alpha and active flag.
 */
#include "core/CoordinateConversion.h"
#include "core/TransformTools.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "ui/UiFixture.h"

namespace {

using sea::Vec2;
using sea::Vec3;
using seaside::CoordinateConversion;

// A 1280 x 720 screen over the 1920 x 1080 reference canvas and the 5.4 camera: one pixel is
// 1.5 UI units and 0.015 world units.
class CoordinateConversionTest : public uitest::UiFixture {};

TEST_F(CoordinateConversionTest, ScreenPointsInWorldAndCanvasUnits) {
    ASSERT_TRUE(LoadCanvas(R"({"name": "Item", "rect": {"size": [10, 10]}})"));
    const sea::Canvas* canvas = Get<sea::Canvas>("Canvas");
    // Pixels count from the top left with y downwards, while world and canvas units count from the
    // centre with y upwards. Pixel (740, 460) is 100 right of and 100 below the centre (640, 360),
    // which gives (1.5, -1.5) in the world and (150, -150) on the canvas.
    struct Case {
        Vec2 pixel, world, ui;
    } cases[] = {{{640, 360}, {0, 0}, {0, 0}},
                 {{1280, 0}, {9.6f, 5.4f}, {960, 540}},
                 {{0, 720}, {-9.6f, -5.4f}, {-960, -540}},
                 {{740, 460}, {1.5f, -1.5f}, {150, -150}}};
    for (const auto& c : cases) {
        EXPECT_NEAR(Vec2::Distance(CoordinateConversion::Screen2World(c.pixel), c.world), 0, 1e-4f);
        // Canvas values are 100 times larger than world values here, and the tolerance grows with
        // them.
        EXPECT_NEAR(Vec2::Distance(CoordinateConversion::Screen2UI(canvas, c.pixel), c.ui), 0, 1e-2f);
    }
    EXPECT_NEAR(Vec3::Distance(CoordinateConversion::GetLeftBottom(canvas), {-9.6f, -5.4f, 0}), 0, 1e-4f);
    EXPECT_NEAR(Vec3::Distance(CoordinateConversion::GetRightTop(canvas), {9.6f, 5.4f, 0}), 0, 1e-4f);
    const sea::Node* item = Find("Canvas/Item");
    // Item is only 10 by 10, so the node form answers with the corner of its canvas and not its
    // own.
    EXPECT_EQ(CoordinateConversion::GetRightTop(item), CoordinateConversion::GetRightTop(canvas));
    // The cast selects the node overload, and a null node gives the zero vector.
    EXPECT_EQ(CoordinateConversion::GetLeftBottom(static_cast<const sea::Node*>(nullptr)), Vec3());
    // One UI unit is UIDistance2World world units.
    EXPECT_NEAR(Find("Canvas")->LossyScale().x, CoordinateConversion::UIDistance2World, 1e-6f);
}

TEST_F(CoordinateConversionTest, ActiveNodesNeedAlphaAboveThreshold) {
    ASSERT_TRUE(LoadCanvas(R"({"name": "Faint", "components": [{"type": "CanvasGroup", "alpha": 0.3}]},
        {"name": "Off", "active": false}, {"name": "Plain"}, {"name": "Seen", "components": [{"type": "CanvasGroup", "alpha": 0.31}]})"));
    sea::Node* canvas = Find("Canvas");
    // An alpha of exactly 0.3 is still too faint, while 0.31 is enough.
    EXPECT_FALSE(seaside::TransformTools::IsActiveTran(Find("Canvas/Faint")));
    EXPECT_FALSE(seaside::TransformTools::IsActiveTran(canvas->Find("Off")));
    EXPECT_TRUE(seaside::TransformTools::IsActiveTran(Find("Canvas/Seen")));
    // Children are tried in order: Faint and Off are passed over, and Plain counts because it has
    // no CanvasGroup to dim it.
    EXPECT_EQ(seaside::TransformTools::GetActiveTran(canvas), Find("Canvas/Plain"));
    EXPECT_EQ(seaside::TransformTools::GetActiveTran(
                  std::vector<sea::Node*>{nullptr, Find("Canvas/Faint"), Find("Canvas/Seen")}),
              Find("Canvas/Seen"));
    EXPECT_EQ(seaside::TransformTools::ToTransforms(std::vector<sea::Node*>{nullptr, canvas}).size(), 1u);
}

}  // namespace
