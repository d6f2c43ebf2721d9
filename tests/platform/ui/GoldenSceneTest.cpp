// A small scene drawn offscreen and compared with the committed picture: a sliced panel, radial
// and horizontal fills, text, canvas-group alpha, sibling and override-sorted draw order, and a
// world sprite under the canvas. SEASIDE_UPDATE_GOLDEN=1 rewrites the picture.
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "platform/render/GoldenImage.h"

using namespace sea;

// Combines the gtest fixture with the UI run helpers, which are constructed here with this test's
// own small screen size.
class UiGolden : public ::testing::Test, public seatest::UiRun {
  public:
    // 320 by 180 keeps the 16:9 shape of a 1920 by 1080 canvas, so one pixel covers 6 UI units.
    UiGolden() : UiRun(320, 180) {}
};

TEST_F(UiGolden, SmallSceneMatchesTheCommittedPicture) {
    // The pictures have to be written before the scene that names them is loaded and drawn. The 6
    // pixel border at 12 pixels per unit is half a world unit, or 50 UI units, about 8 pixels in
    // the result.
    Image frame(24, 24, {240, 150, 40, 255});
    frame.Fill({6, 6, 12, 12}, {170, 220, 250, 255});
    WritePicture("art/frame.png", frame);
    WriteContent("art/frame.json", R"({"border": [6, 6, 6, 6], "pixelsPerUnit": 12})");
    Image shell(16, 16, {0, 0, 0, 0});
    // Draws a disc around 7.5, the middle of 16 pixels. The limit of 56 leaves out the outermost
    // pixels: (0, 7) gives 56.25 + 0.25 = 56.5, while (1, 7) gives 42.5 and is filled.
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            if ((x - 7.5f) * (x - 7.5f) + (y - 7.5f) * (y - 7.5f) < 56)
                shell.SetPixel(x, y, {250, 120, 160, 255});
    WritePicture("art/shell.png", shell);
    WriteContent("art/shell.json", R"({"pixelsPerUnit": 4})");

    // The boxes overlap on purpose. Purple spans x 220 to 480 and Red 20 to 280, so the strip from
    // 220 to 280 shows that the override-sorted canvas wins although Red comes later. The shell is
    // partly hidden by the panel and shows in the margin beyond it, and its half turn checks that
    // a sprite seen from behind is still drawn.
    ASSERT_TRUE(LoadCanvasScene(R"(
        {"name": "Panel", "rect": {"size": [1700, 900]},
         "components": [{"type": "Image", "sprite": "art/frame.png", "imageType": "Sliced"}]},
        {"name": "Dial", "rect": {"pos": [-550, 120], "size": [360, 360]},
         "components": [{"type": "Image", "color": "#FFD23CFF", "imageType": "Filled", "fillMethod": "Radial360",
                         "fillOrigin": 2, "fillAmount": 0.6}]},
        {"name": "Bar", "rect": {"pos": [0, -300], "size": [1200, 80]},
         "components": [{"type": "Image", "color": "#3CB45AFF", "imageType": "Filled", "fillMethod": "Horizontal",
                         "fillAmount": 0.7}]},
        {"name": "Title", "rect": {"pos": [150, 200], "size": [1000, 200]},
         "components": [{"type": "Text", "text": "Seaside 海边", "fontSize": 110, "alignment": "MiddleCenter",
                         "color": "#1E3C78FF"}]},
        {"name": "Raised", "components": [{"type": "Canvas", "overrideSorting": true, "sortingOrder": 2}],
         "children": [{"name": "Purple", "rect": {"pos": [350, -80], "size": [260, 260]},
                       "components": [{"type": "Image", "color": "#8C3CC8FF"}]}]},
        {"name": "Red", "rect": {"pos": [150, -80], "size": [260, 260]}, "components": [{"type": "Image", "color": "#DC2828FF"}]},
        {"name": "Veil", "rect": {"pos": [250, -40], "size": [500, 160]},
         "components": [{"type": "CanvasGroup", "alpha": 0.5}, {"type": "Image"}]})",
                                R"({"name": "Shell", "position": [8.5, -4.4, 0], "rotation": [0, 180, 0],
                                    "components": [{"type": "SpriteRenderer", "sprite": "art/shell.png"}]})"));
    test::ExpectMatchesGolden(Render(), "tests/golden/ui_scene.png", 10, 0.01f);
}
