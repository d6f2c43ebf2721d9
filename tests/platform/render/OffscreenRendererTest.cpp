/*
 * Draws small scenes with the offscreen renderer and checks single pixels of the captured picture,
 * along with the frame statistics and the log. Each test follows the same path: create textures,
 * BeginFrame, queue quads or triangles, EndFrame, then Capture or Stats. Drawing is queued, so
 * texture lifetime, clip changes and uploads in the middle of a frame matter, and several tests
 * exist for just that. Others cover textures that outlive their renderer, and kept images whose
 * edits show only once uploaded. The fixture gives each test a fresh 64 x 48 renderer.
 */
#include <gtest/gtest.h>

#include <limits>

#include "platform/core/Log.h"
#include "platform/render/ImageCompare.h"
#include "platform/render/OffscreenRenderer.h"
#include "platform/render/TempDir.h"
#include "platform/render/TestQuads.h"

using namespace sea;
using test::DrawQuad;

namespace {

// Blended and tinted channels are rounded to whole bytes, so a difference of 1 is accepted by
// default. Checks on blended pixels pass 2.
void ExpectPixel(const Image& img, int x, int y, Rgba8 want, int tolerance = 1) {
    Rgba8 got = img.GetPixel(x, y);
    EXPECT_NEAR(got.r, want.r, tolerance) << "at " << x << "," << y;
    EXPECT_NEAR(got.g, want.g, tolerance) << "at " << x << "," << y;
    EXPECT_NEAR(got.b, want.b, tolerance) << "at " << x << "," << y;
    EXPECT_NEAR(got.a, want.a, tolerance) << "at " << x << "," << y;
}

// 2x2: red, green / blue, half-transparent white.
Image Checker() {
    Image img(2, 2);
    img.SetPixel(0, 0, {255, 0, 0, 255});
    img.SetPixel(1, 0, {0, 255, 0, 255});
    img.SetPixel(0, 1, {0, 0, 255, 255});
    img.SetPixel(1, 1, {255, 255, 255, 128});
    return img;
}

// What BeginFrame(Color::Black()) leaves behind, so it stands for a pixel that nothing has
// painted.
constexpr Rgba8 kBlack{0, 0, 0, 255};

// Holds the renderer in a unique_ptr so that a test can destroy it early and look at what its
// textures do afterwards.
class OffscreenRendererTest : public ::testing::Test {
  protected:
    void SetUp() override {
        r = OffscreenRenderer::Create(64, 48);
        // A fatal failure here makes GoogleTest skip the test body, so tests may use r without
        // checking it.
        ASSERT_TRUE(r);
    }
    std::unique_ptr<OffscreenRenderer> r;
};

}  // namespace

TEST_F(OffscreenRendererTest, SolidTexturedAndTintedQuadsLandWhereAsked) {
    TextureOptions nearest;
    // Without filtering, each texel of the 2 x 2 picture becomes a flat 8 x 8 block of the 16 x 16
    // quad. With it, the colours would run into each other and the texel checks below would fail.
    nearest.linearFilter = false;
    auto checker = r->CreateTexture(Checker(), nearest);
    auto white = r->CreateTexture(Image(4, 4, {255, 255, 255, 255}));
    EXPECT_EQ(r->OutputSize(), (IntSize{64, 48}));
    r->BeginFrame(Color::Black());
    DrawQuad(*r, nullptr, {4, 4, 16, 16}, {1, 0, 0, 1});
    DrawQuad(*r, checker.get(), {30, 4, 16, 16});
    DrawQuad(*r, white.get(), {4, 30, 10, 10}, {0.2f, 0.6f, 1.0f, 1});
    r->EndFrame();
    Image img = r->Capture();
    ASSERT_EQ(img.Size(), (IntSize{64, 48}));
    // A quad at 4 with size 16 covers pixels 4 to 19, so both of its end pixels are checked, and
    // then the first one past it.
    ExpectPixel(img, 4, 4, {255, 0, 0, 255});
    ExpectPixel(img, 19, 19, {255, 0, 0, 255});
    ExpectPixel(img, 20, 20, kBlack);
    ExpectPixel(img, 3, 10, kBlack);
    ExpectPixel(img, 33, 7, {255, 0, 0, 255});          // texel (0, 0)
    ExpectPixel(img, 42, 7, {0, 255, 0, 255});          // texel (1, 0)
    ExpectPixel(img, 33, 16, {0, 0, 255, 255});         // texel (0, 1)
    ExpectPixel(img, 42, 16, {128, 128, 128, 255}, 2);  // half white over black
    // The tint multiplies the white texels: 0.2 * 255 = 51 and 0.6 * 255 = 153.
    ExpectPixel(img, 8, 34, {51, 153, 255, 255});
    ExpectPixel(img, 14, 34, kBlack);
}

