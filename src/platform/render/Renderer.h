#pragma once
// The one drawing interface of the engine. The UI and scene layers compute geometry in output
// pixels and hand over triangles; a backend batches consecutive triangles that share a texture.
// Blending is normal alpha: out = src * src.a + dst * (1 - src.a), with straight vertex colours.
#include <memory>
#include <optional>
#include <string>

#include "platform/core/Math.h"
#include "platform/render/Image.h"
#include "platform/render/Texture.h"
#include "platform/render/Vertex.h"

namespace sea {

struct RenderDevice;

/// Counters of the current frame (reset by BeginFrame).
struct RenderStats {
    /// Batches sent to the backend (one per run of triangles sharing a texture and clip).
    int batches = 0;
    /// Triangles accepted.
    int triangles = 0;
    /// Draw calls dropped: a dead or foreign texture, bad indices, or an empty clip.
    int dropped = 0;
    /// Quads and triangles cut to the visible rectangle before drawing (software backends).
    int clipped = 0;
    /// Triangles left out because they lie wholly outside it (software backends).
    int culled = 0;
};

class Renderer {
  public:
    virtual ~Renderer() = default;

    /// A short name of the backend ("window:opengl", "window:software", "offscreen", "null").
    virtual std::string Name() const = 0;
    /// Starts a frame: clears the whole output to clear and removes the clip.
    virtual void BeginFrame(Color clear) = 0;
    /// Queues n vertices as triangles: by ni indices into v when indices is given, else every three
    /// vertices. tex null draws solid colour. A texture of another or a destroyed renderer draws
    /// nothing. Indices out of [0, n) reject the whole call with a logged error.
    virtual void DrawTriangles(const Texture* tex, const Vertex* v, int n, const int* indices, int ni) = 0;
    /// Limits drawing to a rectangle in output pixels (rounded to whole pixels); nullopt draws everywhere.
    virtual void SetClip(std::optional<Rect> clip) = 0;
    /// The current clip.
    virtual std::optional<Rect> Clip() const = 0;
    /// Ends the frame: sends what is queued and, for the window, presents it.
    virtual void EndFrame() = 0;
    /// The picture of the last finished frame or, inside a frame, of what is drawn so far.
    virtual Image Capture() = 0;
    /// Size of the output in pixels.
    virtual IntSize OutputSize() const = 0;
    /// Makes a texture from a picture. Never null: on failure it is logged and the texture draws nothing.
    virtual std::shared_ptr<Texture> CreateTexture(const Image& image, TextureOptions options = {}) = 0;
    /// Counters of the current frame.
    virtual const RenderStats& Stats() const = 0;

    /// Captures and writes a PNG file; false and logged on failure.
    bool SavePng(const std::string& path) { return Capture().SavePng(path); }
    /// True when this renderer made the texture (so it can draw it, or would if it drew at all).
    bool Owns(const Texture& texture) const { return texture.BelongsTo(device_); }
    /// True when the pixels are drawn by SDL's software renderer, where pictures drawn smaller
    /// than they are, or turned, are cheaper drawn pixel for pixel from copies made for the screen.
    virtual bool DrawsInSoftware() const { return false; }
    /// Frames begun so far.
    uint64_t FrameNumber() const { return frames_; }
    /// Tells this renderer apart from others alive (for caches kept per renderer).
    const void* Identity() const { return device_.get(); }

  protected:
    explicit Renderer(std::shared_ptr<RenderDevice> device) : device_(std::move(device)) {}
    /// Called by BeginFrame.
    void CountFrame() { ++frames_; }

    /// Shared with the textures this renderer makes; they draw nothing once it is gone.
    std::shared_ptr<RenderDevice> device_;

  private:
    uint64_t frames_ = 0;
};

}  // namespace sea
