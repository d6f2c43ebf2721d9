#pragma once
// How an orthographic view maps world points to screen pixels: the view centre, half the view
// height in world units and the screen size. x grows to the right in both; y grows up in the
// world and down on the screen.
#include "platform/core/Math.h"

namespace sea {

struct ViewMapping {
    /// The world point at the screen's centre.
    Vec2 center{};
    /// Half the view height in world units.
    float halfHeight = 5.4f;
    /// Screen size in pixels.
    Vec2 screen{1280, 720};

    /// Screen pixels per world unit.
    float PixelsPerUnit() const { return halfHeight > 0 ? screen.y / (2 * halfHeight) : 1.0f; }
    /// Width and height of the view in world units.
    Vec2 WorldSize() const { return screen / PixelsPerUnit(); }
    /// The world point under a pixel, z = 0.
    Vec3 ScreenToWorld(Vec2 pixel) const {
        const float ppu = PixelsPerUnit();
        return {center.x + (pixel.x - screen.x * 0.5f) / ppu, center.y + (screen.y * 0.5f - pixel.y) / ppu,
                0};
    }
    /// The pixel of a world point (z ignored).
    Vec2 WorldToScreen(Vec3 world) const {
        const float ppu = PixelsPerUnit();
        return {screen.x * 0.5f + (world.x - center.x) * ppu, screen.y * 0.5f - (world.y - center.y) * ppu};
    }
    /// The same mapping as a matrix (z dropped), for RenderContext.
    Mat4 WorldToScreenMatrix() const {
        const float ppu = PixelsPerUnit();
        Mat4 m;
        m.at(0, 0) = ppu;
        m.at(1, 1) = -ppu;
        m.at(2, 2) = 0;
        m.at(0, 3) = screen.x * 0.5f - center.x * ppu;
        m.at(1, 3) = screen.y * 0.5f + center.y * ppu;
        return m;
    }
};

}  // namespace sea
