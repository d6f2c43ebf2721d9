/*
 * Tests layer names, the masks built from them and the matrix of layer pairs that may collide.
 * Names live in a table shared by the whole process, which the fixture resets around each test;
 * masks look names up there, while the matrix works on numbers alone. Bad input is answered with a
 * logged error and a harmless result, not an exception.
 */
#include <gtest/gtest.h>

#include "platform/core/Log.h"
#include "platform/physics/LayerCollisionMatrix.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/Layers.h"

using namespace sea;

namespace {
class LayersTest : public ::testing::Test {
  protected:
    // Reset both before and after: names added by one test would otherwise shift the numbers Add()
    // gives out in the next.
    void SetUp() override { Layers::ResetToBuiltIns(); }
    void TearDown() override { Layers::ResetToBuiltIns(); }
};
}  // namespace

TEST_F(LayersTest, FixedNamesMapBothWays) {
    const std::pair<int, const char*> fixed[] = {
        {0, "Default"}, {1, "TransparentFX"}, {2, "Ignore Raycast"}, {4, "Water"}, {5, "UI"}};
    for (auto [layer, name] : fixed) {
        EXPECT_EQ(Layers::NameToLayer(name), layer) << name;
        EXPECT_EQ(Layers::LayerToName(layer), name) << layer;
    }
    // An unknown name gives -1 and an unnamed or out-of-range layer gives an empty string; neither
    // lookup fails harder than that.
    EXPECT_EQ(Layers::NameToLayer("Fish"), -1);
    EXPECT_EQ(Layers::NameToLayer(""), -1);
    EXPECT_EQ(Layers::LayerToName(3), "");
    EXPECT_EQ(Layers::LayerToName(32), "");
    EXPECT_EQ(Layers::LayerToName(-1), "");
}

TEST_F(LayersTest, GameNamesAreAddedAndRefusedWithReasons) {
    LogCapture log;
    EXPECT_EQ(Layers::Add("Fish"), 8);
    EXPECT_EQ(Layers::Add("People"), 9);
    EXPECT_EQ(Layers::Add("Fish"), 8) << "adding a known name returns its layer";
    // Define() takes the number from the caller and can name layer 3, which Add() passes over, as
    // it starts at 8.
    EXPECT_TRUE(Layers::Define(3, "Sand"));
    EXPECT_TRUE(Layers::Define(3, "Sand")) << "same name again is fine";
    EXPECT_TRUE(log.Lines().empty());

    EXPECT_FALSE(Layers::Define(5, "Menu"));
    EXPECT_TRUE(log.Contains("layer 5 is fixed as \"UI\""));
    EXPECT_FALSE(Layers::Define(10, "Fish"));
    EXPECT_TRUE(log.Contains("name already used by layer 8"));
    EXPECT_FALSE(Layers::Define(32, "Far"));
    EXPECT_FALSE(Layers::Define(10, ""));
    EXPECT_EQ(Layers::LayerToName(5), "UI");
    EXPECT_EQ(Layers::LayerToName(10), "");

    Layers::ResetToBuiltIns();
    EXPECT_EQ(Layers::NameToLayer("Fish"), -1);
    EXPECT_EQ(Layers::NameToLayer("UI"), 5);
}

TEST_F(LayersTest, AddFailsOnceEveryFreeLayerIsNamed) {
    // The 24 free layers fill in ascending order. Layer 3 still has no name afterwards, yet Add()
    // does not fall back to it.
    for (int i = 8; i < 32; ++i) ASSERT_EQ(Layers::Add("L" + std::to_string(i)), i);
    LogCapture log;
    EXPECT_EQ(Layers::Add("OneTooMany"), -1);
    EXPECT_TRUE(log.Contains("every layer from 8 to 31 is named already"));
}

TEST_F(LayersTest, MaskFromNamesSkipsUnknownNamesWithAnError) {
    Layers::Add("Fish");
    EXPECT_EQ(LayerMask::Get({"UI", "Fish"}).bits, (1u << 5) | (1u << 8));
    EXPECT_EQ(LayerMask::Get("Fish"), LayerMask::Of(8));
    LogCapture log;
    // The unknown name adds no bit, and the known one still counts.
    EXPECT_EQ(LayerMask::Get({"UI", "Sharks"}).bits, 1u << 5);
    EXPECT_TRUE(log.Contains("LayerMask::Get: unknown layer \"Sharks\""));
    EXPECT_TRUE(LayerMask::Get("Sharks").IsEmpty());
    EXPECT_FALSE(LayerMask::DefaultQueryLayers().Contains(2));
    EXPECT_TRUE(LayerMask::DefaultQueryLayers().Contains(0));
    EXPECT_FALSE(LayerMask::Everything().Contains(32));
}

TEST(LayerCollisionMatrix, PairsAreSymmetricAndAllCollideByDefault) {
    LayerCollisionMatrix m;
    EXPECT_TRUE(m.Collides(0, 31));
    m.Set(5, 8, false);
    EXPECT_FALSE(m.Collides(5, 8));
    EXPECT_FALSE(m.Collides(8, 5));
    EXPECT_TRUE(m.Collides(5, 5));
    // Only the pair 5 and 8 was switched off; each of the two still collides with other layers.
    EXPECT_TRUE(m.Collides(8, 9));
    m.Set(8, 5, true);
    EXPECT_TRUE(m.Collides(5, 8));
    LogCapture log;
    m.Set(-1, 3, false);
    EXPECT_TRUE(log.Contains("LayerCollisionMatrix::Set(-1, 3): layers are 0..31"));
    // A layer outside 0..31 collides with nothing.
    EXPECT_FALSE(m.Collides(40, 0));
}
