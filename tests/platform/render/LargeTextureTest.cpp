// Large textured triangles (past what the software triangle filler takes at once) still
// draw, split into smaller ones, and partial updates of large textures still arrive.
#include <gtest/gtest.h>

#include "platform/render/Image.h"
#include "platform/render/OffscreenRenderer.h"
#include "platform/render/Vertex.h"

using namespace sea;

namespace {
void DrawFull(Renderer& r, const Texture& t, int w, int h) {
    Vertex v[4] = {{{0, float(h)}, Color::White(), {0, 1}},
                   {{0, -0.00003f}, Color::White(), {0, 0}},
                   {{float(w), -0.00003f}, Color::White(), {1, 0}},
                   {{float(w), float(h)}, Color::White(), {1, 1}}};
    const int idx[6] = {0, 1, 2, 0, 2, 3};
    r.DrawTriangles(&t, v, 4, idx, 6);
}
}  // namespace

TEST(LargeTexture, SoftwareRendererDrawsBigPicturesOverTheWholeScreen) {
    auto r = OffscreenRenderer::Create(1280, 720);
    ASSERT_TRUE(r);
    const int sizes[][2] = {{1920, 1080}, {1300, 720}, {2048, 300}, {300, 2048}};
    for (auto& s : sizes) {
        Image img(s[0], s[1]);
        img.Fill(Rgba8{0, 0, 255, 255});  // blue left half, red right half
        for (int y = 0; y < s[1]; ++y)
            for (int x = s[0] / 2; x < s[0]; ++x) img.SetPixel(x, y, Rgba8{255, 0, 0, 255});
        auto tex = r->CreateTexture(img);
        EXPECT_EQ(tex->Width(), s[0]);
        r->BeginFrame(Color::Black());
        DrawFull(*r, *tex, 1280, 720);
        r->EndFrame();
        Image out = r->Capture();
        Rgba8 left = out.GetPixel(100, 360), right = out.GetPixel(1180, 360);
        EXPECT_GT(left.b, 230) << s[0] << "x" << s[1];
        EXPECT_GT(right.r, 230) << s[0] << "x" << s[1];
    }
}

TEST(LargeTexture, UpdatesOfALargeTextureArrive) {
    auto r = OffscreenRenderer::Create(640, 360);
    ASSERT_TRUE(r);
    Image img(1600, 900);
    img.Fill(Rgba8{0, 0, 0, 255});
    TextureOptions o;
    o.keepImage = true;
    auto tex = r->CreateTexture(img, o);
    tex->MutableImage()->Fill(Rgba8{0, 255, 0, 255});
    ASSERT_TRUE(tex->Upload({0, 0, 1600, 900}));
    r->BeginFrame(Color::Black());
    DrawFull(*r, *tex, 640, 360);
    r->EndFrame();
    EXPECT_GT(r->Capture().GetPixel(320, 180).g, 230);
}
