#pragma once
// Draws the frame at the engine's Draw step: clears to the main camera's background, then
// every item of the DrawList through its view (the main camera's, or the own camera of a
// screen-space camera canvas), scaled to the renderer's output size, with the canvas groups'
// alpha and the masks' clips. One per app. A null renderer is
// skipped at once (headless logic runs pay nothing for drawing).
#include <functional>

#include "platform/core/Math.h"
#include "platform/ui/ViewMapping.h"

namespace sea {

class Engine;
class Renderer;

/// What the last frame drew.
struct SceneDrawStats {
    /// Renderables asked to draw.
    int items = 0;
};

class SceneRenderer {
  public:
    /// Registers the draw at the Draw step; `target` gives the renderer of each frame (null: no
    /// drawing that frame). The engine must outlive this object.
    SceneRenderer(Engine& engine, std::function<Renderer*()> target);
    /// Removes the draw from the engine.
    ~SceneRenderer();
    SceneRenderer(const SceneRenderer&) = delete;
    SceneRenderer& operator=(const SceneRenderer&) = delete;

    /// The scene renderer of the app, or nullptr.
    static SceneRenderer* Current();

    /// Draws a whole frame (begin, scene, end) into a renderer.
    static SceneDrawStats DrawFrame(Renderer& renderer);
    /// Draws the scene into a frame already begun, through a view (its screen is scaled to the
    /// renderer's output).
    static SceneDrawStats DrawScene(Renderer& renderer, const ViewMapping& view);
    /// What the last frame drawn by this renderer drew.
    const SceneDrawStats& LastStats() const { return stats_; }

  private:
    Engine& engine_;
    std::function<Renderer*()> target_;
    int systemId_ = 0;
    SceneDrawStats stats_;
};

}  // namespace sea
