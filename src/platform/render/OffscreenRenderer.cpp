#include "platform/render/OffscreenRenderer.h"

#include <algorithm>

#include "platform/core/Log.h"

namespace sea {

namespace {

// The frame lives in a target texture rather than in the renderer's own surface, so that a
// resize swaps the target and keeps every texture made so far.
SDL_Texture* MakeTarget(SDL_Renderer* renderer, IntSize size) {
    SDL_Texture* t =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, size.w, size.h);
    if (!t) {
        Log::Error("Offscreen renderer: cannot make a " + std::to_string(size.w) + "x" +
                   std::to_string(size.h) + " frame: " + SDL_GetError());
        return nullptr;
    }
    SDL_SetRenderTarget(renderer, t);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 0);
    SDL_RenderClear(renderer);
    return t;
}

}  // namespace

std::unique_ptr<OffscreenRenderer> OffscreenRenderer::Create(int width, int height) {
    IntSize size{std::max(1, width), std::max(1, height)};
    auto device = std::make_shared<RenderDevice>();
    device->surface.reset(SDL_CreateRGBSurfaceWithFormat(0, 1, 1, 32, SDL_PIXELFORMAT_RGBA32));
    if (device->surface) device->renderer.reset(SDL_CreateSoftwareRenderer(device->surface.get()));
    if (!device->renderer) {
        Log::Error(std::string("Offscreen renderer: cannot start the software renderer: ") + SDL_GetError());
        return nullptr;
    }
    SDL_Texture* target = MakeTarget(device->renderer.get(), size);
    if (!target) return nullptr;
    return std::unique_ptr<OffscreenRenderer>(new OffscreenRenderer(std::move(device), size, target));
}

OffscreenRenderer::OffscreenRenderer(std::shared_ptr<RenderDevice> device, IntSize size, SDL_Texture* target)
    : SdlRenderer(std::move(device)), size_(size), target_(target) {}

OffscreenRenderer::~OffscreenRenderer() {
    // SDL leaks the target's bookkeeping when a renderer dies with a target still set.
    SDL_SetRenderTarget(Native(), nullptr);
}

void OffscreenRenderer::EndFrame() {
    Flush();
    SDL_RenderFlush(Native());
    SetInFrame(false);
}

bool OffscreenRenderer::Resize(int width, int height) {
    IntSize size{std::max(1, width), std::max(1, height)};
    if (size == size_) return true;
    Flush();
    SDL_Texture* target = MakeTarget(Native(), size);
    if (!target) {
        SDL_SetRenderTarget(Native(), target_);
        return false;
    }
    SDL_DestroyTexture(target_);
    target_ = target;
    size_ = size;
    SetClip(Clip());
    return true;
}

}  // namespace sea
