#pragma once
// What the window and offscreen backends share: an SDL renderer, batching of triangles into
// SDL_RenderGeometry calls, clipping, textures and read-back.
#include <SDL2/SDL.h>

#include <vector>

#include "platform/render/RenderDevice.h"
#include "platform/render/Renderer.h"

namespace sea {

class SdlRenderer : public Renderer {
  public:
    void BeginFrame(Color clear) override;
    void DrawTriangles(const Texture* tex, const Vertex* v, int n, const int* indices, int ni) override;
    void SetClip(std::optional<Rect> clip) override;
    std::optional<Rect> Clip() const override { return clip_; }
    std::shared_ptr<Texture> CreateTexture(const Image& image, TextureOptions options = {}) override;
    const RenderStats& Stats() const override { return stats_; }
    IntSize OutputSize() const override;
    bool DrawsInSoftware() const override { return software_; }

  protected:
    explicit SdlRenderer(std::shared_ptr<RenderDevice> device);
    /// Sends the queued batch to SDL.
    void Flush();
    /// Reads the current render target; flushes first.
    Image ReadPixels();
    SDL_Renderer* Native() const { return device_->renderer.get(); }
    bool InFrame() const { return inFrame_; }
    void SetInFrame(bool in) { inFrame_ = in; }

  private:
    void ApplyClip();
    /// The output's rectangle inside the clip, in pixels.
    Rect Visible();
    /// Batches a call that passed the checks.
    void Queue(const Texture* tex, const Vertex* v, int n, const int* indices, int ni);
    /// Fills an opaque upright quad of one colour without blending.
    void FillOpaque(const Vertex* quad);
    /// Appends a textured triangle, split into smaller ones while it is too large for the
    /// software filler.
    void PushSplit(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c, double limit, int depth);

    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
    std::vector<Vertex> clipVertices_, turnedVertices_;
    std::vector<int> clipIndices_;
    Rect visible_;
    bool visibleKnown_ = false;
    std::shared_ptr<const Texture> batchTexture_;  // kept alive until its batch is sent
    bool batchSolid_ = true;
    bool batchOpaque_ = false;  // the batch's texture is opaque and drawn untinted by alpha: no blending
    std::optional<Rect> clip_;
    bool clipEmpty_ = false;
    bool inFrame_ = false;
    bool reportedBadPosition_ = false;
    bool software_ = false;
    RenderStats stats_;
};

}  // namespace sea
