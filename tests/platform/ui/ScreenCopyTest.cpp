// Screen copies on a software renderer: a picture drawn smaller than it is, or turned, is drawn
// pixel for pixel from a copy made at its size and angle on screen. The pixels land where the
// picture's own would (its colours checked against where each screen point falls in it), copies
// are made at once for a picture the renderer has no texture of, otherwise only once a size and
// angle held for two frames (a turning picture meanwhile from the copy nearest to it), and never
// for an edited picture.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "platform/render/ImageResample.h"
#include "platform/render/OffscreenRenderer.h"
#include "platform/ui/Renderable.h"
#include "platform/ui/Sprite.h"

using namespace sea;

namespace {

constexpr int kW = 120, kH = 80;

// Red grows to the right, green downwards: a colour says where in the picture it comes from.
Image Gradient() {
    Image img(kW, kH);
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x)
            img.SetPixel(x, y, {uint8_t((x * 255 + kW / 2) / (kW - 1)), uint8_t((y * 255 + kH / 2) / (kH - 1)), 90, 255});
    return img;
}

// World units are output pixels (y up in the world, down on screen, the screen 400 tall).
RenderContext ContextOn(Renderer& r) {
    RenderContext ctx;
    ctx.renderer = &r;
    ctx.worldToScreen.at(1, 1) = -1;
    ctx.worldToScreen.at(1, 3) = 400;
    return ctx;
}

// A rectangle w x h centred on screen point c, its x axis turned `degrees` clockwise on screen;
// corners in world units in the order bottom left, top left, top right, bottom right.
struct Placed {
    Vec2 centre, x, y;  // y: from the top edge down, on screen
    float w, h;
    void Corners(Vec3 out[4]) const {
        const Vec2 bl = centre - x * (w / 2) + y * (h / 2), tl = centre - x * (w / 2) - y * (h / 2);
        const Vec2 tr = centre + x * (w / 2) - y * (h / 2), br = centre + x * (w / 2) + y * (h / 2);
        const Vec2 s[4] = {bl, tl, tr, br};
        for (int i = 0; i < 4; ++i) out[i] = {s[i].x, 400 - s[i].y, 0};
    }
    // Where a screen point falls in the picture, 0..1 each way, or false outside (with a margin).
    bool At(Vec2 p, float margin, Vec2& uv) const {
        const Vec2 d = p - centre;
        const float a = Vec2::Dot(d, x) / w + 0.5f, b = Vec2::Dot(d, y) / h + 0.5f;
        uv = {a, b};
        return a * w > margin && (1 - a) * w > margin && b * h > margin && (1 - b) * h > margin;
    }
};

Placed Place(Vec2 centre, float w, float h, float degrees, bool mirrored = false) {
    const float a = degrees * kDeg2Rad;
    const Vec2 x{std::cos(a), std::sin(a)};
    const Vec2 y = mirrored ? Vec2{x.y, -x.x} : Vec2{-x.y, x.x};
    return {centre, x, y, w, h};
}

// Pixels well inside the rectangle whose colour is not where they fall in the picture.
int Misplaced(const Image& frame, const Placed& p, int& checked) {
    int wrong = 0;
    checked = 0;
    for (int y = 0; y < frame.Height(); y += 3)
        for (int x = 0; x < frame.Width(); x += 3) {
            Vec2 uv;
            if (!p.At({x + 0.5f, y + 0.5f}, 3, uv)) continue;
            ++checked;
            const Rgba8 c = frame.GetPixel(x, y);
            if (std::abs(int(c.r) - int(uv.x * 255)) > 12 || std::abs(int(c.g) - int(uv.y * 255)) > 12) ++wrong;
        }
    return wrong;
}

class ScreenCopyTest : public ::testing::Test {
  protected:
    void SetUp() override {
        r = OffscreenRenderer::Create(400, 400);
        ASSERT_TRUE(r);
        sprite = Sprite::FromImage(Gradient());
    }
    Image Draw(const Placed& p) {
        r->BeginFrame(Color::Black());
        RenderContext ctx = ContextOn(*r);
        Vec3 corners[4];
        p.Corners(corners);
        ctx.DrawSprite(*sprite, corners, {0, 0, 1, 1}, Color::White());
        r->EndFrame();
        return r->Capture();
    }
    std::unique_ptr<OffscreenRenderer> r;
    std::shared_ptr<Sprite> sprite;
};

}  // namespace

TEST_F(ScreenCopyTest, ShrunkOrTurnedPicturesLandWhereThePictureWould) {
    struct Row {
        const char* what;
        Placed placed;
        bool copied;
    };
    const Row rows[] = {
        {"shrunk", Place({200, 200}, 60, 40, 0), true},
        {"turned 30 degrees", Place({200, 200}, 150, 100, 30), true},
        {"a quarter turn", Place({200, 200}, 120, 80, 90), true},
        {"three quarters, shrunk", Place({200, 200}, 70, 50, 270), true},
        {"mirrored and turned", Place({200, 200}, 130, 90, -40, true), true},
        {"upright, enlarged", Place({200, 200}, 200, 150, 0), false},
        {"half a turn", Place({200, 200}, 120, 80, 180), false},
    };
    for (const Row& row : rows) {
        sprite = Sprite::FromImage(Gradient());  // a fresh picture: no texture on the renderer yet
        const Image frame = Draw(row.placed);
        EXPECT_EQ(sprite->Source()->ScreenCopyCount(), row.copied ? 1 : 0) << row.what;
        int checked = 0;
        const int wrong = Misplaced(frame, row.placed, checked);
        EXPECT_GT(checked, 50) << row.what;
        EXPECT_LE(wrong, checked / 50) << row.what << ": " << wrong << " of " << checked;
    }
}

