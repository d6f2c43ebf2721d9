/*
 * Moves RGBA pixels between memory, SDL surfaces and PNG data, and edits them on the CPU. File and
 * memory loads both end in FromSurface, which converts the pixel format and copies the rows into
 * storage the picture owns. Saving goes the other way through a temporary surface that borrows
 * those pixels, written either to a path or into a byte vector through custom SDL_RWops callbacks.
 * Fill, Blit and Crop clip their rectangles first, so their row loops need no bounds checks.
 */
#include "platform/render/Image.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/core/Log.h"
#include "platform/render/SdlHandles.h"

namespace sea {

namespace {

// A growing memory sink for IMG_SavePNG_RW.
struct MemorySink {
    std::vector<uint8_t>* bytes;
    size_t position;
};

Sint64 SinkSize(SDL_RWops* rw) {
    return Sint64(static_cast<MemorySink*>(rw->hidden.unknown.data1)->bytes->size());
}

// Moves the write position without touching the vector, so a target past the end is accepted. The
// next SinkWrite grows the vector over the gap, and resize fills it with zeros.
Sint64 SinkSeek(SDL_RWops* rw, Sint64 offset, int whence) {
    auto* s = static_cast<MemorySink*>(rw->hidden.unknown.data1);
    Sint64 base = whence == RW_SEEK_SET   ? 0
                  : whence == RW_SEEK_CUR ? Sint64(s->position)
                                          : Sint64(s->bytes->size());
    Sint64 target = base + offset;
    if (target < 0) return SDL_SetError("seek before start");
    s->position = size_t(target);
    return target;
}

// The sink is write-only, so every read reports zero objects.
size_t SinkRead(SDL_RWops*, void*, size_t, size_t) {
    return 0;
}

size_t SinkWrite(SDL_RWops* rw, const void* data, size_t size, size_t count) {
    auto* s = static_cast<MemorySink*>(rw->hidden.unknown.data1);
    size_t n = size * count;
    // Grows only by what sticks out past the end: with 8 bytes stored, writing 4 at position 8
    // resizes to 12, while writing 4 at position 2 overwrites in place.
    if (s->position + n > s->bytes->size()) s->bytes->resize(s->position + n);
    if (n) std::memcpy(s->bytes->data() + s->position, data, n);
    s->position += n;
    return count;
}

int SinkClose(SDL_RWops* rw) {
    // Frees only the SDL_RWops. The MemorySink and its vector are locals of EncodePng and must
    // survive the close.
    SDL_FreeRW(rw);
    return 0;
}

// An SDL surface viewing the picture's pixels (no copy); the picture must outlive it.
sdl::SurfacePtr ViewAsSurface(const Image& image) {
    // SDL asks for a mutable pointer, hence the cast; the callers only save from the view. A
    // surface made this way does not own its pixels, so freeing it leaves the picture intact.
    return sdl::SurfacePtr(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(image.Bytes()),
                                                              image.Width(), image.Height(), 32,
                                                              image.Pitch(), SDL_PIXELFORMAT_RGBA32));
}

uint8_t Blend(uint8_t s, uint8_t d, int sa, int da, int oa) {
    // Straight-alpha source-over: out = (s*sa + d*da*(1-sa)) / oa, all in 0..255.
    int num = s * sa * 255 + d * da * (255 - sa);
    // Adding half the divisor rounds to nearest. The cap is needed because oa was rounded down:
    // with s = d = 255 and sa = da = 1, oa is 1 and the quotient is 509. The caller must keep oa
    // above 0.
    return uint8_t(std::min(255, (num + oa * 255 / 2) / (oa * 255)));
}

}  // namespace

Image::Image(int width, int height, Rgba8 fill) {
    // One bad dimension leaves both at 0, so the size fields and the empty pixel vector stay in
    // agreement.
    if (width <= 0 || height <= 0) return;
    width_ = width;
    height_ = height;
    pixels_.assign(size_t(width) * height, fill);
}

Image Image::FromSurface(SDL_Surface* surface) {
    if (!surface) {
        Log::Error("Image: no surface to copy");
        return {};
    }
    sdl::SurfacePtr rgba(SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0));
    if (!rgba) {
        Log::Error(std::string("Image: cannot convert surface to RGBA: ") + SDL_GetError());
        return {};
    }
    Image image(rgba->w, rgba->h);
    if (image.Empty()) return image;
    SDL_LockSurface(rgba.get());
    // Copied row by row because SDL may pad its rows, while the picture's rows are tightly packed.
    for (int y = 0; y < rgba->h; ++y)
        std::memcpy(image.Row(y), static_cast<const uint8_t*>(rgba->pixels) + size_t(y) * rgba->pitch,
                    size_t(image.Pitch()));
    SDL_UnlockSurface(rgba.get());
    return image;
}

Image Image::Load(const std::string& path) {
    sdl::SurfacePtr surface(IMG_Load(path.c_str()));
    if (!surface) {
        Log::Error("Image: cannot load '" + path + "': " + IMG_GetError());
        return {};
    }
    return FromSurface(surface.get());
}

Image Image::Decode(const void* data, size_t size) {
    // SDL_RWFromConstMem takes an int length, so a larger size must be turned away before the cast
    // below.
    if (!data || size == 0 || size > size_t(INT32_MAX)) {
        Log::Error("Image: cannot decode an empty buffer");
        return {};
    }
    SDL_RWops* rw = SDL_RWFromConstMem(data, int(size));
    // The 1 hands rw over to SDL_image, which closes it whether or not decoding succeeds.
    sdl::SurfacePtr surface(rw ? IMG_Load_RW(rw, 1) : nullptr);
    if (!surface) {
        Log::Error(std::string("Image: cannot decode picture from memory: ") + IMG_GetError());
        return {};
    }
    return FromSurface(surface.get());
}

