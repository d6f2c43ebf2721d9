// The draw walk on an offscreen surface: order (world sprites by sorting order below the
// canvases, siblings, override-sorted canvases), canvas-group alpha, masks, mirroring, flat
// nodes, image fills and nine-slicing, missing pictures, run-time picture edits, null backends.
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "platform/render/NullRenderer.h"
#include "platform/render/OffscreenRenderer.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/SceneRenderer.h"
#include "platform/ui/SpriteCache.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiRaycaster.h"

using namespace sea;
using seatest::Near;
using seatest::UiDrawFixture;

namespace {

constexpr Rgba8 kBlack{0, 0, 0, 255}, kWhite{255, 255, 255, 255}, kRed{255, 0, 0, 255}, kBlue{0, 0, 255, 255},
    kGreen{0, 255, 0, 255};

// Builds the JSON of one node by joining text. The image argument goes inside the components
// array, so it may hold several components separated by commas. The more argument follows that
// array and must begin with a comma of its own. Nothing is escaped, so a name must not contain
// quotes.
std::string Box(const std::string& name, Vec2 pos, Vec2 size,
                const std::string& image = R"({"type": "Image"})", const std::string& more = "") {
    return R"({"name": ")" + name + R"(", "rect": {"pos": [)" + std::to_string(pos.x) + ", " +
           std::to_string(pos.y) + "], \"size\": [" + std::to_string(size.x) + ", " + std::to_string(size.y) +
           "]}, \"components\": [" + image + "]" + more + "}";
}

}  // namespace

class UiDraw : public UiDrawFixture {
  protected:
    // Takes a point in UI units from the canvas centre with y upwards. At 384 by 216 a pixel
    // covers 5 UI units, so (-300, 0) reads pixel (132, 108). The cast truncates, so probes should
    // keep well clear of edges.
    Rgba8 At(const Image& img, Vec2 ui) const {
        const Vec2 p = UiToPixel(ui);
        return img.GetPixel(int(p.x), int(p.y));
    }
};

