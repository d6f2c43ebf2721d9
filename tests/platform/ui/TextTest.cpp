// Text drawn through a canvas: ink stays in its rectangle, alignment moves it, a half turn
// about y mirrors it, wrapping and best fit change the layout, a missing font falls back.
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "platform/render/ImageCompare.h"
#include "platform/ui/Text.h"

using namespace sea;
using seatest::UiDrawFixture;

namespace {

// The mean covers just the ink inside the rectangle, in screen pixels. It is 0 when there is no
// ink, so a caller should check the count before trusting it.
struct Ink {
    int count = 0;
    float meanX = 0;
    int outside = 0;
};

// Bright pixels, their mean x, and those outside a pixel rectangle.
Ink Measure(const Image& img, Rect inside) {
    Ink ink;
    double sumX = 0;
    for (int y = 0; y < img.Height(); ++y)
        for (int x = 0; x < img.Width(); ++x) {
            const Rgba8 p = img.GetPixel(x, y);
            // The three channels add up to at most 765. The cut at 200 leaves out the black camera
            // background and the faintest glyph edges, so the measure works for bright text on a
            // dark scene.
            if (p.r + p.g + p.b < 200) continue;
            // The pixel's centre is tested, so a pixel cut by the edge belongs to the side that
            // holds its middle.
            if (inside.Contains({x + 0.5f, y + 0.5f})) {
                ++ink.count;
                sumX += x;
            } else {
                ++ink.outside;
            }
        }
    ink.meanX = ink.count ? float(sumX / ink.count) : 0;
    return ink;
}

}  // namespace

class UiText : public UiDrawFixture {
  protected:
    // The fields are pasted after a comma inside the component object, so they must be at least
    // one key and value, without braces. A scene that does not load gives nullptr, which the tests
    // assert on before using the text.
    Text* Load(const std::string& fields) {
        if (!LoadCanvasScene(
                R"({"name": "Label", "rect": {"size": [1600, 400]}, "components": [{"type": "Text", )" +
                fields + "}]}"))
            return nullptr;
        return Find("Canvas/Label")->GetComponent<Text>();
    }
    // The label's rectangle on screen: 1600 x 400 UI units around the centre.
    Rect LabelPixels() const {
        // Pixel y grows downwards, so the UI's upper left corner comes first. On the 384 x 216
        // screen the scale is 0.2, and the corners land on (32, 68) and (352, 148): a box of 320 x
        // 80 pixels.
        const Vec2 a = UiToPixel({-800, 200}), b = UiToPixel({800, -200});
        return {a.x, a.y, b.x - a.x, b.y - a.y};
    }
};

TEST_F(UiText, InkStaysInTheRectangleAndFollowsTheAlignment) {
    Text* text = Load(R"("text": "Sea 海边", "fontSize": 120, "alignment": "UpperLeft")");
    ASSERT_TRUE(text);
    const Rect box = LabelPixels();
    struct Row {
        TextAlign align;
        float minX, maxX;  // where the ink's mean x must fall, in box fractions
    };
    const Row rows[] = {
        {TextAlign::UpperLeft, 0.0f, 0.3f},
        {TextAlign::MiddleCenter, 0.4f, 0.6f},
        {TextAlign::LowerRight, 0.7f, 1.0f},
    };
    for (const Row& r : rows) {
        text->SetAlignment(r.align);
        const Ink ink = Measure(Render(), box);
        // Without this check an empty picture would pass the next one, as it has no ink outside
        // either.
        EXPECT_GT(ink.count, 50) << int(r.align);
        EXPECT_EQ(ink.outside, 0) << int(r.align);
        // A mean x of 64 gives (64 - 32) / 320 = 0.1, well inside the range for UpperLeft.
        const float at = (ink.meanX - box.x) / box.w;
        EXPECT_GE(at, r.minX) << int(r.align);
        EXPECT_LE(at, r.maxX) << int(r.align);
    }
}