bool Image::SavePng(const std::string& path) const {
    if (Empty()) {
        Log::Error("Image: cannot save an empty picture to '" + path + "'");
        return false;
    }
    sdl::SurfacePtr view = ViewAsSurface(*this);
    if (!view || IMG_SavePNG(view.get(), path.c_str()) != 0) {
        Log::Error("Image: cannot save '" + path + "': " + IMG_GetError());
        return false;
    }
    return true;
}

std::vector<uint8_t> Image::EncodePng() const {
    std::vector<uint8_t> bytes;
    if (Empty()) {
        Log::Error("Image: cannot encode an empty picture");
        return bytes;
    }
    sdl::SurfacePtr view = ViewAsSurface(*this);
    MemorySink sink{&bytes, 0};
    SDL_RWops* rw = SDL_AllocRW();
    if (!view || !rw) {
        if (rw) SDL_FreeRW(rw);
        Log::Error(std::string("Image: cannot encode PNG: ") + SDL_GetError());
        return {};
    }
    rw->type = SDL_RWOPS_UNKNOWN;
    rw->size = SinkSize;
    rw->seek = SinkSeek;
    rw->read = SinkRead;
    rw->write = SinkWrite;
    rw->close = SinkClose;
    rw->hidden.unknown.data1 = &sink;
    // The 1 makes SDL_image close rw through SinkClose, so it must not be freed again here.
    if (IMG_SavePNG_RW(view.get(), rw, 1) != 0) {
        Log::Error(std::string("Image: cannot encode PNG: ") + IMG_GetError());
        return {};
    }
    return bytes;
}

Color Image::GetColor(int x, int y) const {
    Rgba8 p = GetPixel(x, y);
    return {p.r / 255.0f, p.g / 255.0f, p.b / 255.0f, p.a / 255.0f};
}

void Image::SetColor(int x, int y, const Color& c) {
    SetPixel(x, y, ToRgba8(c));
}

Rgba8 Image::ToRgba8(const Color& c) {
    // NaN reads as 0.
    auto ch = [](float v) {
        // The comparison v > 0 is false for NaN, which sends it to the 0 branch before any cast.
        // Adding 0.5 rounds: 0.5 becomes 128.
        return v > 0 ? (v < 1 ? uint8_t(v * 255.0f + 0.5f) : uint8_t(255)) : uint8_t(0);
    };
    return {ch(c.r), ch(c.g), ch(c.b), ch(c.a)};
}

void Image::Fill(IntRect rect, Rgba8 p) {
    IntRect r = IntRect::Intersect(rect, Bounds());
    for (int y = r.y; y < r.Bottom(); ++y) std::fill_n(Row(y) + r.x, r.w, p);
}

void Image::Blit(const Image& src, IntRect srcRect, int dx, int dy, bool blend) {
    // Clip against the source, then against the destination, moving both corners together.
    IntRect s = IntRect::Intersect(srcRect, src.Bounds());
    // Pixels cut from the source's left or top push the destination by the same amount: srcRect.x
    // = -3 clips to 0, so dx grows by 3.
    dx += s.x - srcRect.x;
    dy += s.y - srcRect.y;
    IntRect d = IntRect::Intersect({dx, dy, s.w, s.h}, Bounds());
    if (d.Empty()) return;
    // Pixels cut by the destination's edge are skipped in the source too: dx = -2 gives d.x = 0,
    // so sx starts 2 further right.
    int sx = s.x + (d.x - dx), sy = s.y + (d.y - dy);
    const bool self = &src == this;
    Image copy;
    // Blitting a picture onto itself could overwrite source pixels before they are read, and
    // memcpy forbids overlap. The needed part is cropped out first, and its coordinates then start
    // at 0.
    const Image& from = self ? (copy = src.Crop({sx, sy, d.w, d.h})) : src;
    if (self) sx = sy = 0;
    for (int y = 0; y < d.h; ++y) {
        const Rgba8* in = from.Row(sy + y) + sx;
        Rgba8* out = Row(d.y + y) + d.x;
        if (!blend) {
            std::memcpy(out, in, size_t(d.w) * sizeof(Rgba8));
            continue;
        }
        for (int x = 0; x < d.w; ++x) {
            const Rgba8 a = in[x];
            Rgba8& b = out[x];
            if (a.a == 0) continue;
            // An opaque source hides the destination, and a fully transparent destination adds no
            // colour, so the source pixel is taken unchanged.
            if (a.a == 255 || b.a == 0) {
                b = a;
                continue;
            }
            // Coverage of the two layers together, rounded down: alpha 128 over 128 gives 128 + 63
            // = 191. It is at least a.a, so Blend never divides by zero here.
            int oa = a.a + b.a * (255 - a.a) / 255;
            b = {Blend(a.r, b.r, a.a, b.a, oa), Blend(a.g, b.g, a.a, b.a, oa), Blend(a.b, b.b, a.a, b.a, oa),
                 uint8_t(oa)};
        }
    }
}

Image Image::Crop(IntRect rect) const {
    IntRect r = IntRect::Intersect(rect, Bounds());
    Image out(r.w, r.h);
    for (int y = 0; y < r.h; ++y) std::memcpy(out.Row(y), Row(r.y + y) + r.x, size_t(r.w) * sizeof(Rgba8));
    return out;
}

bool Image::Opaque() const {
    if (Empty()) return false;
    for (const Rgba8& p : pixels_)
        if (p.a != 255) return false;
    return true;
}

}  // namespace sea
