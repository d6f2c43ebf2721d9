/*
 * Checks two small components that correct node positions, using one scene that holds both.
 * AwakeStartPos has done its work by the time the scene is loaded, whereas PositionZ20 waits for
 * an explicit call to Run.
 */
#include <gtest/gtest.h>

#include "EffectsFixture.h"
#include "effects/PositionZ20.h"

using effectstest::EffectsTest;

TEST_F(EffectsTest, AwakeStartPosCentresAndPositionZ20FlattensTheSubtree) {
    ASSERT_TRUE(LoadCanvasScene("", R"(
      {"name": "Holder", "position": [1, 2, 3], "children": [
        {"name": "Centred", "position": [5, 6, 7], "components": [{"type": "AwakeStartPos"}]}]},
      {"name": "Flat", "position": [1, 2, 3], "components": [{"type": "PositionZ20"}], "children": [
        {"name": "A", "position": [4, 5, 6], "children": [{"name": "B", "position": [7, 8, -9]}]},
        {"name": "C", "position": [0, 1, 2]}]})"));
    // No frame is stepped before this, so the local position must be reset during loading. It is
    // relative to Holder, which itself stays off the origin.
    EXPECT_FLOAT_EQ(Find("Holder/Centred")->LocalPosition().x, 0.0f);
    EXPECT_FLOAT_EQ(Find("Holder/Centred")->LocalPosition().z, 0.0f);
    EXPECT_FLOAT_EQ(Find("Flat/A/B")->LocalPosition().z, -9.0f);  // nothing until Run
    Get<seaside::PositionZ20>("Flat")->Run();
    struct Expect {
        const char* path;
        float x, y;
    } nodes[] = {{"Flat", 1, 2}, {"Flat/A", 4, 5}, {"Flat/A/B", 7, 8}, {"Flat/C", 0, 1}};
    // The node itself and descendants at both depths lose their local z, positive or negative,
    // while x and y stay as loaded.
    for (const Expect& e : nodes) {
        SCOPED_TRACE(e.path);
        const sea::Vec3 p = Find(e.path)->LocalPosition();
        EXPECT_FLOAT_EQ(p.x, e.x);
        EXPECT_FLOAT_EQ(p.y, e.y);
        EXPECT_FLOAT_EQ(p.z, 0.0f);
    }
    // A null node must be tolerated; returning without a crash is the whole check.
    Get<seaside::PositionZ20>("Flat")->Change(nullptr);
}
