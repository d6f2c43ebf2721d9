// The software backends cut what they draw to the visible rectangle: quads and triangles over
// the edge of the output or of the clip draw the same pixels as when drawn whole into a larger
// output, what lies outside is left out, and a picture ten million pixels tall draws its visible
// part (SDL alone would first stretch it whole).
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "TestQuads.h"
#include "platform/render/ImageCompare.h"
#include "platform/render/OffscreenRenderer.h"

using namespace sea;

namespace {

// A smooth picture: red grows to the right, green downwards, opaque.
Image Gradient(int w, int h) {
    Image img(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) img.SetPixel(x, y, {uint8_t(x * 255 / (w - 1)), uint8_t(y * 255 / (h - 1)), 90, 255});
    return img;
}

// Four corners of a rectangle turned by `degrees` about its centre, as one quad (0 1 2, 0 2 3);
// mirrored swaps the texture's left and right.
std::vector<Vertex> Turned(Rect r, float degrees, bool mirrored = false) {
    const float c = std::cos(degrees * kDeg2Rad), s = std::sin(degrees * kDeg2Rad);
    const Vec2 mid{r.x + r.w / 2, r.y + r.h / 2};
    const Vec2 corners[4] = {{-r.w / 2, -r.h / 2}, {r.w / 2, -r.h / 2}, {r.w / 2, r.h / 2}, {-r.w / 2, r.h / 2}};
    const float u0 = mirrored ? 1.0f : 0.0f, u1 = mirrored ? 0.0f : 1.0f;
    const Vec2 uvs[4] = {{u0, 0}, {u1, 0}, {u1, 1}, {u0, 1}};
    std::vector<Vertex> v;
    for (int i = 0; i < 4; ++i) {
        const Vec2 p = corners[i];
        v.push_back({mid + Vec2{p.x * c - p.y * s, p.x * s + p.y * c}, Color::White(), uvs[i]});
    }
    return v;
}

const int kQuad[6] = {0, 1, 2, 0, 2, 3};

Image DrawInto(OffscreenRenderer& r, const Texture& tex, std::vector<Vertex> v, Vec2 shift,
               std::optional<Rect> clip = std::nullopt) {
    for (Vertex& p : v) p.pos = p.pos + shift;
    r.BeginFrame(Color::Black());
    if (clip) r.SetClip(Rect{clip->x + shift.x, clip->y + shift.y, clip->w, clip->h});
    r.DrawTriangles(&tex, v.data(), int(v.size()), kQuad, 6);
    r.EndFrame();
    return r.Capture();
}

}  // namespace

TEST(SoftwareClip, QuadsAndTrianglesOverTheEdgeDrawAsTheirVisiblePart) {
    // Drawn into a 200 x 150 output, and shifted by (300, 300) into a 900 x 800 one where they
    // lie wholly inside: the visible part must be the same picture.
    auto small = OffscreenRenderer::Create(200, 150);
    auto large = OffscreenRenderer::Create(900, 800);
    ASSERT_TRUE(small && large);
    const Image picture = Gradient(64, 48);
    auto texSmall = small->CreateTexture(picture);
    auto texLarge = large->CreateTexture(picture);
    struct Row {
        const char* what;
        Rect rect;
        float degrees;
        bool mirrored;
        std::optional<Rect> clip;
    };
    const Row rows[] = {
        {"magnified over the left and top", {-70, -40, 180, 135}, 0, false, {}},
        {"shrunk over the right", {150, 20, 120, 90}, 0, false, {}},
        {"mirrored over the bottom", {40, 100, 100, 75}, 0, true, {}},
        {"magnified over every edge", {-100, -100, 400, 350}, 0, false, {}},
        {"magnified inside a clip", {10, 10, 180, 130}, 0, false, Rect{30, 25, 100, 60}},
        {"turned over the right", {120, 30, 128, 96}, 20, false, {}},
        {"turned over every edge", {-60, -80, 320, 300}, -35, false, {}},
    };
    for (const Row& r : rows) {
        const Image cut = DrawInto(*small, *texSmall, Turned(r.rect, r.degrees, r.mirrored), {0, 0}, r.clip);
        EXPECT_GT(small->Stats().clipped, 0) << r.what;
        const Image whole =
            DrawInto(*large, *texLarge, Turned(r.rect, r.degrees, r.mirrored), {300, 300}, r.clip).Crop({300, 300, 200, 150});
        if (!r.clip) {
            EXPECT_EQ(large->Stats().clipped, 0) << r.what;
        }
        // SDL takes whole texels for the visible part of a stretched copy: a texel of shift at
        // most, on a smooth picture a few levels.
        const ImageDifference d = ImageCompare(cut, whole, 12);
        EXPECT_LT(d.fraction, 0.01f) << r.what << ": " << d.pixelsOver << " pixels off by up to " << d.maxDifference;
    }
}

