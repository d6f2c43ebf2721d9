/*
 * Runs a NullRenderer through texture creation, one frame and a resize, checking that it keeps
 * sizes, pictures, clip and statistics although its textures are not drawable. A capture gives a
 * picture of the output size in the clear colour.
 */
#include <gtest/gtest.h>

#include "platform/render/NullRenderer.h"
#include "platform/render/OffscreenRenderer.h"
#include "platform/render/TestQuads.h"

using namespace sea;

TEST(NullRenderer, ReportsItsSizeCountsWorkAndCapturesTheClearColour) {
    NullRenderer r(320, 200);
    EXPECT_EQ(r.Name(), "null");
    EXPECT_EQ(r.OutputSize(), (IntSize{320, 200}));
    auto t = r.CreateTexture(Image(3, 5, {1, 2, 3, 4}), {.keepImage = true});
    EXPECT_EQ(t->Size(), (IntSize{3, 5}));
    EXPECT_FALSE(t->Drawable());
    EXPECT_TRUE(r.Owns(*t));
    EXPECT_EQ(t->GetImage()->GetPixel(2, 4), (Rgba8{1, 2, 3, 4}));
    EXPECT_FALSE(t->EncodePng().empty());

    r.BeginFrame(Color::Hex(0x10203040));
    test::DrawQuad(r, t.get(), {0, 0, 10, 10});
    r.SetClip(Rect{1, 2, 3, 4});
    EXPECT_EQ(r.Clip(), (Rect{1, 2, 3, 4}));
    r.EndFrame();
    // One quad is two triangles, counted even though the texture cannot be drawn.
    EXPECT_EQ(r.Stats().triangles, 2);
    Image shot = r.Capture();
    ASSERT_EQ(shot.Size(), (IntSize{320, 200}));
    EXPECT_EQ(shot.GetPixel(100, 100), (Rgba8{0x10, 0x20, 0x30, 0x40}));

    // A width of 0 is raised to 1.
    r.Resize(0, 50);
    EXPECT_EQ(r.OutputSize(), (IntSize{1, 50}));
    auto offscreen = OffscreenRenderer::Create(4, 4);
    ASSERT_TRUE(offscreen);
    EXPECT_FALSE(offscreen->Owns(*t));
}
