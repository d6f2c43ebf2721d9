// Sprites by resource path: sidecar settings, native sizes, one decode per file, refusals of
// malformed paths and sidecar keys, and pictures made at run time.
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "platform/host/EngineHost.h"
#include "platform/render/NullRenderer.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/SpriteCache.h"
#include "platform/ui/SpriteRenderer.h"
#include "platform/ui/UiImage.h"

using namespace sea;
using seatest::UiFixture;

using Sprites = UiFixture;

// The fish has a sidecar with the same stem, and plain.png has none. The third row therefore pins
// the defaults: a centre pivot, no border and 100 pixels per unit.
TEST_F(Sprites, SidecarsGivePivotBordersAndDensity) {
    WriteSolid("art/fish_blue.png", 64, 32, {0, 0, 255, 255});
    WriteContent(
        "art/fish_blue.json",
        R"({"pivot": [0.25, 0], "border": [4, 2, 6, 8], "pixelsPerUnit": 50, "width": 64, "height": 32})");
    WriteSolid("art/plain.png", 10, 20, {255, 255, 255, 255});
    struct Row {
        const char* path;
        Vec2 size, pivot;
        SpriteBorder border;
        float ppu;
    };
    const Row rows[] = {
        {"art/fish_blue.png", {64, 32}, {0.25f, 0}, {4, 2, 6, 8}, 50},
        {"art/fish_blue", {64, 32}, {0.25f, 0}, {4, 2, 6, 8}, 50},  // the extension may be left out
        {"art/plain.png", {10, 20}, {0.5f, 0.5f}, {}, 100},
    };
    // Comparisons carry on after a mismatch, and the path is printed with each so that a failing
    // row can be told from the others.
    for (const Row& r : rows) {
        auto s = SpriteCache::Instance().Get(r.path);
        EXPECT_FALSE(s->IsPlaceholder()) << r.path;
        EXPECT_EQ(s->PixelSize(), r.size) << r.path;
        EXPECT_EQ(s->Pivot(), r.pivot) << r.path;
        EXPECT_EQ(s->Border(), r.border) << r.path;
        EXPECT_FLOAT_EQ(s->PixelsPerUnit(), r.ppu) << r.path;
    }
    // The two handles are compared as pointers, so both spellings must lead to one cached sprite.
    // Three paths were looked up but two of them share an entry, which gives a count of 2. The
    // count also depends on the fixture emptying the shared cache before the test starts.
    EXPECT_EQ(SpriteCache::Instance().Get("art/fish_blue.png"), SpriteCache::Instance().Get("art/fish_blue"));
    EXPECT_EQ(SpriteCache::Instance().Count(), 2u);
}

TEST_F(Sprites, BadSidecarKeysAreLoggedAndTheRestIsKept) {
    // The capture is made before the lookup, so it is already listening when the sidecar is read.
    LogCapture logs;
    WriteSolid("art/odd.png", 8, 8, {1, 2, 3, 255});
    // One good key sits beside two bad ones. The pivot (0, 1) differs from the default (0.5, 0.5),
    // so reading it back shows that a bad key does not discard the whole sidecar, while -3 gives
    // way to the default of 100.
    WriteContent("art/odd.json", R"({"pivot": [0, 1], "pixelsPerUnit": -3, "colour": "red"})");
    auto s = SpriteCache::Instance().Get("art/odd.png");
    EXPECT_EQ(s->Pivot(), (Vec2{0, 1}));
    EXPECT_FLOAT_EQ(s->PixelsPerUnit(), 100);
    EXPECT_TRUE(logs.Contains("Sprite sidecar 'art/odd.json', 'pixelsPerUnit': must be above 0; ignored"));
    EXPECT_TRUE(logs.Contains("Sprite sidecar 'art/odd.json', 'colour': unknown key; ignored"));
}

TEST_F(Sprites, PathsOutsideTheContentRootAreRefused) {
    LogCapture logs;
    // A refused path still yields a sprite, marked as a placeholder, so callers can use the result
    // without a null check. One path climbs out of the root with "..", the other is absolute.
    EXPECT_TRUE(SpriteCache::Instance().Get("../secret.png")->IsPlaceholder());
    EXPECT_TRUE(SpriteCache::Instance().Get("/etc/passwd")->IsPlaceholder());
    EXPECT_TRUE(logs.Contains("Picture '../secret.png' refused"));
    // In scene data the same mistake is a located load error.
    EXPECT_FALSE(
        LoadCanvasScene(R"({"name": "Bad", "components": [{"type": "Image", "sprite": "../secret.png"}]})"));
    const auto& errors = Host().Scenes().LastErrors();
    // This has to be an ASSERT: with an empty list the test must stop before errors[0] is read.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].nodePath, "Canvas/Bad");
    EXPECT_EQ(errors[0].field, "sprite");
    EXPECT_NE(errors[0].reason.find("picture path '../secret.png'"), std::string::npos) << errors[0].reason;
}

