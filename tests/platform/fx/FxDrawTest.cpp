/*
 * Renders a canvas scene holding one still red particle and one green line, then reads pixels back
 * at UI positions to check their size and place; the effect types are registered before loading
 * because the scene names them as strings.
 */
#include <gtest/gtest.h>

#include "platform/fx/register.h"
#include "platform/reflect/TypeRegistry.h"
#include "platform/ui/UiFixture.h"

using namespace sea;
using namespace seatest;

namespace {

class FxDrawTest : public UiDrawFixture {
  protected:
    FxDrawTest() { RegisterFx(TypeRegistry::Instance()); }
};

// Inside the canvas everything is in UI units: a 200-unit particle and a line whose width is
// half a world unit (50 UI units).
TEST_F(FxDrawTest, EffectsDrawInsideACanvasInUiUnits) {
    ASSERT_TRUE(LoadCanvasScene(R"(
        {"name": "Sparks", "position": [0, 200, 0], "components": [{"type": "ParticleSystem",
            "rateOverTime": 0, "startSpeed": 0, "startLifetime": 10, "startSize": 200, "startColor": "#ff0000",
            "shape": {"type": "Point"}, "bursts": [{"time": 0, "count": 1}]}]},
        {"name": "Rope", "components": [{"type": "LineRenderer", "useWorldSpace": false,
            "positions": [[-500, -200], [500, -200]], "startWidth": 0.5, "endWidth": 0.5,
            "startColor": "#00ff00", "endColor": "#00ff00"}]})"));
    Step(2);
    const Image frame = Render();
    auto at = [&](Vec2 ui) {
        const Vec2 p = UiToPixel(ui);
        return frame.GetPixel(int(p.x), int(p.y));
    };
    // The 200-unit square centred on (0, 200) spans y from 100 to 300, so (80, 280) near its
    // corner is red and (0, 330) is background.
    EXPECT_TRUE(Near(at({0, 200}), {255, 0, 0, 255}));
    EXPECT_TRUE(Near(at({80, 280}), {255, 0, 0, 255}));
    EXPECT_TRUE(Near(at({0, 330}), {0, 0, 0, 255}));
    // The 50-unit width lies evenly about y = -200, so the band runs from -225 to -175 and stops
    // at x = 500.
    EXPECT_TRUE(Near(at({0, -200}), {0, 255, 0, 255}));
    EXPECT_TRUE(Near(at({450, -215}), {0, 255, 0, 255}));
    EXPECT_TRUE(Near(at({0, -250}), {0, 0, 0, 255}));
    EXPECT_TRUE(Near(at({600, -200}), {0, 0, 0, 255}));
}

}  // namespace