TEST_F(OffscreenRendererTest, AlphaBlendsNormallyWithStraightColours) {
    auto half = r->CreateTexture(Image(2, 2, {255, 255, 255, 128}));
    r->BeginFrame(Color::White());
    DrawQuad(*r, nullptr, {0, 0, 10, 10}, {0, 0, 1, 0.5f});      // 50 % blue
    DrawQuad(*r, half.get(), {20, 0, 10, 10}, {0, 0, 0, 0.5f});  // black texel at 128/255 * 0.5
    DrawQuad(*r, nullptr, {40, 0, 10, 10}, {1, 0, 0, 0});        // invisible
    r->EndFrame();
    Image img = r->Capture();
    // Half of the white background stays in red and green: 255 * 0.5 is about 128. Blue is full in
    // both layers.
    ExpectPixel(img, 5, 5, {128, 128, 255, 255}, 2);
    // Texture alpha and tint alpha multiply: 128/255 * 0.5 is about 0.25, so 255 * 0.75 gives 191.
    ExpectPixel(img, 25, 5, {191, 191, 191, 255}, 2);
    ExpectPixel(img, 45, 5, {255, 255, 255, 255});
}

TEST_F(OffscreenRendererTest, OpaqueDrawsSkipBlendingAndGiveTheSamePixels) {
    // An opaque picture drawn untinted by alpha is copied without blending, one faded is blended,
    // one whose pixels were updated since is blended again; an opaque fill is a plain fill.
    auto opaque = r->CreateTexture(Image(4, 4, {200, 100, 50, 255}));
    EXPECT_TRUE(opaque->Opaque());
    // One texel with alpha 128 is enough to make the whole texture count as not opaque.
    EXPECT_FALSE(r->CreateTexture(Checker())->Opaque());
    TextureOptions streaming;
    streaming.keepImage = true;
    auto changing = r->CreateTexture(Image(4, 4, {200, 100, 50, 255}), streaming);
    r->BeginFrame(Color::White());
    DrawQuad(*r, opaque.get(), {0, 0, 8, 8});
    DrawQuad(*r, opaque.get(), {10, 0, 8, 8}, {1, 1, 1, 0.5f});
    DrawQuad(*r, opaque.get(), {20, 0, 12, 12});                 // stretched
    DrawQuad(*r, nullptr, {40, 0, 8, 8}, {0.2f, 0.4f, 0.6f, 1});  // opaque fill
    // The edit touches only the kept image. It is the Upload that carries it to the drawn texture,
    // and Opaque() must turn false with it; if the texture still counted as opaque, its clear
    // pixels would be copied over the white.
    changing->MutableImage()->Fill({0, 0, 4, 4}, {0, 0, 0, 0});
    changing->Upload({0, 0, 4, 4});
    EXPECT_FALSE(changing->Opaque());
    DrawQuad(*r, changing.get(), {50, 0, 8, 8});
    r->EndFrame();
    Image img = r->Capture();
    ExpectPixel(img, 4, 4, {200, 100, 50, 255});
    // Halfway between the texel and white, for example (200 + 255) / 2 = 227.5 for red.
    ExpectPixel(img, 14, 4, {228, 178, 153, 255}, 2);  // half over white
    ExpectPixel(img, 26, 6, {200, 100, 50, 255});
    ExpectPixel(img, 44, 4, {51, 102, 153, 255});
    ExpectPixel(img, 54, 4, {255, 255, 255, 255});  // transparent now: the white shows
}