TEST_F(UiText, AHalfTurnAboutYMirrorsTheText) {
    Text* text = Load(R"("text": "Sea", "fontSize": 120, "alignment": "MiddleLeft")");
    ASSERT_TRUE(text);
    const Rect box = LabelPixels();
    const float plain = (Measure(Render(), box).meanX - box.x) / box.w;
    // The label turns about its centre, so its box maps onto itself and the same rectangle can be
    // measured again.
    Find("Canvas/Label")->SetLocalEuler({0, 180, 0});
    const Ink mirrored = Measure(Render(), box);
    EXPECT_GT(mirrored.count, 50);
    // The text must start clearly on the left. Were the mean near 0.5, the mirrored position would
    // be nearly the same and the last check would pass without any turn.
    EXPECT_LT(plain, 0.3f);
    EXPECT_NEAR((mirrored.meanX - box.x) / box.w, 1 - plain, 0.05f);
}

TEST_F(UiText, WrappingAndBestFitShapeTheLayout) {
    Text* text = Load(R"("text": "the tide comes in and the tide goes out again", "fontSize": 100)");
    ASSERT_TRUE(text);
    // The scene sets no "wrap" key, so this also shows that wrapping is on by default.
    EXPECT_GT(text->Measure().Lines().size(), 1u);
    EXPECT_EQ(text->Measure().Size(), 100);
    text->SetWrap(false);
    EXPECT_EQ(text->Measure().Lines().size(), 1u);
    // The preferred width is not limited by the rectangle; exceeding 1600 is the reason the same
    // text needed several lines before.
    EXPECT_GT(text->PreferredSize().x, 1600);

    text->SetWrap(true);
    text->SetBestFit(true);
    text->SetBestFitMinSize(10);
    // One word with no spaces leaves no natural place to break, and 400 letters at size 100
    // overflow 1600 x 400, so best fit has to choose a smaller size.
    text->SetText(std::string(400, 'w'));
    const TextLayout fitted = text->Measure();
    EXPECT_LT(fitted.Size(), 100);
    EXPECT_GE(fitted.Size(), 10);
    // The rectangle is 400 high; the extra half unit allows for rounding in the line heights.
    EXPECT_LE(fitted.Bounds().h, 400.5f);
}

TEST_F(UiText, AMissingFontFallsBackToTheDefaultOne) {
    LogCapture logs;
    Text* text = Load(R"("text": "海", "fontSize": 150, "font": "fonts/none.ttf")");
    // A font without a file does not stop the scene from loading, unlike a refused sprite path; it
    // is reported in the log.
    ASSERT_TRUE(text);
    EXPECT_GT(Measure(Render(), LabelPixels()).count, 50);
    EXPECT_TRUE(logs.Contains("font 'fonts/none.ttf' cannot be opened; the default font is used"));
    EXPECT_EQ(text->GetFont()->Path(), Font::kDefaultPath);
}

TEST_F(UiText, ScalingThroughManySizesRasterisesAFewAndSettlesAtTheExactSize) {
    Text* text = Load(R"("text": "海边沙堡", "fontSize": 400, "alignment": "MiddleCenter")");
    ASSERT_TRUE(text);
    const Image still = Render();  // 80 pixels tall on this screen, laid out at that size
    const int before = text->GetFont()->RasterisedCount();
    Node* label = Find("Canvas/Label");
    // A scale-in from 16 to 80 pixels over 100 frames: 65 sizes on screen.
    for (int k = 0; k <= 100; ++k) {
        const float s = 0.2f + 0.8f * float(k) / 100.0f;
        label->SetLocalScale({s, s, 1});
        Render();
    }
    const int rasterised = text->GetFont()->RasterisedCount() - before;
    EXPECT_GT(rasterised, 0);
    EXPECT_LE(rasterised, 4 * 20) << "four glyphs at no more than 20 sizes of the ladder";
    for (int i = 0; i < 12; ++i) Render();  // held still, it settles at its exact size again
    EXPECT_TRUE(ImageCompare(Render(), still, 0).Matches());
}