TEST_F(Sprites, NativeSizesFollowTheDensity) {
    WriteSolid("art/shell.png", 60, 40, {200, 100, 0, 255});
    WriteContent("art/shell.json", R"({"pixelsPerUnit": 50})");
    // Shell starts with anchors stretched over its parent, so that setting the native size has
    // something to collapse. Raw shows half of the texture's width. World lies outside the canvas
    // and is measured in world units.
    ASSERT_TRUE(LoadCanvasScene(
        R"({"name": "Shell", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1]},
            "components": [{"type": "Image", "sprite": "art/shell.png"}]},
           {"name": "Raw", "components": [{"type": "RawImage", "texture": "art/shell.png", "uvRect": {"w": 0.5}}]})",
        R"({"name": "World", "components": [{"type": "SpriteRenderer", "sprite": "art/shell.png"}]})"));
    Node* shell = Find("Canvas/Shell");
    shell->GetComponent<UiImage>()->SetNativeSize();
    EXPECT_EQ(shell->RectSize(), (Vec2{120, 80}));  // 60 x 40 pixels at 50 per unit, 100 UI units per unit
    // With stretched anchors the parent's size would be part of the rectangle, and 120 x 80 could
    // not hold when the parent changes. Equal anchors make the size absolute.
    EXPECT_EQ(shell->GetRect().anchorMax, shell->GetRect().anchorMin);
    Find("Canvas/Raw")->GetComponent<RawImage>()->SetNativeSize();
    // A raw image counts pixels and ignores the sidecar's density: half of 60 is 30, and the
    // height stays 40. At 50 pixels per unit it would have been 60 x 80.
    EXPECT_EQ(Find("Canvas/Raw")->RectSize(), (Vec2{30, 40}));
    // Kept proportions: a 3:2 picture in a 200 x 200 rectangle placed by the pivot.
    auto* fitted = Find("Canvas/Shell")->GetComponent<UiImage>();
    // The pivot (0, 1) is the top left corner, and drawn rectangles are relative to the pivot with
    // y up, so the full rectangle runs from y = -200 to 0.
    shell->SetRect({{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 1}, {0, 0}, {200, 200}});
    EXPECT_EQ(fitted->DrawnRect(), (Rect{0, -200, 200, 200}));
    fitted->SetPreserveAspect(true);
    const Rect kept = fitted->DrawnRect();
    EXPECT_NEAR(kept.x, 0, 1e-3f);
    // A width of 200 at 3:2 needs a height of 200 x 40 / 60 = 133.333. The 66.667 left over is
    // shared out by the pivot, and with pivot y at 1 all of it goes below the picture.
    EXPECT_NEAR(kept.y, -133.333f, 1e-3f) << "the top edge stays at the pivot";
    EXPECT_NEAR(kept.w, 200, 1e-3f);
    EXPECT_NEAR(kept.h, 133.333f, 1e-3f);
    fitted->SetType(ImageType::Sliced);
    EXPECT_EQ(fitted->DrawnRect(), (Rect{0, -200, 200, 200})) << "sliced images fill their rectangle";
    // Here the density applies without the canvas's factor of 100: 60 / 50 = 1.2 wide and 40 / 50
    // = 0.8 high, centred on the default pivot, so the corner is at (-0.6, -0.4).
    const Rect b = Find("World")->GetComponent<SpriteRenderer>()->LocalBounds();
    EXPECT_EQ(b, (Rect{-0.6f, -0.4f, 1.2f, 0.8f}));
}

TEST_F(Sprites, PicturesAreDecodedOnlyWhenUsedAndDrawnFromOneTexturePerRenderer) {
    WriteSolid("art/rock.png", 4, 4, {90, 90, 90, 255});
    ASSERT_TRUE(LoadCanvasScene(R"({"name": "A", "components": [{"type": "Image", "sprite": "art/rock.png"}]},
                                   {"name": "B", "components": [{"type": "Image", "sprite": "art/rock.png"}]})"));
    EXPECT_EQ(SpriteCache::Instance().Count(), 0u) << "loading a scene decodes nothing";
    Render();
    // Two images name the same file and both were drawn, yet there is one entry.
    EXPECT_EQ(SpriteCache::Instance().Count(), 1u);
    auto rock = SpriteCache::Instance().Get("art/rock.png");
    EXPECT_EQ(Find("Canvas/A")->GetComponent<UiImage>()->GetSprite().Get(), rock.get());
    NullRenderer a, b;
    // Textures belong to a renderer, so the same sprite must hand out a different one for each
    // renderer, and the same one again when asked twice.
    Texture* ta = rock->TextureFor(a);
    EXPECT_EQ(rock->TextureFor(a), ta);
    EXPECT_NE(rock->TextureFor(b), ta);
    EXPECT_EQ(rock->Source()->TextureCount(), 2);
}