TEST_F(OffscreenRendererTest, ClipLimitsDrawingUntilClearedAndAnEmptyClipDrawsNothing) {
    struct Case {
        const char* name;
        std::optional<Rect> clip;
        bool inside, outside;  // pixel (12, 12) and (30, 30) painted
    };
    // No clip and an empty clip are opposites: nullopt lets everything through, while a rectangle
    // of zero or negative size lets nothing through.
    const Case cases[] = {
        {"no clip", std::nullopt, true, true},
        {"clip around the first point", Rect{10, 10, 5.4f, 5.4f}, true, false},
        {"empty clip", Rect{10, 10, 0, 8}, false, false},
        {"negative size", Rect{10, 10, -5, 5}, false, false},
    };
    for (const Case& c : cases) {
        r->BeginFrame(Color::Black());
        // The clip has to be set after BeginFrame, which clears it.
        r->SetClip(c.clip);
        // The clip reads back exactly as given, with its fractions or negative size; rounding
        // shows only in the pixels.
        EXPECT_EQ(r->Clip(), c.clip) << c.name;
        DrawQuad(*r, nullptr, {0, 0, 64, 48}, {0, 1, 0, 1});
        r->EndFrame();
        Image img = r->Capture();
        EXPECT_EQ(img.GetPixel(12, 12).g == 255, c.inside) << c.name;
        EXPECT_EQ(img.GetPixel(30, 30).g == 255, c.outside) << c.name;
        if (c.clip && c.inside) {
            EXPECT_EQ(img.GetPixel(14, 14).g, 255) << c.name;  // 10 + 5.4 rounds to 15
            EXPECT_EQ(img.GetPixel(15, 15).g, 0) << c.name;
        }
    }
    r->BeginFrame(Color::Black());
    EXPECT_FALSE(r->Clip().has_value()) << "a new frame starts unclipped";
}

TEST_F(OffscreenRendererTest, BatchesRunsOfTrianglesThatShareATextureAndClip) {
    // The two textures have equal pixels, so what splits a batch is which texture it is, not what
    // it contains.
    auto a = r->CreateTexture(Image(2, 2, {255, 255, 255, 255}));
    auto b = r->CreateTexture(Image(2, 2, {255, 255, 255, 255}));
    struct Case {
        const char* name;
        std::vector<const Texture*> quads;
        bool clipInMiddle;
        int batches;
    };
    // Only neighbouring quads can share a batch, since merging across another texture would change
    // the drawing order. That is why a, b, a needs three batches, and solid fills count as a run
    // of their own.
    const Case cases[] = {
        {"same texture", {a.get(), a.get(), a.get()}, false, 1},
        {"alternating textures", {a.get(), b.get(), a.get()}, false, 3},
        {"solid runs", {nullptr, nullptr, a.get(), nullptr}, false, 3},
        {"clip splits a run", {a.get(), a.get(), a.get(), a.get()}, true, 2},
    };
    // Half transparent, so that every quad is blended (an opaque fill is a call of its own).
    const Color faded{1, 1, 1, 0.5f};
    for (const Case& c : cases) {
        r->BeginFrame(Color::Black());
        for (size_t i = 0; i < c.quads.size(); ++i) {
            // With four quads the clip changes before the third, giving two batches of two. The
            // quads end at x = 32, so the clip cuts none of them and the triangle count stays at
            // 8.
            if (c.clipInMiddle && i == c.quads.size() / 2) r->SetClip(Rect{0, 0, 32, 32});
            DrawQuad(*r, c.quads[i], {float(i) * 8, 0, 8, 8}, faded);
        }
        r->EndFrame();
        EXPECT_EQ(r->Stats().batches, c.batches) << c.name;
        EXPECT_EQ(r->Stats().triangles, int(c.quads.size()) * 2) << c.name;
    }
}