TEST(SoftwareClip, WhatLiesOutsideIsLeftOutAndOneToOneCopiesAreLeftToSdl) {
    auto r = OffscreenRenderer::Create(100, 100);
    ASSERT_TRUE(r);
    auto tex = r->CreateTexture(Gradient(40, 40));
    r->BeginFrame(Color::Black());
    test::DrawQuad(*r, tex.get(), {150, 20, 40, 40});     // outside
    test::DrawQuad(*r, tex.get(), {-20, -20, 40, 40});    // pixel for pixel over the corner
    test::DrawQuad(*r, nullptr, {-50, 50, 300, 10});      // solid colour: SDL fills only the visible part
    r->EndFrame();
    EXPECT_EQ(r->Stats().culled, 2);
    EXPECT_EQ(r->Stats().clipped, 0);
    EXPECT_EQ(r->Stats().triangles, 6);
    const Image out = r->Capture();
    EXPECT_EQ(out.GetPixel(0, 0), Gradient(40, 40).GetPixel(20, 20));
    EXPECT_EQ(out.GetPixel(99, 55), (Rgba8{255, 255, 255, 255}));
}

TEST(SoftwareClip, APictureTenMillionPixelsTallDrawsItsVisiblePart) {
    auto r = OffscreenRenderer::Create(320, 180);
    ASSERT_TRUE(r);
    Image twoTone(8, 8, {200, 30, 30, 255});  // red top half, blue bottom half
    twoTone.Fill({0, 4, 8, 4}, {30, 30, 200, 255});
    auto tex = r->CreateTexture(twoTone);
    // Upright: the border between the halves is at y = 90 on screen.
    const float tall = 1e7f;
    r->BeginFrame(Color::Black());
    test::DrawQuad(*r, tex.get(), {-1000, 90 - tall / 2, 4000, tall});
    r->EndFrame();
    EXPECT_EQ(r->Stats().clipped, 1);
    Image out = r->Capture();
    EXPECT_GT(out.GetPixel(160, 80).r, 150);
    EXPECT_GT(out.GetPixel(160, 100).b, 150);
    // Turned a little, as triangles cut to the screen: the whole screen shows the picture (SDL's
    // triangles take whole texels at their corners, so here one texel of it).
    r->BeginFrame(Color::Black());
    std::vector<Vertex> v = Turned({160 - 2000, 90 - tall / 2, 4000, tall}, 1.0f);
    r->DrawTriangles(tex.get(), v.data(), 4, kQuad, 6);
    r->EndFrame();
    EXPECT_EQ(r->Stats().clipped, 2);
    out = r->Capture();
    for (int x : {0, 160, 319})
        for (int y : {0, 90, 179}) {
            const Rgba8 p = out.GetPixel(x, y);
            EXPECT_TRUE(p.r > 150 || p.b > 150) << x << "," << y;
        }
}

TEST(SoftwareClip, AQuarterTurnedPictureComesOutTurnedNotMirrored) {
    // SDL copies an upright quad from the texture coordinates of two corners only; a picture
    // turned a quarter turn clockwise must not come out mirrored.
    auto r = OffscreenRenderer::Create(200, 200);
    ASSERT_TRUE(r);
    auto tex = r->CreateTexture(Gradient(64, 48));
    const Rect q{40, 30, 96, 128};  // the 64 x 48 picture, turned and doubled
    const Vertex v[4] = {{{q.x, q.y}, Color::White(), {0, 1}},
                         {{q.x + q.w, q.y}, Color::White(), {0, 0}},
                         {{q.x + q.w, q.y + q.h}, Color::White(), {1, 0}},
                         {{q.x, q.y + q.h}, Color::White(), {1, 1}}};
    r->BeginFrame(Color::Black());
    r->DrawTriangles(tex.get(), v, 4, kQuad, 6);
    r->EndFrame();
    const Image out = r->Capture();
    for (float fx : {0.2f, 0.5f, 0.8f})
        for (float fy : {0.2f, 0.5f, 0.8f}) {
            const Rgba8 p = out.GetPixel(int(q.x + fx * q.w), int(q.y + fy * q.h));
            // Down the screen runs along the picture's x; right along its y, upwards.
            EXPECT_NEAR(p.r, fy * 255, 14) << fx << "," << fy;
            EXPECT_NEAR(p.g, (1 - fx) * 255, 14) << fx << "," << fy;
        }
}