TEST_F(UiDraw, WorldSpritesBySortingOrderThenCanvasesThenSiblingsAndOverrideLayers) {
    // Ten pixels at 10 per unit make a sprite one world unit wide. In UI units the red one spans
    // 150 to 250 and the blue one 200 to 300, so 225 lies in both and 290 only in blue. Red is
    // listed first, so it can be on top only through its sorting order.
    WriteSolid("art/red.png", 10, 10, kRed);
    WriteSolid("art/blue.png", 10, 10, kBlue);
    WriteContent("art/red.json", R"({"pixelsPerUnit": 10})");
    WriteContent("art/blue.json", R"({"pixelsPerUnit": 10})");
    ASSERT_TRUE(LoadCanvasScene(
        Box("Left", {-300, 0}, {200, 200}, R"({"type": "Image", "color": "#00FF00FF"})") + "," +
            R"({"name": "Raised", "components": [{"type": "Canvas", "overrideSorting": true, "sortingOrder": 3}],
                "children": [)" +
            Box("RaisedRed", {-250, 0}, {100, 100}, R"({"type": "Image", "color": "#FF0000FF"})") + "]}," +
            Box("Cover", {-200, 0}, {200, 200}, R"({"type": "Image", "color": "#0000FFFF"})"),
        // World sprites: one world unit is 100 UI units; the canvas draws over them.
        R"({"name": "RedSprite", "position": [2, 0, 0], "components": [{"type": "SpriteRenderer", "sprite": "art/red.png", "sortingOrder": 2}]},
           {"name": "BlueSprite", "position": [2.5, 0, 0], "components": [{"type": "SpriteRenderer", "sprite": "art/blue.png", "sortingOrder": 1}]},
           {"name": "UnderCanvas", "position": [-2, 0, 0], "components": [{"type": "SpriteRenderer", "sprite": "art/red.png"}]})"));
    const Image img = Render();
    EXPECT_TRUE(Near(At(img, {225, 0}), kRed)) << "higher sorting order on top";
    EXPECT_TRUE(Near(At(img, {290, 0}), kBlue));
    EXPECT_TRUE(Near(At(img, {-350, 0}), kGreen));
    EXPECT_TRUE(Near(At(img, {-280, 0}), kRed)) << "the override-sorted canvas lies over its later sibling";
    EXPECT_TRUE(Near(At(img, {-150, 0}), kBlue)) << "a later sibling lies over an earlier one";
    EXPECT_TRUE(Near(At(img, {500, 300}), kBlack)) << "the camera's background";

    // Left, RaisedRed and Cover all contain x = -280. Without the override the raised canvas falls
    // back into sibling order, and Cover, which comes later, hides it.
    Find("Canvas/Raised")->GetComponent<Canvas>()->SetOverrideSorting(false);
    EXPECT_TRUE(Near(At(Render(), {-280, 0}), kBlue));
}

// Half of 255 is about 128 and a quarter about 64, which is what white images show over a black
// background. The tolerance of 2 leaves room for rounding in the blend.
TEST_F(UiDraw, CanvasGroupAlphaMultipliesDownTheTree) {
    ASSERT_TRUE(LoadCanvasScene(
        R"({"name": "Outer", "rect": {"size": [1920, 1080]}, "components": [{"type": "CanvasGroup", "alpha": 0.5}], "children": [)" +
        Box("Half", {-300, 0}, {200, 200}) + "," +
        R"({"name": "Inner", "rect": {"size": [1920, 1080]}, "components": [{"type": "CanvasGroup", "alpha": 0.5}], "children": [)" +
        Box("Quarter", {0, 0}, {200, 200}) + "," +
        Box("Own", {300, 0}, {200, 200},
            R"({"type": "Image"}, {"type": "CanvasGroup", "ignoreParentGroups": true})") +
        "]}]}"));
    Image img = Render();
    EXPECT_TRUE(Near(At(img, {-300, 0}), {128, 128, 128, 255}, 2));
    EXPECT_TRUE(Near(At(img, {0, 0}), {64, 64, 64, 255}, 2));
    EXPECT_TRUE(Near(At(img, {300, 0}), kWhite, 2)) << "a group ignoring its parents starts again";
    // An outer alpha of 0 hides Half but not Own, which ignores the groups above it. The walk
    // therefore cannot drop a whole subtree as soon as its alpha reaches 0.
    Find("Canvas/Outer")->GetComponent<CanvasGroup>()->SetAlpha(0);
    img = Render();
    EXPECT_TRUE(Near(At(img, {-300, 0}), kBlack));
    EXPECT_TRUE(Near(At(img, {300, 0}), kWhite, 2));
}

TEST_F(UiDraw, MasksClipAndMirroredOrFlatNodesDrawWhereTheyAre) {
    Image halves(20, 10, kRed);
    halves.Fill({10, 0, 10, 10}, kBlue);
    WritePicture("art/halves.png", halves);
    // The viewport spans x -500 to -300, while its child reaches from -900 to 100. The probe at
    // -250 is inside the child and outside the mask, so black there can only come from clipping.
    ASSERT_TRUE(LoadCanvasScene(
        R"({"name": "Viewport", "rect": {"pos": [-400, 0], "size": [200, 200]}, "components": [{"type": "RectMask2D"}], "children": [)" +
        Box("Wide", {0, 0}, {1000, 150}) + "]}," +
        Box("Fish", {300, 0}, {400, 200}, R"({"type": "Image", "sprite": "art/halves.png"})")));
    Node* fish = Find("Canvas/Fish");
    Image img = Render();
    EXPECT_TRUE(Near(At(img, {-450, 0}), kWhite));
    EXPECT_TRUE(Near(At(img, {-250, 0}), kBlack)) << "outside the mask";
    EXPECT_TRUE(Near(At(img, {200, 0}), kRed));
    EXPECT_TRUE(Near(At(img, {400, 0}), kBlue));

    // The fish spans 100 to 500 and turns about its middle at 300, so the red and blue halves swap
    // places. A renderer that dropped faces seen from behind would leave both probes black.
    fish->SetLocalEuler({0, 180, 0});
    img = Render();
    EXPECT_TRUE(Near(At(img, {200, 0}), kBlue)) << "a half turn about y mirrors the picture";
    EXPECT_TRUE(Near(At(img, {400, 0}), kRed));

    // The half turn is still in place, so the expected colours stay mirrored. Flattening z must
    // neither hide the image nor undo the turn.
    fish->SetLocalScale({1, 1, 0});
    img = Render();
    EXPECT_TRUE(Near(At(img, {200, 0}), kBlue)) << "a z scale of 0 draws as before";
    EXPECT_TRUE(Near(At(img, {400, 0}), kRed));
}

TEST_F(UiDraw, FilledImagesCoverTheirShareFromTheirOrigin) {
    ASSERT_TRUE(
        LoadCanvasScene(Box("Dial", {0, 0}, {500, 500}, R"({"type": "Image", "imageType": "Filled"})")));
    auto* dial = Find("Canvas/Dial")->GetComponent<UiImage>();
    struct Probe {
        Vec2 ui;
        bool filled;
    };
    struct Row {
        const char* what;
        FillMethod method;
        // The meaning depends on the method. In these rows 0 is the left for horizontal fills, the
        // bottom for vertical, radial 180 and radial 360 fills, and the lower left corner for
        // radial 90. For radial 360 the top is 2.
        int origin;
        bool clockwise;
        float amount;
        std::vector<Probe> probes;
    };
    // The dial spans -250 to 250 on both axes. A quarter filled from the bottom ends at -125, so
    // -200 is covered and 0 is not. Radial 90 turns about the corner (-250, -250). Clockwise it
    // starts along the left edge, and half of it is 45 degrees, the part above the diagonal:
    // (-150, 150) is 100 across and 400 up from the corner, so it is covered. Anticlockwise it
    // starts along the bottom edge and covers the other part.
    const Row rows[] = {
        {"horizontal from the left",
         FillMethod::Horizontal,
         0,
         true,
         0.5f,
         {{{-150, 0}, true}, {{150, 0}, false}}},
        {"horizontal from the right",
         FillMethod::Horizontal,
         1,
         true,
         0.5f,
         {{{-150, 0}, false}, {{150, 0}, true}}},
        {"vertical from the bottom",
         FillMethod::Vertical,
         0,
         true,
         0.25f,
         {{{0, -200}, true}, {{0, 0}, false}}},
        {"vertical from the top", FillMethod::Vertical, 1, true, 0.25f, {{{0, 200}, true}, {{0, 0}, false}}},
        {"radial 360 from the top, clockwise",
         FillMethod::Radial360,
         2,
         true,
         0.25f,
         {{{150, 150}, true}, {{-150, 150}, false}, {{150, -150}, false}}},
        {"radial 360 from the top, anticlockwise",
         FillMethod::Radial360,
         2,
         false,
         0.25f,
         {{{-150, 150}, true}, {{150, 150}, false}}},
        {"radial 360 from the bottom, half",
         FillMethod::Radial360,
         0,
         true,
         0.5f,
         {{{-150, 100}, true}, {{-150, -100}, true}, {{150, 0}, false}}},
        {"radial 360 full", FillMethod::Radial360, 1, true, 1, {{{200, 200}, true}, {{-200, -200}, true}}},
        {"radial 90 from the bottom left",
         FillMethod::Radial90,
         0,
         true,
         0.5f,
         {{{-150, 150}, true}, {{150, -150}, false}}},
        {"radial 90 from the bottom left, anticlockwise",
         FillMethod::Radial90,
         0,
         false,
         0.5f,
         {{{-150, 150}, false}, {{150, -150}, true}}},
        {"radial 180 from the bottom",
         FillMethod::Radial180,
         0,
         true,
         0.5f,
         {{{-150, 0}, true}, {{150, 0}, false}}},
        {"radial 180 from the left",
         FillMethod::Radial180,
         1,
         true,
         0.5f,
         {{{0, 150}, true}, {{0, -150}, false}}},
        {"empty", FillMethod::Radial360, 0, true, 0, {{{0, 100}, false}, {{100, 0}, false}}},
    };
    // The same image component is used throughout, so each row sets all four fill properties and
    // inherits nothing from the row before.
    for (const Row& r : rows) {
        dial->SetFillMethod(r.method);
        dial->SetFillOrigin(r.origin);
        dial->SetFillClockwise(r.clockwise);
        dial->SetFillAmount(r.amount);
        const Image img = Render();
        for (const Probe& p : r.probes)
            EXPECT_TRUE(Near(At(img, p.ui), p.filled ? kWhite : kBlack))
                << r.what << " at (" << p.ui.x << ", " << p.ui.y << ")";
    }
}

TEST_F(UiDraw, SlicedImagesKeepTheirBordersAndStretchTheCentre) {
    Image framed(30, 30, kRed);
    framed.Fill({10, 10, 10, 10}, kBlue);
    WritePicture("art/frame.png", framed);
    WriteContent("art/frame.json", R"({"border": [10, 10, 10, 10], "pixelsPerUnit": 10})");
    // Ten picture pixels at 10 per unit are 100 UI units, 20 screen pixels.
    ASSERT_TRUE(
        LoadCanvasScene(Box("Panel", {0, 0}, {1000, 500},
                            R"({"type": "Image", "sprite": "art/frame.png", "imageType": "Sliced"})")));
    auto* panel = Find("Canvas/Panel")->GetComponent<UiImage>();
    // The panel spans -500 to 500 by -250 to 250 and its border is 100 units wide. So -450 and 200
    // fall in the border, and -350 is already in the centre. Squeezing or stretching the border
    // with the panel would move that boundary.
    Image img = Render();
    EXPECT_TRUE(Near(At(img, {-450, 200}), kRed, 8)) << "corner";
    EXPECT_TRUE(Near(At(img, {-450, 0}), kRed, 8)) << "left edge";
    EXPECT_TRUE(Near(At(img, {0, 200}), kRed, 8)) << "top edge";
    EXPECT_TRUE(Near(At(img, {-350, 0}), kBlue, 8)) << "the centre begins after the border";
    EXPECT_TRUE(Near(At(img, {350, -100}), kBlue, 8));

    panel->SetFillCenter(false);
    img = Render();
    EXPECT_TRUE(Near(At(img, {0, 0}), kBlack));
    EXPECT_TRUE(Near(At(img, {-450, 0}), kRed, 8));

    // A simple image scales its border with the rest: a third of 1000 is about 333 units, so red
    // now reaches from -500 to about -167 and covers the probe at -350, which was blue when
    // sliced.
    panel->SetType(ImageType::Simple);
    img = Render();
    EXPECT_TRUE(Near(At(img, {-350, 0}), kRed, 8)) << "stretched whole, the border is a third of the width";
}

TEST_F(UiDraw, MissingPicturesDrawTheMagentaPlaceholderAndLogOnce) {
    // The capture has to exist before the scene is loaded, so that a message written during
    // loading is counted as well as one written while drawing.
    LogCapture logs;
    ASSERT_TRUE(LoadCanvasScene(
        Box("A", {-200, 0}, {200, 200}, R"({"type": "Image", "sprite": "art/nope.png"})") + "," +
        Box("B", {200, 0}, {200, 200}, R"({"type": "Image", "sprite": "art/nope.png"})")));
    const Image img = Render();
    Render();
    EXPECT_TRUE(Near(At(img, {-200, 0}), SpriteCache::kPlaceholderColor));
    EXPECT_TRUE(Near(At(img, {200, 0}), SpriteCache::kPlaceholderColor));
    int mentions = 0;
    // Each matching line adds 1. Two images share the missing path and two frames are drawn, so a
    // warning per image or per frame would raise the count above 1.
    for (auto& line : logs.Lines()) mentions += line.find("art/nope.png") != std::string::npos;
    EXPECT_EQ(mentions, 1);
    EXPECT_TRUE(logs.Contains("Picture 'art/nope.png' is missing; a placeholder is drawn"));
}

TEST_F(UiDraw, EditedRunTimePicturesReachTheTextureTheyAreDrawnFrom) {
    ASSERT_TRUE(LoadCanvasScene(Box("Sand", {0, 0}, {400, 400})));
    auto sprite = Sprite::FromImage(Image(8, 8, kRed));
    Find("Canvas/Sand")->GetComponent<UiImage>()->SetSprite(sprite);
    // One renderer is kept for both frames. A new one would have to load the whole picture again
    // and would show the edit even if changed areas were not passed on to an existing texture.
    auto renderer = OffscreenRenderer::Create(384, 216);
    ASSERT_TRUE(renderer);
    SceneRenderer::DrawFrame(*renderer);
    EXPECT_TRUE(Near(At(renderer->Capture(), {-150, 150}), kRed));
    // Image rows run downwards, so the area starting at (0, 0) is the upper left quarter: 4 of 8
    // pixels, or 200 of 400 UI units. The edit alone only touches the pixels in memory. Changed
    // then names the same area, so that the next frame can bring the texture up to date.
    sprite->Source()->MutablePixels().Fill({0, 0, 4, 4}, kGreen);
    sprite->Source()->Changed({0, 0, 4, 4});
    SceneRenderer::DrawFrame(*renderer);
    const Image img = renderer->Capture();
    EXPECT_TRUE(Near(At(img, {-150, 150}), kGreen)) << "the edited top-left quarter";
    EXPECT_TRUE(Near(At(img, {150, -150}), kRed));
    // The count must stay at 1 after the edit, so the existing texture is updated and no second
    // one is made for the picture.
    EXPECT_EQ(sprite->Source()->TextureCount(), 1);
}

TEST_F(UiDraw, NullRenderersAreSkipped) {
    ASSERT_TRUE(LoadCanvasScene(Box("A", {0, 0}, {200, 200})));
    NullRenderer null(384, 216);
    EXPECT_EQ(SceneRenderer::DrawFrame(null).items, 0);
    EXPECT_EQ(null.Stats().triangles, 0);
    Step();  // the host draws on a null renderer in headless runs
    ASSERT_NE(SceneRenderer::Current(), nullptr);
    EXPECT_EQ(SceneRenderer::Current()->LastStats().items, 0);
    auto off = OffscreenRenderer::Create(384, 216);
    // The same scene gives one item on a real surface, which shows that the zeros above come from
    // the null renderer and not from an empty scene.
    EXPECT_EQ(SceneRenderer::DrawFrame(*off).items, 1);
}

TEST_F(UiDraw, ACameraCanvasFollowingAnotherCameraIsDrawnAndHitThroughIt) {
    ASSERT_TRUE(LoadCanvasScene("", R"(
        {"name": "Far Camera", "position": [100, 0, -10], "components": [{"type": "Camera"}]},
        {"name": "Far", "components": [{"type": "Canvas", "renderMode": "ScreenSpaceCamera", "worldCamera": "Far Camera"},
            {"type": "CanvasScaler"}],
         "children": [)" + Box("Card", {-500, 0}, {200, 200}, R"({"type": "Image", "color": "#FF0000FF"})") +
                                        "]}"));
    // The canvas centres on its own camera at x = 100. The main camera's view stops at 9.6, so the
    // card can only appear if this canvas is drawn through the far camera.
    EXPECT_NEAR(Find("Far")->Position().x, 100, 1e-4f);
    const Image img = Render();
    EXPECT_TRUE(Near(At(img, {-500, 0}), kRed));
    // The ray has to use the same camera as the drawing. The card is 500 units left of the canvas
    // centre, which is 5 world units, so the hit lies at 100 - 5 = 95. Going through the main
    // camera would put the point at -5 and miss the card.
    const auto hits = UiRaycaster::RaycastAll(UiToPixel({-500, 0}));
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0].node->Name(), "Card");
    EXPECT_NEAR(hits[0].worldPosition.x, 95, 1e-3f);
}