TEST_F(OffscreenRendererTest, UnindexedTrianglesAndBadCallsAreHandled) {
    const Vertex tri[3] = {
        {{0, 0}, {1, 1, 1, 1}, {}}, {{20, 0}, {1, 1, 1, 1}, {}}, {{0, 20}, {1, 1, 1, 1}, {}}};
    // Valid indices are 0 to 2, so 3 is the first one out of range.
    const int outOfRange[3] = {0, 1, 3};
    LogCapture log;
    r->BeginFrame(Color::Black());
    // With no index array the vertices are taken in order, three to a triangle. This is the one
    // valid call, and its triangle covers pixel (3, 3).
    r->DrawTriangles(nullptr, tri, 3, nullptr, 0);
    r->DrawTriangles(nullptr, tri, 2, nullptr, 0);
    r->DrawTriangles(nullptr, tri, 3, outOfRange, 3);
    Vertex broken[3] = {tri[0], tri[1], tri[2]};
    broken[1].pos.x = std::numeric_limits<float>::quiet_NaN();
    broken[2].color.r = std::numeric_limits<float>::quiet_NaN();
    r->DrawTriangles(nullptr, broken, 3, nullptr, 0);
    r->DrawTriangles(nullptr, broken, 3, nullptr, 0);
    r->EndFrame();
    EXPECT_EQ(r->Stats().triangles, 1);
    // One for the call with two vertices, one for the bad index and two for the calls with NaN.
    // None of them reaches the triangle count or disturbs the good triangle.
    EXPECT_EQ(r->Stats().dropped, 4);
    EXPECT_TRUE(log.Contains("not finite"));
    EXPECT_TRUE(log.Contains("do not make whole triangles"));
    EXPECT_TRUE(log.Contains("index 3 outside the 3 vertices"));
    EXPECT_EQ(r->Capture().GetPixel(3, 3), (Rgba8{255, 255, 255, 255}));
}

TEST_F(OffscreenRendererTest, TexturesOfAnotherOrDestroyedRendererDrawNothing) {
    // Declared outside the block so that it outlives the renderer that made it.
    std::shared_ptr<Texture> orphan;
    {
        auto other = OffscreenRenderer::Create(8, 8);
        ASSERT_TRUE(other);
        // Keeping the image is what lets the pixels be read and updated after the renderer is
        // gone.
        orphan = other->CreateTexture(Image(4, 4, {255, 0, 0, 255}), {.keepImage = true});
        auto foreign = other->CreateTexture(Image(4, 4, {255, 0, 0, 255}));
        EXPECT_TRUE(other->Owns(*foreign));
        EXPECT_FALSE(r->Owns(*foreign));
        r->BeginFrame(Color::Black());
        // The quad would fill the whole screen if drawn, but a texture works only with the
        // renderer that owns it, so the draw is counted as dropped.
        DrawQuad(*r, foreign.get(), {0, 0, 64, 48});
        r->EndFrame();
        EXPECT_EQ(r->Stats().dropped, 1);
    }
    EXPECT_FALSE(orphan->Drawable());
    EXPECT_TRUE(orphan->Orphaned());
    EXPECT_EQ(orphan->Size(), (IntSize{4, 4}));
    EXPECT_EQ(orphan->GetImage()->GetPixel(1, 1), (Rgba8{255, 0, 0, 255}));
    EXPECT_TRUE(orphan->Update(Image(4, 4), {0, 0, 4, 4}));  // still usable as a picture
    r->BeginFrame(Color::Black());
    DrawQuad(*r, orphan.get(), {0, 0, 64, 48});
    r->EndFrame();
    // Still 1 and not 2, because the statistics start afresh with each frame.
    EXPECT_EQ(r->Stats().dropped, 1);
    EXPECT_EQ(r->Capture().GetPixel(5, 5), kBlack);
}

TEST_F(OffscreenRendererTest, TexturesDieQuietlyWithTheirRendererEvenWhileQueued) {
    auto t = r->CreateTexture(Image(4, 4, {255, 0, 0, 255}));
    r->BeginFrame(Color::Black());
    DrawQuad(*r, t.get(), {0, 0, 8, 8});
    t.reset();  // the queued batch keeps it until sent
    r->EndFrame();
    EXPECT_EQ(r->Capture().GetPixel(2, 2), (Rgba8{255, 0, 0, 255}));
    auto survivor = r->CreateTexture(Image(4, 4));
    // Destroying the renderer first must leave the texture object valid but no longer drawable.
    r.reset();
    EXPECT_FALSE(survivor->Drawable());
}

