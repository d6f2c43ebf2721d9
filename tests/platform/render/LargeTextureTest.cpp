// Large textured triangles (past what the software triangle filler takes at once) still
// draw, split into smaller ones or copied as one rectangle when upright, and partial updates of large textures still arrive.
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/render/Image.h"
#include "platform/render/OffscreenRenderer.h"
#include "platform/render/Vertex.h"

using namespace sea;

namespace {
// `upright`: corners exactly upright from the top left, as the UI draws its quads (copied as a
// rectangle); otherwise a hair off and from the bottom left (rasterised as triangles).
void DrawFull(Renderer& r, const Texture& t, int w, int h, bool upright) {
    const float top = upright ? 0.0f : -0.00003f;
    Vertex v[4] = {{{0, float(h)}, Color::White(), {0, 1}},
                   {{0, top}, Color::White(), {0, 0}},
                   {{float(w), top}, Color::White(), {1, 0}},
                   {{float(w), float(h)}, Color::White(), {1, 1}}};
    if (upright) std::rotate(v, v + 1, v + 4);
    const int idx[6] = {0, 1, 2, 0, 2, 3};
    r.DrawTriangles(&t, v, 4, idx, 6);
}
}  // namespace

TEST(LargeTexture, SoftwareRendererDrawsBigPicturesOverTheWholeScreen) {
    auto r = OffscreenRenderer::Create(1280, 720);
    ASSERT_TRUE(r);
    const int sizes[][2] = {{1920, 1080}, {1300, 720}, {2048, 300}, {300, 2048}};
    for (bool upright : {false, true}) {
        for (auto& s : sizes) {
            Image img(s[0], s[1]);
            img.Fill(Rgba8{0, 0, 255, 255});  // blue left half, red right half
            for (int y = 0; y < s[1]; ++y)
                for (int x = s[0] / 2; x < s[0]; ++x) img.SetPixel(x, y, Rgba8{255, 0, 0, 255});
            auto tex = r->CreateTexture(img);
            EXPECT_EQ(tex->Width(), s[0]);
            r->BeginFrame(Color::Black());
            DrawFull(*r, *tex, 1280, 720, upright);
            r->EndFrame();
            Image out = r->Capture();
            Rgba8 left = out.GetPixel(100, 360), right = out.GetPixel(1180, 360);
            EXPECT_GT(left.b, 230) << s[0] << "x" << s[1] << (upright ? " upright" : "");
            EXPECT_GT(right.r, 230) << s[0] << "x" << s[1] << (upright ? " upright" : "");
        }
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
    DrawFull(*r, *tex, 640, 360, false);
    r->EndFrame();
    EXPECT_GT(r->Capture().GetPixel(320, 180).g, 230);
}
