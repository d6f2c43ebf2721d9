#pragma once
// The SDL renderer shared between a backend and the textures it made. Textures keep a weak
// pointer to it: once the backend is gone the device is gone and its textures draw nothing.
// The null backend has a device without an SDL renderer, so ownership still reads right.
// Internal to src/platform/render.
#include <SDL2/SDL.h>

#include "platform/render/SdlHandles.h"

namespace sea {

struct RenderDevice {
    /// Surfaces the renderer draws into or on (the offscreen backend's), freed after the renderer.
    sdl::SurfacePtr surface;
    /// Destroying it destroys every SDL texture made from it.
    sdl::RendererPtr renderer;

    ~RenderDevice() { renderer.reset(); }
};

}  // namespace sea