TEST_F(ScreenCopyTest, ACopyWaitsForASizeThatHoldsAndEditedPicturesHaveNone) {
    Draw(Place({200, 200}, 120, 80, 0));  // full size: the picture's own texture
    ASSERT_EQ(sprite->Source()->ScreenCopyCount(), 0);
    ASSERT_EQ(sprite->Source()->TextureCount(), 1);
    // Shrinking a little more every frame: never the same size twice, no copy.
    for (int k = 0; k < 5; ++k) Draw(Place({200, 200}, 100.0f - 5 * k, 60, 0));
    EXPECT_EQ(sprite->Source()->ScreenCopyCount(), 0);
    // Held for a second frame: copied.
    Draw(Place({200, 200}, 70, 60, 0));
    EXPECT_EQ(sprite->Source()->ScreenCopyCount(), 0);
    Draw(Place({200, 200}, 70, 60, 0));
    EXPECT_EQ(sprite->Source()->ScreenCopyCount(), 1);
    const Image copied = Draw(Place({200, 200}, 70, 60, 0));
    // An edit drops the copies and keeps them away.
    sprite->Source()->MutablePixels().Fill({0, 0, kW, kH}, {10, 200, 10, 255});
    sprite->Source()->Changed({0, 0, kW, kH});
    EXPECT_EQ(sprite->Source()->ScreenCopyCount(), 0);
    const Image edited = Draw(Place({200, 200}, 70, 60, 0));
    Draw(Place({200, 200}, 70, 60, 0));
    EXPECT_EQ(sprite->Source()->ScreenCopyCount(), 0);
    EXPECT_EQ(edited.GetPixel(200, 200), (Rgba8{10, 200, 10, 255}));
    EXPECT_NE(copied.GetPixel(200, 200), edited.GetPixel(200, 200));
}

TEST_F(ScreenCopyTest, CopiesNotDrawnForTwoSecondsAreDropped) {
    Draw(Place({200, 200}, 60, 40, 0));
    ASSERT_EQ(sprite->Source()->ScreenCopyCount(), 1);
    for (int k = 0; k < 130; ++k) {
        r->BeginFrame(Color::Black());
        r->EndFrame();
    }
    Draw(Place({200, 200}, 50, 30, 0));  // asks again at another size: the old copy has expired
    Draw(Place({200, 200}, 50, 30, 0));
    EXPECT_EQ(sprite->Source()->ScreenCopyCount(), 1);
}

TEST(ImageResample, AveragesAreWeightedByAlphaAndTurnsAreExact) {
    // Opaque red beside transparent black: the average is red, half covered.
    Image pair(2, 1);
    pair.SetPixel(0, 0, {255, 0, 0, 255});
    const Image half = ResampleRegion(pair, pair.Bounds(), 1, 1);
    EXPECT_EQ(half.GetPixel(0, 0), (Rgba8{255, 0, 0, 128}));
    // A 4 x 2 picture turned a quarter turn clockwise is 2 x 4, its left column on top.
    Image strip(4, 2);
    for (int x = 0; x < 4; ++x) {
        strip.SetPixel(x, 0, {uint8_t(x * 60), 0, 0, 255});
        strip.SetPixel(x, 1, {uint8_t(x * 60), 100, 0, 255});
    }
    SampleMap quarter;  // output (x, y) -> picture (y, 1 - x): x runs down, y runs to the left
    quarter.dx = {0, -1};
    quarter.dy = {1, 0};
    quarter.origin = {0.5f, 1.5f};
    const Image turned = ResampleMapped(strip, 2, 4, quarter);
    for (int y = 0; y < 4; ++y) {
        EXPECT_EQ(turned.GetPixel(1, y), strip.GetPixel(y, 0)) << y;
        EXPECT_EQ(turned.GetPixel(0, y), strip.GetPixel(y, 1)) << y;
    }
    const Image flipped = ResampleRegion(strip, strip.Bounds(), 4, 2, true, false);
    EXPECT_EQ(flipped.GetPixel(0, 0), strip.GetPixel(3, 0));
}

TEST_F(ScreenCopyTest, ATurningPictureIsDrawnFromTheNearestCopy) {
    Draw(Place({200, 200}, 120, 80, 0));  // full size: the picture's own texture, so no copy at once
    ASSERT_EQ(sprite->Source()->ScreenCopyCount(), 0);
    // Turning half a degree and growing a little every frame: never the same angle twice, yet
    // drawn from a handful of copies, each close enough to land where the picture would.
    int worst = 0;
    for (int k = 0; k < 20; ++k) {
        const Placed p = Place({200, 200}, 110.0f + 0.25f * float(k), 70, 20.0f + 0.5f * float(k));
        const Image frame = Draw(p);
        int checked = 0;
        const int wrong = Misplaced(frame, p, checked);
        ASSERT_GT(checked, 50) << k;
        worst = std::max(worst, wrong * 50 / checked);
        EXPECT_GE(sprite->Source()->ScreenCopyCount(), 1) << k;
    }
    EXPECT_EQ(worst, 0) << "more than one pixel in 50 misplaced";
    EXPECT_LE(sprite->Source()->ScreenCopyCount(), 4);
    // A big jump in angle is not stood in for by an old copy.
    const Placed far = Place({200, 200}, 115, 70, 75);
    int checked = 0;
    EXPECT_LE(Misplaced(Draw(far), far, checked), checked / 50);
}