TEST_F(OffscreenRendererTest, PartialUpdatesChangeOnlyTheirRectangle) {
    // Unfiltered, the 4 x 4 texture drawn at 40 x 40 gives each texel a block of 10 pixels, so
    // pixel 35 shows texel 3 and pixel 5 shows texel 0.
    TextureOptions options{.keepImage = true, .streaming = true, .linearFilter = false};
    auto t = r->CreateTexture(Image(4, 4, {0, 0, 255, 255}), options);
    ASSERT_NE(t->MutableImage(), nullptr);
    t->MutableImage()->Fill({2, 2, 2, 2}, {255, 255, 0, 255});
    t->MutableImage()->SetPixel(0, 0, {0, 255, 0, 255});  // edited but not uploaded
    EXPECT_TRUE(t->Upload({2, 2, 2, 2}));
    r->BeginFrame(Color::Black());
    DrawQuad(*r, t.get(), {0, 0, 40, 40});
    r->EndFrame();
    Image img = r->Capture();
    ExpectPixel(img, 35, 35, {255, 255, 0, 255});
    // Texel (0, 0) is green in the kept image, but it lies outside the uploaded rectangle, so the
    // old blue is still drawn.
    ExpectPixel(img, 5, 5, {0, 0, 255, 255});

    Image source(4, 4, {9, 9, 9, 255});
    source.SetPixel(1, 1, {255, 0, 255, 255});
    // Update copies the rectangle from the same place in the source into the kept image. Texel (1,
    // 1) takes the new colour, while its neighbour (2, 1) stays blue instead of becoming the
    // source's grey.
    EXPECT_TRUE(t->Update(source, {1, 1, 1, 1}));
    EXPECT_EQ(t->GetImage()->GetPixel(1, 1), (Rgba8{255, 0, 255, 255}));
    EXPECT_EQ(t->GetImage()->GetPixel(2, 1), (Rgba8{0, 0, 255, 255}));
    LogCapture log;
    // The source must be as large as the texture even when the rectangle itself would fit.
    EXPECT_FALSE(t->Update(Image(3, 3), {0, 0, 3, 3}));
    EXPECT_TRUE(log.Contains("update from a 3x3 picture into a 4x4 texture"));
    // Without keepImage there is no picture to hand out, upload from or encode, and each of these
    // calls reports that by its result.
    auto plain = r->CreateTexture(Image(2, 2));
    EXPECT_EQ(plain->GetImage(), nullptr);
    EXPECT_FALSE(plain->Upload({0, 0, 1, 1}));
    EXPECT_TRUE(plain->EncodePng().empty());
    EXPECT_FALSE(t->EncodePng().empty());
}

TEST_F(OffscreenRendererTest, ResizeKeepsTexturesAndCaptureFollowsTheNewSize) {
    auto t = r->CreateTexture(Image(2, 2, {0, 255, 0, 255}));
    ASSERT_TRUE(r->Resize(100, 30));
    EXPECT_EQ(r->OutputSize(), (IntSize{100, 30}));
    r->BeginFrame(Color::Black());
    // x = 80 lies beyond the old width of 64, so the quad can only show if the drawing area really
    // grew. The texture dates from before the resize and must still draw.
    DrawQuad(*r, t.get(), {80, 10, 10, 10});
    r->EndFrame();
    Image img = r->Capture();
    ASSERT_EQ(img.Size(), (IntSize{100, 30}));
    ExpectPixel(img, 85, 15, {0, 255, 0, 255});
    ExpectPixel(img, 5, 5, kBlack);
}

TEST_F(OffscreenRendererTest, SavePngWritesTheLastFrame) {
    test::TempDir dir;
    // The hex colour is read as red, green, blue, alpha, which the check on the unpainted pixel
    // (20, 20) confirms.
    r->BeginFrame(Color::Hex(0x336699FF));
    DrawQuad(*r, nullptr, {0, 0, 8, 8}, {1, 1, 0, 1});
    r->EndFrame();
    ASSERT_TRUE(r->SavePng(dir.File("frame.png")));
    Image saved = Image::Load(dir.File("frame.png"));
    // PNG is lossless, so the saved frame has to match the capture with a tolerance of 0.
    EXPECT_TRUE(ImageCompare(saved, r->Capture(), 0).Matches());
    ExpectPixel(saved, 20, 20, {0x33, 0x66, 0x99, 255});
    ExpectPixel(saved, 2, 2, {255, 255, 0, 255});
}
