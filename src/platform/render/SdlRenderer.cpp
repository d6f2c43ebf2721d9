/*
 * Collects triangles into batches and hands them to SDL as few geometry calls as state changes
 * allow. DrawTriangles checks a call, cuts it to the visible rectangle when SDL renders in
 * software, and passes it to Queue. Queue either fills a plain opaque rectangle at once or appends
 * to the pending vertices and indices, which Flush sends and empties. Drawing order is kept
 * because whatever changes the target state (a new frame, a clip, a read-back, another texture or
 * blend) flushes the pending batch first. The clip also feeds a cached visible rectangle that the
 * software path cuts against.
 */
#include "platform/render/SdlRenderer.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Log.h"
#include "platform/render/SoftwareClip.h"

namespace sea {

namespace {

// NaN reads as 0.
uint8_t ToByte(float v) {
    // The range is tested before the cast because converting an out-of-range float to uint8_t is
    // undefined. Adding 0.5 rounds to nearest: 0.5 gives 127.5 + 0.5 = 128.
    return v > 0 ? (v < 1 ? uint8_t(v * 255.0f + 0.5f) : uint8_t(255)) : uint8_t(0);
}

}  // namespace

SdlRenderer::SdlRenderer(std::shared_ptr<RenderDevice> device) : Renderer(std::move(device)) {
    SDL_SetRenderDrawBlendMode(Native(), SDL_BLENDMODE_BLEND);
    SDL_RendererInfo info{};
    // When the query fails software_ stays false, so the cutting and the opaque shortcuts below
    // are not used.
    software_ = SDL_GetRendererInfo(Native(), &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
}

IntSize SdlRenderer::OutputSize() const {
    IntSize s;
    SDL_GetRendererOutputSize(Native(), &s.w, &s.h);
    return s;
}

void SdlRenderer::BeginFrame(Color clear) {
    // Geometry left from before goes out ahead of the clear. It also has to precede the reset of
    // stats_, or its batch would count towards the new frame.
    Flush();
    CountFrame();
    stats_ = {};
    reportedBadPosition_ = false;
    visibleKnown_ = false;  // the output may have been resized
    SetClip(std::nullopt);
    Rgba8 c = Image::ToRgba8(clear);
    SDL_SetRenderDrawColor(Native(), c.r, c.g, c.b, c.a);
    SDL_RenderClear(Native());
    SDL_SetRenderDrawBlendMode(Native(), SDL_BLENDMODE_BLEND);
    inFrame_ = true;
}

// A call is taken or dropped whole. Null vertices or empty counts return silently; the other
// rejections add to stats_.dropped. Without indices, every three vertices in a row form a
// triangle.
void SdlRenderer::DrawTriangles(const Texture* tex, const Vertex* v, int n, const int* indices, int ni) {
    if (!v || n <= 0 || (indices && ni <= 0)) return;
    const int count = indices ? ni : n;
    if (count % 3 != 0) {
        Log::Error("Renderer: " + std::to_string(count) + (indices ? " indices" : " vertices") +
                   " do not make whole triangles; call dropped");
        ++stats_.dropped;
        return;
    }
    if (indices) {
        // ClipToRect and Queue index v without checking, so a bad index has to be caught here.
        for (int i = 0; i < ni; ++i)
            if (indices[i] < 0 || indices[i] >= n) {
                Log::Error("Renderer: index " + std::to_string(indices[i]) + " outside the " +
                           std::to_string(n) + " vertices of the call; call dropped");
                ++stats_.dropped;
                return;
            }
    }
    // An empty clip never reaches SDL, so it must stop the call here. The native test catches
    // textures that CreateTexture returned without an SDL texture behind them.
    if (clipEmpty_ || (tex && (!tex->BelongsTo(device_) || !tex->Native()))) {
        ++stats_.dropped;
        return;
    }
    // Looks at all n vertices, including any that no index refers to.
    for (int i = 0; i < n; ++i)
        if (!std::isfinite(v[i].pos.x) || !std::isfinite(v[i].pos.y)) {
            if (!reportedBadPosition_) Log::Error("Renderer: a vertex position is not finite; call dropped");
            reportedBadPosition_ = true;  // once per frame: a broken transform repeats every frame
            ++stats_.dropped;
            return;
        }
    // Counted before cutting, so triangles that turn out to lie outside are included here and
    // again in culled.
    stats_.triangles += count / 3;
    if (software_) {
        // SDL's software renderer pays for what lies outside the target (a stretched quad over
        // the edge is stretched whole first): cut everything to the visible rectangle.
        ClipCounts counts;
        const ClipOutcome outcome =
            ClipToRect(Visible(), v, n, indices, ni, tex ? tex->Size() : IntSize{}, clipVertices_, clipIndices_, counts);
        stats_.clipped += counts.quadsCut + counts.trianglesCut;
        stats_.culled += counts.left;
        if (outcome == ClipOutcome::Outside) return;
        if (outcome == ClipOutcome::Cut) {
            // These pointers refer to member buffers that the next ClipToRect call overwrites.
            // That is enough, since Queue copies or draws the vertices before it returns.
            v = clipVertices_.data();
            n = int(clipVertices_.size());
            indices = clipIndices_.data();
            ni = int(clipIndices_.size());
        }
        if (tex && UnturnQuarterTurnedQuads(v, n, indices, ni, turnedVertices_)) v = turnedVertices_.data();
    }
    Queue(tex, v, n, indices, ni);
}

// Expects checked input: whole triangles, indices in range and, when tex is set, a texture with a
// native handle.
void SdlRenderer::Queue(const Texture* tex, const Vertex* v, int n, const int* indices, int ni) {
    const int count = indices ? ni : n;
    const bool solid = tex == nullptr;
    bool opaque = software_;
    // Alpha is compared after conversion to a byte, the value SDL will get: 0.999 becomes 255 and
    // counts as opaque, 0.997 becomes 254 and does not.
    for (int i = 0; i < n && opaque; ++i) opaque = ToByte(v[i].color.a) == 255;
    if (solid && opaque && IsUprightQuad(v, n, indices, ni)) {
        FillOpaque(v);
        return;
    }
    // From here on opaque concerns textured calls only; solid ones in a batch are always blended.
    opaque = opaque && !solid && tex->Opaque();
    // One SDL_RenderGeometry call has one texture and one blend mode, so a change in either ends
    // the batch.
    if (!vertices_.empty() &&
        (solid != batchSolid_ || (!solid && tex != batchTexture_.get()) || opaque != batchOpaque_))
        Flush();
    if (vertices_.empty()) {
        batchSolid_ = solid;
        batchOpaque_ = opaque;
        // shared_from_this needs the texture to be owned by a shared_ptr already, as those from
        // CreateTexture are.
        batchTexture_ = solid ? nullptr : tex->shared_from_this();
    }
    // SDL 2.26's software triangle filler overflows (and crashes) when a textured triangle's
    // doubled area in pixels times the texture's longer side passes 2^29: split such triangles.
    if (!solid && software_ && !IsUprightQuad(v, n, indices, ni)) {
        // This is half the bound named above, divided by the longer side. For a 1024-pixel texture
        // it is 268435456 / 1024 = 262144, exactly the doubled area of half a 512 x 512 square, so
        // that square is not split but a larger one is. The inner max avoids dividing by zero.
        const double limit = double(1 << 28) / double(std::max(1, std::max(tex->Width(), tex->Height())));
        bool large = false;
        for (int t = 0; t < count && !large; t += 3) {
            const Vertex& a = v[indices ? indices[t] : t];
            const Vertex& b = v[indices ? indices[t + 1] : t + 1];
            const Vertex& c = v[indices ? indices[t + 2] : t + 2];
            large = std::fabs(double(Vec2::Cross(b.pos - a.pos, c.pos - a.pos))) > limit;
        }
        if (large) {
            auto sdl = [](const Vertex& s) {
                return SDL_Vertex{{s.pos.x, s.pos.y},
                                  {ToByte(s.color.r), ToByte(s.color.g), ToByte(s.color.b), ToByte(s.color.a)},
                                  {s.uv.x, s.uv.y}};
            };
            // One large triangle sends the whole call through PushSplit. The small ones come out
            // unsplit, but each gets three vertices of its own.
            for (int t = 0; t < count; t += 3)
                PushSplit(sdl(v[indices ? indices[t] : t]), sdl(v[indices ? indices[t + 1] : t + 1]),
                          sdl(v[indices ? indices[t + 2] : t + 2]), limit, 0);
            return;
        }
    }
    // Indices count from the start of the call, while the batch may already hold vertices: with 4
    // in place, index 2 becomes 6.
    const int base = int(vertices_.size());
    vertices_.reserve(vertices_.size() + size_t(n));
    for (int i = 0; i < n; ++i) {
        const Vertex& s = v[i];
        vertices_.push_back({{s.pos.x, s.pos.y},
                             {ToByte(s.color.r), ToByte(s.color.g), ToByte(s.color.b), ToByte(s.color.a)},
                             {s.uv.x, s.uv.y}});
    }
    indices_.reserve(indices_.size() + size_t(count));
    if (indices) {
        for (int i = 0; i < ni; ++i) indices_.push_back(base + indices[i]);
    } else {
        for (int i = 0; i < n; ++i) indices_.push_back(base + i);
    }
}

// Each level cuts a triangle at its edge midpoints into four of a quarter the area. With a limit
// of 262144, a doubled area of 1000000 becomes four of 250000 after one level. The depth cap
// bounds the result to 4^8 = 65536 pieces, even when the area is still above the limit by then.
void SdlRenderer::PushSplit(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c, double limit, int depth) {
    const float area = std::fabs((b.position.x - a.position.x) * (c.position.y - a.position.y) -
                                 (b.position.y - a.position.y) * (c.position.x - a.position.x));
    if (double(area) <= limit || depth >= 8) {
        const int base = int(vertices_.size());
        vertices_.push_back(a);
        vertices_.push_back(b);
        vertices_.push_back(c);
        indices_.push_back(base);
        indices_.push_back(base + 1);
        indices_.push_back(base + 2);
        return;
    }
    auto mid = [](const SDL_Vertex& p, const SDL_Vertex& q) {
        // The sum is taken in int, so 255 and 255 do not wrap; halves round up, so 10 and 11 give
        // 11.
        auto avg = [](Uint8 x, Uint8 y) { return Uint8((int(x) + int(y) + 1) / 2); };
        return SDL_Vertex{{(p.position.x + q.position.x) * 0.5f, (p.position.y + q.position.y) * 0.5f},
                          {avg(p.color.r, q.color.r), avg(p.color.g, q.color.g), avg(p.color.b, q.color.b),
                           avg(p.color.a, q.color.a)},
                          {(p.tex_coord.x + q.tex_coord.x) * 0.5f, (p.tex_coord.y + q.tex_coord.y) * 0.5f}};
    };
    // mid gives the same point whichever end comes first, so two split triangles sharing an edge
    // meet at the same midpoint.
    const SDL_Vertex ab = mid(a, b), bc = mid(b, c), ca = mid(c, a);
    // Three corner pieces and the middle one, all wound in the same direction as the parent.
    PushSplit(a, ab, ca, limit, depth + 1);
    PushSplit(ab, b, bc, limit, depth + 1);
    PushSplit(ca, bc, c, limit, depth + 1);
    PushSplit(ab, bc, ca, limit, depth + 1);
}

// Relies on IsUprightQuad having accepted the quad: corner 0 is the top left and all corners have
// one colour. The pending batch goes out first so that the fill lands on top of it.
void SdlRenderer::FillOpaque(const Vertex* quad) {
    // SDL fills a rectangle it gets as geometry by blending, even when it is opaque.
    Flush();
    float x1 = quad[0].pos.x, y1 = quad[0].pos.y;
    for (int i = 1; i < 4; ++i) x1 = std::max(x1, quad[i].pos.x), y1 = std::max(y1, quad[i].pos.y);
    const SDL_FRect r{quad[0].pos.x, quad[0].pos.y, x1 - quad[0].pos.x, y1 - quad[0].pos.y};
    if (r.w <= 0 || r.h <= 0) return;
    const Color& c = quad[0].color;
    SDL_SetRenderDrawBlendMode(Native(), SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(Native(), ToByte(c.r), ToByte(c.g), ToByte(c.b), 255);
    if (SDL_RenderFillRectF(Native(), &r) != 0)
        Log::Error(std::string("Renderer: SDL_RenderFillRectF failed: ") + SDL_GetError());
    // Solid batches have no texture and take their blending from the renderer's draw mode, so it
    // must be put back.
    SDL_SetRenderDrawBlendMode(Native(), SDL_BLENDMODE_BLEND);
    ++stats_.batches;
}

// Sends the batch and forgets it, even if SDL reports an error; nothing is retried. The batch
// flags keep their old values, and Queue sets them again when it starts the next batch.
void SdlRenderer::Flush() {
    if (vertices_.empty()) return;
    SDL_Texture* t = batchSolid_ ? nullptr : batchTexture_->Native();
    // The texture remembers its current blend mode, which should be the opposite of batchOpaque_.
    // Equal values mean it is the wrong one, so SDL is told only when the mode changes.
    if (t && batchTexture_->Blending() == batchOpaque_) {
        SDL_SetTextureBlendMode(t, batchOpaque_ ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        batchTexture_->SetBlending(!batchOpaque_);
    }
    if (SDL_RenderGeometry(Native(), t, vertices_.data(), int(vertices_.size()), indices_.data(),
                           int(indices_.size())) != 0)
        Log::Error(std::string("Renderer: SDL_RenderGeometry failed: ") + SDL_GetError());
    ++stats_.batches;
    vertices_.clear();
    indices_.clear();
    batchTexture_.reset();
}

void SdlRenderer::SetClip(std::optional<Rect> clip) {
    // SDL applies the clip in force when geometry is sent, so triangles queued under the old clip
    // must go first.
    Flush();
    clip_ = clip;
    ApplyClip();
}

void SdlRenderer::ApplyClip() {
    clipEmpty_ = false;
    visibleKnown_ = false;
    if (!clip_) {
        SDL_RenderSetClipRect(Native(), nullptr);
        return;
    }
    // Edges are rounded, not the size, so clips that share an edge still meet. With x 0.4 and w
    // 10.2 the right edge 10.6 becomes 11, the same as the left edge of a clip starting at 10.6.
    const int x0 = int(std::lround(clip_->x)), y0 = int(std::lround(clip_->y));
    const int x1 = int(std::lround(clip_->x + clip_->w)), y1 = int(std::lround(clip_->y + clip_->h));
    // SDL keeps its previous clip in this case; clipEmpty_ makes DrawTriangles drop calls until a
    // later clip replaces it.
    if (x1 <= x0 || y1 <= y0) {
        clipEmpty_ = true;  // SDL reads an empty rectangle as "no clip"
        return;
    }
    SDL_Rect r{x0, y0, x1 - x0, y1 - y0};
    SDL_RenderSetClipRect(Native(), &r);
}

// Worked out on first use after BeginFrame or a clip change, then reused. The clip is read back
// from SDL so that the cut matches the whole-pixel rectangle ApplyClip set.
Rect SdlRenderer::Visible() {
    if (!visibleKnown_) {
        const IntSize out = OutputSize();
        IntRect r{0, 0, out.w, out.h};
        SDL_Rect clip{};
        if (clip_ && SDL_RenderIsClipEnabled(Native())) {
            SDL_RenderGetClipRect(Native(), &clip);
            r = IntRect::Intersect(r, {clip.x, clip.y, clip.w, clip.h});
        }
        visible_ = {float(r.x), float(r.y), float(r.w), float(r.h)};
        visibleKnown_ = true;
    }
    return visible_;
}

Image SdlRenderer::ReadPixels() {
    // Without this, triangles still queued would be absent from the picture.
    Flush();
    IntSize size = OutputSize();
    Image image(size.w, size.h);
    if (image.Empty()) return image;
    if (SDL_RenderReadPixels(Native(), nullptr, SDL_PIXELFORMAT_RGBA32, image.Bytes(), image.Pitch()) != 0) {
        Log::Error(std::string("Renderer: cannot read pixels back: ") + SDL_GetError());
        return Image(size.w, size.h);
    }
    return image;
}

// Returns a Texture object even on failure, with a null native handle that makes DrawTriangles
// drop calls using it. Only a non-streaming texture takes its opaque mark from the image.
std::shared_ptr<Texture> SdlRenderer::CreateTexture(const Image& image, TextureOptions options) {
    Image kept = options.keepImage ? image : Image();
    if (image.Empty()) {
        Log::Error("Renderer: cannot make a texture from an empty picture");
        return std::make_shared<Texture>(Texture::Passkey(), device_, nullptr, image.Size(), options,
                                         std::move(kept));
    }
    SDL_Texture* t =
        SDL_CreateTexture(Native(), SDL_PIXELFORMAT_RGBA32,
                          options.streaming ? SDL_TEXTUREACCESS_STREAMING : SDL_TEXTUREACCESS_STATIC,
                          image.Width(), image.Height());
    if (!t) {
        Log::Error("Renderer: cannot make a " + std::to_string(image.Width()) + "x" +
                   std::to_string(image.Height()) + " texture: " + SDL_GetError());
    } else {
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(t, options.linearFilter ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
        if (SDL_UpdateTexture(t, nullptr, image.Bytes(), image.Pitch()) != 0)
            Log::Error(std::string("Renderer: cannot fill a new texture: ") + SDL_GetError());
    }
    auto texture = std::make_shared<Texture>(Texture::Passkey(), device_, t, image.Size(), options, std::move(kept));
    // The software renderer copies an opaque picture drawn untinted by alpha far faster without
    // blending (a straight copy, or a stretch without an intermediate picture).
    if (t && software_ && !options.streaming) texture->SetOpaque(image.Opaque());
    return texture;
}

}  // namespace sea
