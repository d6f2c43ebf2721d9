#pragma once
// A renderer that draws nothing, for headless logic runs. It reports its size, counts what it
// is given, makes textures that keep their size (and picture when asked) and captures a picture
// of the last clear colour.
#include "platform/render/Renderer.h"

namespace sea {

class NullRenderer : public Renderer {
  public:
    /// A renderer reporting a width x height output (at least 1 x 1).
    explicit NullRenderer(int width = 1280, int height = 720);

    std::string Name() const override { return "null"; }
    void BeginFrame(Color clear) override;
    void DrawTriangles(const Texture* tex, const Vertex* v, int n, const int* indices, int ni) override;
    void SetClip(std::optional<Rect> clip) override { clip_ = clip; }
    std::optional<Rect> Clip() const override { return clip_; }
    void EndFrame() override {}
    /// A picture of the output size filled with the last clear colour.
    Image Capture() override;
    IntSize OutputSize() const override { return size_; }
    std::shared_ptr<Texture> CreateTexture(const Image& image, TextureOptions options = {}) override;
    const RenderStats& Stats() const override { return stats_; }
    /// Changes the reported size.
    void Resize(int width, int height);

  private:
    IntSize size_;
    Color clear_ = Color::Clear();
    std::optional<Rect> clip_;
    RenderStats stats_;
};

}  // namespace sea
