#pragma once
// A CPU-side RGBA8 picture: loading and saving PNG, pixel access and blits. Used for texture
// sources, screen captures, rub-to-reveal surfaces and golden-image tests.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "platform/render/PixelTypes.h"

struct SDL_Surface;

namespace sea {

class Image {
  public:
    /// An empty picture (0 x 0).
    Image() = default;
    /// A picture of the given size filled with one pixel value; a negative size gives an empty picture.
    Image(int width, int height, Rgba8 fill = {});

    /// Loads a picture file (PNG and the other formats SDL_image reads); empty and logged on failure.
    static Image Load(const std::string& path);
    /// Decodes a picture from memory; empty and logged on failure.
    static Image Decode(const void* data, size_t size);
    /// Copies an SDL surface of any pixel format; empty and logged on failure.
    static Image FromSurface(SDL_Surface* surface);

    /// Writes a PNG file; false and logged on failure (an empty picture cannot be saved).
    bool SavePng(const std::string& path) const;
    /// The PNG encoding of the picture; empty and logged on failure.
    std::vector<uint8_t> EncodePng() const;

    /// Size in pixels (0 x 0 when empty).
    int Width() const { return width_; }
    int Height() const { return height_; }
    IntSize Size() const { return {width_, height_}; }
    /// True for a 0 x 0 picture (what failed loads return).
    bool Empty() const { return width_ <= 0 || height_ <= 0; }
    /// The whole picture as a rectangle.
    IntRect Bounds() const { return {0, 0, width_, height_}; }
    /// True when (x, y) is a pixel of the picture.
    bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }

    /// The pixel at (x, y) from the top left; transparent black outside the picture.
    Rgba8 GetPixel(int x, int y) const { return Contains(x, y) ? pixels_[size_t(y) * width_ + x] : Rgba8{}; }
    /// Sets the pixel at (x, y); ignored outside the picture.
    void SetPixel(int x, int y, Rgba8 p) {
        if (Contains(x, y)) pixels_[size_t(y) * width_ + x] = p;
    }
    /// The pixel as a 0..1 colour (straight alpha).
    Color GetColor(int x, int y) const;
    /// Sets the pixel from a 0..1 colour, clamped and rounded.
    void SetColor(int x, int y, const Color& c);

    /// Row y, width pixels; y must be inside the picture.
    Rgba8* Row(int y) { return pixels_.data() + size_t(y) * width_; }
    const Rgba8* Row(int y) const { return pixels_.data() + size_t(y) * width_; }
    /// Tightly packed RGBA bytes, Pitch() bytes per row.
    uint8_t* Bytes() { return reinterpret_cast<uint8_t*>(pixels_.data()); }
    const uint8_t* Bytes() const { return reinterpret_cast<const uint8_t*>(pixels_.data()); }
    int Pitch() const { return width_ * 4; }

    /// Fills a rectangle (clipped to the picture) with one pixel value.
    void Fill(IntRect rect, Rgba8 p);
    void Fill(Rgba8 p) { Fill(Bounds(), p); }
    /// Copies src's rectangle to (dx, dy), clipped on both sides. With blend, source-over with
    /// straight alpha; without, pixels are replaced.
    void Blit(const Image& src, IntRect srcRect, int dx, int dy, bool blend = false);
    /// A copy of a rectangle of the picture (clipped).
    Image Crop(IntRect rect) const;
    /// True when every pixel is fully opaque (false for an empty picture).
    bool Opaque() const;

    /// Converts a 0..1 colour to a pixel (clamped, rounded).
    static Rgba8 ToRgba8(const Color& c);

  private:
    int width_ = 0, height_ = 0;
    std::vector<Rgba8> pixels_;
};

}  // namespace sea
