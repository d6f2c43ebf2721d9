/*
 * Draws an icon pixel by pixel into memory and wraps it as a PNG. MakeIconPng picks a colour from
 * a hash of the name, fills rows of RGBA bytes, compresses them with zlib and hands the results to
 * Chunk, which frames each part with its length and checksum. Nothing is kept between calls, so
 * the same name and size give the same picture.
 */
#include "PngIcon.h"

#include <zlib.h>

#include <array>
#include <cmath>

namespace promo {

namespace {

// Most significant byte first, as PNG wants it: 128 becomes 00 00 00 80.
void Put32(std::vector<uint8_t>& out, uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(uint8_t(v >> shift));
}

void Chunk(std::vector<uint8_t>& out, const char* type, const std::vector<uint8_t>& data) {
    Put32(out, uint32_t(data.size()));
    // Taken after the length is written: the checksum covers type and data, but not the length.
    const size_t start = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data.begin(), data.end());
    Put32(out, uint32_t(crc32(0, out.data() + start, uInt(out.size() - start))));
}

struct Rgb {
    uint8_t r, g, b;
};

// Bright, friendly colours; the name picks one so that every app keeps its look.
constexpr std::array<Rgb, 8> kColours{{{0xF2, 0x6B, 0x5B},
                                       {0xF5, 0xA6, 0x23},
                                       {0x4C, 0xB9, 0x44},
                                       {0x2E, 0x9C, 0xCA},
                                       {0x8E, 0x6C, 0xEF},
                                       {0xE8, 0x5D, 0xA8},
                                       {0x1F, 0xB5, 0xA3},
                                       {0xF0, 0xC4, 0x19}}};

}  // namespace

std::vector<uint8_t> MakeIconPng(const std::string& name, int size) {
    uint32_t hash = 2166136261u;
    // Unsigned overflow wraps, which keeps the hash well defined. Adding or reordering colours
    // changes which one a name gets.
    for (unsigned char c : name) hash = (hash ^ c) * 16777619u;
    const Rgb base = kColours[hash % kColours.size()];
    const float n = float(size);
    const float corner = n * 0.22f;
    std::vector<uint8_t> raw;
    // Each row has one filter byte before its pixels: 128 * 4 + 1 = 513 bytes at size 128.
    raw.reserve(size_t(size) * (size * 4 + 1));
    for (int y = 0; y < size; ++y) {
        raw.push_back(0);  // filter: none
        for (int x = 0; x < size; ++x) {
            // Measured at the pixel's centre, which keeps the shape symmetric.
            const float px = float(x) + 0.5f, py = float(y) + 0.5f;
            // Distance outside the rounded square (<= 0 inside).
            const float qx = std::fabs(px - n / 2) - (n / 2 - corner);
            const float qy = std::fabs(py - n / 2) - (n / 2 - corner);
            const float outside = std::hypot(std::fmax(qx, 0.f), std::fmax(qy, 0.f)) - corner;
            // A ramp one pixel wide smooths the edge: 0.5 inside gives 1, on the edge 0.5, and 0.5
            // outside 0.
            const float alpha = std::fmin(1.f, std::fmax(0.f, 0.5f - outside));
            const float d = std::hypot(px - n / 2, py - n * 0.46f) / n;
            Rgb c = base;
            if (d < 0.24f) {
                // Five sixths of the way to white: 0x5B (91) becomes 255 - 164 / 6 = 228.
                c = {uint8_t(255 - (255 - base.r) / 6), uint8_t(255 - (255 - base.g) / 6),
                     uint8_t(255 - (255 - base.b) / 6)};
            } else if (d < 0.30f) {
                c = {uint8_t(base.r * 3 / 4), uint8_t(base.g * 3 / 4), uint8_t(base.b * 3 / 4)};
            }
            raw.insert(raw.end(), {c.r, c.g, c.b, uint8_t(std::lround(alpha * 255))});
        }
    }
    // packedSize goes in as the room available and comes back as the bytes used, hence the resize
    // after it.
    uLongf packedSize = compressBound(uLong(raw.size()));
    std::vector<uint8_t> packed(packedSize);
    compress2(packed.data(), &packedSize, raw.data(), uLong(raw.size()), 6);
    packed.resize(packedSize);

    std::vector<uint8_t> png{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    std::vector<uint8_t> header;
    Put32(header, uint32_t(size));
    Put32(header, uint32_t(size));
    header.insert(header.end(), {8, 6, 0, 0, 0});  // 8 bits, RGBA, deflate, no filter, no interlace
    Chunk(png, "IHDR", header);
    Chunk(png, "IDAT", packed);
    Chunk(png, "IEND", {});
    return png;
}

}  // namespace promo
