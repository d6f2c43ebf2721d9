/*
 * Keeps the bookkeeping of a renderer without drawing: BeginFrame resets the clip and counters,
 * and draw calls then only add to the triangle count.
 */
#include "platform/render/NullRenderer.h"

#include <algorithm>

#include "platform/render/RenderDevice.h"

namespace sea {

NullRenderer::NullRenderer(int width, int height) : Renderer(std::make_shared<RenderDevice>()) {
    Resize(width, height);
}

void NullRenderer::Resize(int width, int height) {
    size_ = {std::max(1, width), std::max(1, height)};
}

void NullRenderer::BeginFrame(Color clear) {
    CountFrame();
    clear_ = clear;
    clip_.reset();
    stats_ = {};
}

void NullRenderer::DrawTriangles(const Texture*, const Vertex* v, int n, const int* indices, int ni) {
    if (!v || n <= 0) return;
    // With indices, ni decides the count: 4 vertices and 6 indices add 2 triangles.
    stats_.triangles += (indices ? ni : n) / 3;
}

Image NullRenderer::Capture() {
    return Image(size_.w, size_.h, Image::ToRgba8(clear_));
}

std::shared_ptr<Texture> NullRenderer::CreateTexture(const Image& image, TextureOptions options) {
    // Passing device_ is what lets Owns recognise the texture later.
    return std::make_shared<Texture>(Texture::Passkey(), device_, nullptr, image.Size(), options,
                                     options.keepImage ? image : Image());
}

}  // namespace sea
