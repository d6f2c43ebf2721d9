/*
 * Lays out a string at the pixel size it has on screen and draws it through the node's matrix.
 * Render derives the screen scale, chooses a raster size, gets a style from StyleAt and rebuilds
 * layout_ only when its inputs differ from those stored at the last build, so a changed member
 * needs no notification. Measure and PreferredSize use StyleAt(1), which gives UI units, and leave
 * the drawn layout alone.
 */
#include "platform/ui/Text.h"

#include <cmath>
#include <functional>

#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "platform/host/EngineHost.h"
#include "platform/reflect/TypeRegistry.h"
#include "platform/render/Renderer.h"

namespace sea {

namespace {
// Draws at one on-screen size after which a text counts as settled and is laid out at that size.
constexpr int kSettleDraws = 12;
}  // namespace

void Text::Register(TypeRegistry& registry) {
    registry.Add<Text, Graphic>("Text")
        .Field("text", &Text::text_)
        .Field("fontSize", &Text::fontSize_)
        .Field("alignment", &Text::alignment_)
        .Field("wrap", &Text::wrap_)
        .Field("lineSpacing", &Text::lineSpacing_)
        .Field("bestFit", &Text::bestFit_)
        .Field("bestFitMinSize", &Text::minSize_)
        .Field("font", &Text::font_);
}

void Text::SetFontPath(std::string path) {
    font_ = std::move(path);
    fontResolved_ = false;
}

std::shared_ptr<Font> Text::GetFont() {
    // The path is compared as well as the flag, because the registered "font" field can change
    // font_ without going through SetFontPath.
    if (fontResolved_ && fontCachePath_ == font_ && fontCache_) return fontCache_;
    fontResolved_ = true;
    fontCachePath_ = font_;
    fontCache_.reset();
    if (!font_.empty()) {
        EngineHost* host = EngineHost::TryGet();
        auto file = host ? host->Content().Resolve(font_) : std::nullopt;
        if (file && host->Content().IsFile(font_)) {
            fontCache_ = Font::Shared(file->string());
            if (!fontCache_->IsValid()) fontCache_.reset();
        }
        if (!fontCache_)
            Log::Error("Text on '" + GetNode().Path() + "': font '" + font_ +
                       "' cannot be opened; the default font is used");
    }
    // The fallback is cached under the path that failed, so the error above is not logged again on
    // each draw.
    if (!fontCache_) fontCache_ = Font::Shared();
    return fontCache_;
}

TextStyle Text::StyleAt(float pixelsPerUnit) {
    TextStyle s;
    s.font = GetFont();
    s.size = std::max(1, int(std::lround(float(fontSize_) * pixelsPerUnit)));
    s.align = alignment_;
    s.lineSpacing = lineSpacing_;
    s.wrap = wrap_;
    s.bestFit = bestFit_;
    // Capped at the font size, so best fit never has a minimum above its maximum: 10 with a font
    // size of 8 gives 8.
    s.minSize = std::max(1, int(std::lround(float(std::min(minSize_, fontSize_)) * pixelsPerUnit)));
    return s;
}

TextLayout Text::Measure() {
    return TextLayout::Measure(text_, GetNode().RectSize(), StyleAt(1));
}

Vec2 Text::PreferredSize() {
    TextStyle s = StyleAt(1);
    // Best fit would shrink the text to the present rectangle and hide the size it needs.
    s.bestFit = false;
    Vec2 box = GetNode().RectSize();
    if (!wrap_) box.x = 1e6f;
    const Rect b = TextLayout::Measure(text_, box, s).Bounds();
    return {b.w, b.h};
}

void Text::Render(RenderContext& ctx) {
    if (text_.empty() || !ctx.renderer) return;
    Color tint = DrawColor();
    tint.a *= ctx.alpha;
    if (tint.a <= 0) return;
    const Mat4& world = GetNode().WorldMatrix();
    // Screen pixels per local unit, measured along the text's vertical axis.
    const Mat4 localToScreen = ctx.worldToScreen * world;
    const float scale = localToScreen.MultiplyVector({0, 1, 0}).xy().Length();
    // Written as a negated comparison so that NaN is rejected too; raster is a divisor further
    // down.
    if (!(scale > 1e-4f) || !std::isfinite(scale)) return;
    // The size on screen; while it keeps changing, a size of the ladder above it.
    const int onScreen = std::max(1, int(std::lround(float(fontSize_) * scale)));
    if (onScreen != drawnSize_) {
        // A change restarts the count: going from 20 to 21 pixels uses the ladder until the
        // twelfth further draw at 21.
        steadyDraws_ = drawnSize_ < 0 ? kSettleDraws : 0;  // the first draw counts as settled
        drawnSize_ = onScreen;
    } else if (steadyDraws_ < kSettleDraws) {
        ++steadyDraws_;
    }
    const int rasterSize = steadyDraws_ >= kSettleDraws ? onScreen : Font::QuantisedSize(onScreen);
    // Font size 14 at scale 1.5 is 21 pixels; with a ladder size of 24, raster is 1.5 * 24 / 21,
    // about 1.71, and the final matrix shrinks the glyphs by 21 / 24.
    const float raster = scale * float(rasterSize) / float(onScreen);  // laid-out pixels per unit
    const Rect r = LocalRect();
    const Vec2 box = Vec2{r.w, r.h} * raster;
    TextStyle style = StyleAt(raster);
    style.size = rasterSize;  // exactly, whatever the rounding of the scale
    const uint64_t key = uint64_t(style.align) | uint64_t(style.wrap) << 4 | uint64_t(style.bestFit) << 5 |
                         uint64_t(uint32_t(style.minSize)) << 8 |
                         uint64_t(std::hash<float>{}(style.lineSpacing) & 0xffffff) << 32;
    const uint64_t styleKey = key ^ std::hash<const void*>{}(style.font.get());
    // The box is compared with the one last built, not last drawn, so slow drift still triggers a
    // rebuild once it passes half a pixel.
    if (layoutText_ != text_ || layoutSize_ != style.size || layoutStyleKey_ != styleKey ||
        std::fabs(layoutBox_.x - box.x) > 0.5f || std::fabs(layoutBox_.y - box.y) > 0.5f || !layout_.Current()) {
        layout_ = TextLayout::Build(text_, box, style);
        layoutText_ = text_;
        layoutSize_ = style.size;
        layoutStyleKey_ = styleKey;
        layoutBox_ = box;
    }
    // Box pixels (origin top left, y down) to local units, then to the screen.
    Mat4 boxToLocal;
    boxToLocal.at(0, 0) = 1 / raster;
    boxToLocal.at(1, 1) = -1 / raster;
    boxToLocal.at(0, 3) = r.x;
    // Box row 0 lands on the rectangle's top edge, since local y runs up.
    boxToLocal.at(1, 3) = r.y + r.h;
    layout_.DrawTransformed(*ctx.renderer, localToScreen * boxToLocal, tint);
}

}  // namespace sea
